#pragma once

#include "platform/telemetry/marketing/IAppsFlyerSdk.h"
#include "platform/telemetry/marketing/IPandexSdk.h"
#include "sandbox/device/JavaClasses.h"

#include <string>
#include <vector>

namespace Sandbox {

/// The attribution SDK of the phone: it reaches no one, and notes each call as a line such as "startSDK".
class AttributionSdk final : public Veltrix::Platform::Marketing::Ua::IAppsFlyerSdk {
public:
    void initSDK(const std::string& devKey, const std::string& appID) override;
    void startSDK() override;
    void stopSDK(bool isSDKStopped) override;
    bool isSDKStopped() const override { return m_isStopped; }
    void setCustomerUserId(const std::string& id) override;

    const std::vector<std::string>& Calls() const { return m_calls; }
    bool IsRunning() const { return m_isStarted && !m_isStopped; }
    const std::string& CustomerUserId() const { return m_customerUserId; }

private:
    std::vector<std::string> m_calls;
    bool m_isStarted = false;
    bool m_isStopped = false;
    std::string m_customerUserId;
};

/// The player-messaging SDK of the phone, with its Android classes: notes each call as a line such as
/// "ChangeUser pandex-1" or "LogCustomEvent Name {Key: 3}".
class MessagingSdk final : public virtual Object, public Veltrix::Platform::Marketing::Notifications::IPandexSdk {
public:
    using EventValue = Veltrix::Platform::Marketing::Notifications::PandexEventValue;
    using AttributeValue = Veltrix::Platform::Marketing::Notifications::PandexAttributeValue;
    using SubscriptionType = Veltrix::Platform::Marketing::Notifications::PandexNotificationSubscriptionType;

    explicit MessagingSdk(JavaClasses& java);

    void LogCustomEvent(const std::string& eventName, const OrderedMap<std::string, EventValue>& properties) override;
    void SetCustomUserAttribute(const std::string& key, const AttributeValue& value) override;
    void ChangeUser(const std::string& externalId) override;
    void EnableSDK() override;
    void DisableSDK() override;
    void WipeData() override;
    void RegisterPushToken(const std::string& token) override;
    void SetPushNotificationSubscriptionType(SubscriptionType type) override;

    const std::vector<std::string>& Calls() const { return m_calls; }
    bool IsEnabled() const { return m_isEnabled; }
    const std::string& User() const { return m_user; }
    int LogLevel() const { return m_logLevel; }

private:
    std::vector<std::string> m_calls;
    bool m_isEnabled = false;
    std::string m_user;
    int m_logLevel = 0;
};

} // namespace Sandbox
