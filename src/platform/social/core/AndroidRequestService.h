#pragma once

#include "platform/social/core/AndroidCgsManager.h"
#include "platform/social/core/INativeRequestService.h"

#include <memory>

namespace Veltrix::Platform::CrossGameSocial {
class ServiceLocator;
}

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// Asks the module's Android class, through a bridge manager of its own.
class AndroidRequestService final : public INativeRequestService {
public:
    void Update() override { m_androidCgsManager.Update(); }
    Promises::Future<bool> HasReadContactPermission() override
    {
        return m_androidCgsManager.HasReadContactPermission();
    }
    Promises::Future<bool> RequestReadContactPermission() override
    {
        return m_androidCgsManager.RequestReadContactPermission();
    }
    void OpenAppSettings() override { m_androidCgsManager.OpenAppSettings(); }
    Promises::Future<std::string> GetNativeVersion() override;
    Promises::Future<std::vector<ContactInfo>> GetContactList() override;
    void SendSms(const std::string& smsAddress, const std::string& smsBody) override
    {
        m_androidCgsManager.SendSms(smsAddress, smsBody);
    }

    /// The display name, unless it is only one of the contact's own addresses.
    static std::string GetContactName(const Android::JsonContact& contact);

private:
    Android::AndroidCgsManager m_androidCgsManager;
};

namespace NativeRequestServiceFactory {
std::shared_ptr<INativeRequestService> Create();
}

/// What asking for the contacts permission came to.
enum class RequestPermissionResult : int32_t { Unset, Granted, AlreadyRequested, Denied };

/// Asks for the contacts permission at most once per installation; whether it is granted now is another question.
class PermissionService : public virtual Object {
public:
    /// The preference that says the prompt has been shown on this installation.
    static constexpr const char* HasRequestedReadContactsKey = "979F4E50-D45E-4CED-8CED-960A300FEC03";

    /// Takes the native request service of the locator.
    void Initialize(const ServiceLocator& serviceLocator);
    Promises::Future<RequestPermissionResult> RequestPermission();

    static bool GetHasRequestedKey(const std::string& key);
    static void SetHasRequestedKey(const std::string& key, bool hasRequested);

private:
    Ref<INativeRequestService> m_nativeRequestService;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
