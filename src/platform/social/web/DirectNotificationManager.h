#pragma once

#include "platform/plugin/rpc/IRpcManager.h"
#include "platform/social/web/WebClientSettings.h"

namespace Veltrix::Platform::SocialWebview {

/// Registers the device's push token with the web application's backend, and unregisters it, for players who have
/// an account there. A host's second way into the module, with a web token and account cache of its own.
class DirectNotificationManager final : public Component {
public:
    static constexpr const char* RegisterEndpoint = "/embed/register_token";
    static constexpr const char* UnregisterEndpoint = "/embed/unregister_token";

    static void Describe(TypeBuilder<DirectNotificationManager>& type);

    /// An absent or empty backend address is the built-in one.
    void Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                    std::string webTokenClientId, std::string gameName, std::string tollakBackendUrl);
    void RegisterGcmPushNotificationToken(const std::string& firebaseToken);
    void UnregisterGcmPushNotificationToken(const std::string& firebaseToken);

private:
    void GcmTokenActionHelper(const std::string& firebaseToken, const char* endpoint);
    void StartGcmTokenAction(const std::string& firebaseToken, const char* endpoint);

    Ref<Internal::WebRequestService> m_webRequestService;
    std::string m_customBackendUrl;
    std::string m_clientId;
    std::shared_ptr<Quarnix::IRpcHelper> m_rpcHelper;
    std::shared_ptr<Internal::TollakAccountManager> m_tollakAccountManager;
    std::shared_ptr<Internal::WebTokenProvider> m_webTokenProvider;
    std::shared_ptr<Internal::LocaleService> m_localeService;
    bool m_isManagingGcmToken = false;
};

} // namespace Veltrix::Platform::SocialWebview
