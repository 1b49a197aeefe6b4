#pragma once

#include "foundation/promises/Future.h"
#include "platform/social/core/RpcHandler.h"
#include "protocol/platform/AccountRpcClientFwd.h"
#include "protocol/platform/PlatformSocial.h"

#include <optional>
#include <string>

namespace Veltrix::Platform::CrossGameSocial {

class ISocialService;

enum class ProviderType : int32_t { NONE, GOOGLE, FACEBOOK, APPLE };

namespace ProviderInfoHelper {
/// "google", "facebook" or "apple"; empty, after an error line, for any other type.
std::string GetProviderId(ProviderType type);
} // namespace ProviderInfoHelper

/// Links and unlinks sign-in providers of the account, with the platform's own actions.
class IAccountLinkService : public virtual Object {
public:
    /// The token is the provider's sign-in token message, sent encoded.
    virtual Promises::Future<Protos::AddLoginActionOutProto> AddLinkedLogin(const std::string& authProviderId,
                                                                            Protocol::MessageView token) = 0;
    virtual Promises::Future<Protos::RemoveLoginActionOutProto>
    RemoveLinkedLogin(const std::string& authProviderId) = 0;
    virtual Promises::Future<Protos::ListLoginActionOutProto> GetLinkedLogins() = 0;
};

class AccountLinkService final : public IAccountLinkService {
public:
    explicit AccountLinkService(Ref<Quarnix::IRpcManager> rpcManager)
        : m_platformRpcHandler(std::move(rpcManager))
    {
    }

    Promises::Future<Protos::AddLoginActionOutProto> AddLinkedLogin(const std::string& authProviderId,
                                                                    Protocol::MessageView token) override;
    Promises::Future<Protos::RemoveLoginActionOutProto> RemoveLinkedLogin(const std::string& authProviderId) override;
    Promises::Future<Protos::ListLoginActionOutProto> GetLinkedLogins() override;

private:
    Internal::PlatformRpcHandler m_platformRpcHandler;
};

/// The account's privacy consents and full name. In a request an unknown consent and an empty name change nothing.
class IAccountSettingsService : public virtual Object {
public:
    virtual void Initialize(Ref<ISocialService> socialService) = 0;
    virtual const std::optional<Protos::AccountSettingsProto>& CachedAccountSettings() const = 0;
    virtual Promises::Future<Protos::AccountSettingsProto> GetAccountSettings() = 0;
    /// Each choice left out stays as it is. The reply comes as it is, refusals included; the cache is not changed.
    virtual Promises::Future<Protos::SetAccountSettingsOutProto>
    SetAccountSettings(std::optional<bool> optInOnlineStatus, std::optional<bool> optInLastPlayed,
                       std::optional<bool> optInCodeNameVisible, std::optional<bool> optInVisibleInAbi,
                       std::string fullName) = 0;
};

class AccountSettingsService final : public IAccountSettingsService {
public:
    void Initialize(Ref<ISocialService> socialService) override { m_socialService = std::move(socialService); }
    const std::optional<Protos::AccountSettingsProto>& CachedAccountSettings() const override { return *m_cache; }
    void SetCachedAccountSettings(std::optional<Protos::AccountSettingsProto> settings)
    {
        *m_cache = std::move(settings);
    }
    Promises::Future<Protos::AccountSettingsProto> GetAccountSettings() override;
    Promises::Future<Protos::SetAccountSettingsOutProto> SetAccountSettings(std::optional<bool> optInOnlineStatus,
                                                                            std::optional<bool> optInLastPlayed,
                                                                            std::optional<bool> optInCodeNameVisible,
                                                                            std::optional<bool> optInVisibleInAbi,
                                                                            std::string fullName) override;

private:
    Ref<ISocialService> m_socialService;
    std::shared_ptr<std::optional<Protos::AccountSettingsProto>> m_cache =
        std::make_shared<std::optional<Protos::AccountSettingsProto>>();
};

namespace AccountSettingsProtoExt {
/// OPT_IN is true and OPT_OUT false; anything else is the caller's choice.
bool HasOptedIn(Protos::SocialSettings_ConsentStatus consentStatus, bool valueIfUnset);
Protos::SocialSettings_ConsentStatus ToConsentStatus(std::optional<bool> boolValue);
} // namespace AccountSettingsProtoExt

} // namespace Veltrix::Platform::CrossGameSocial
