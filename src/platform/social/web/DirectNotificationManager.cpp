/*
 * Registers and unregisters a push notification token with a backend, but only for users who have
 * a tollak account. Initialize builds the helper services and wires them together. Both public
 * token methods then share one path: ask for the cached account state, and send the web request if
 * there is an account. A flag allows one such request at a time.
 */
#include "platform/social/web/DirectNotificationManager.h"

#include "engine/base/Encoding.h"
#include "engine/scene/SceneObject.h"

namespace Veltrix::Platform::SocialWebview {

using namespace Promises;
using namespace Internal;
namespace Log = SocialWebviewLog;

void DirectNotificationManager::Describe(TypeBuilder<DirectNotificationManager>& type)
{
    type.Field<&DirectNotificationManager::m_webRequestService>("_webRequestService", Optional);
}

void DirectNotificationManager::Initialize(Ref<Quarnix::IRpcManager> rpcManager,
                                           Ref<Quarnix::IDeviceManager> deviceManager, std::string webTokenClientId,
                                           std::string gameName, std::string tollakBackendUrl)
{
    m_clientId = std::move(webTokenClientId);
    // An empty URL selects the default backend. The result is stored in a member because both the
    // account manager and the token requests use it.
    m_customBackendUrl =
        tollakBackendUrl.empty() ? std::string(TollakConstants::DefaultTollakBackendUrl) : std::move(tollakBackendUrl);
    m_rpcHelper = std::make_shared<Quarnix::RpcHelper>(std::move(rpcManager));
    m_webTokenProvider = std::make_shared<WebTokenProvider>();
    m_localeService = std::make_shared<LocaleService>();
    m_tollakAccountManager = std::make_shared<TollakAccountManager>();
    // A component assigned through the optional field is kept; otherwise one is found or added on
    // this scene object.
    if (!m_webRequestService)
        m_webRequestService = GetSceneObject().GetOrAddComponent<WebRequestService>();

    m_localeService->Initialize(std::move(deviceManager));
    // The services receive raw pointers to one another, so the members here must keep those
    // objects alive while they are in use. The order follows the dependencies: the request service
    // needs the token provider and locale service, and the account manager needs the request
    // service.
    m_webTokenProvider->Initialize(m_rpcHelper.get(), m_clientId);
    m_webRequestService->Initialize(m_webTokenProvider.get(), m_localeService.get(), gameName);
    m_tollakAccountManager->Initialize(m_webRequestService, m_customBackendUrl, gameName);
}

void DirectNotificationManager::RegisterGcmPushNotificationToken(const std::string& firebaseToken)
{
    GcmTokenActionHelper(firebaseToken, RegisterEndpoint);
}

void DirectNotificationManager::UnregisterGcmPushNotificationToken(const std::string& firebaseToken)
{
    GcmTokenActionHelper(firebaseToken, UnregisterEndpoint);
}

void DirectNotificationManager::GcmTokenActionHelper(const std::string& firebaseToken, const char* endpoint)
{
    if (!m_tollakAccountManager)
        return Log::Error("Failed to get has tollak account with error {0}", "not initialized");
    // The answer may arrive after this call returns, so the token is captured as a copy. The
    // endpoint is captured as a bare pointer and must point to a string that lives until then.
    m_tollakAccountManager->CachedHasTollakAccount()
        .OnSucceeded({this,
                      [this, firebaseToken, endpoint](bool hasAccount) {
                          if (!hasAccount)
                              return Log::Verbose(
                                  "User does not have tollak account, not performing gcm token action {0}", endpoint);
                          StartGcmTokenAction(firebaseToken, endpoint);
                      }})
        .OnFailed(Unowned([](const Failure& failure) {
            // A request service that was let go, or stood inactive, answered nothing: no error.
            if (!failure.As<CancelledError>())
                Log::Error("Failed to get has tollak account with error {0}", failure.Message());
        }))
        .Dispose();
}

void DirectNotificationManager::StartGcmTokenAction(const std::string& firebaseToken, const char* endpoint)
{
    // A second action is dropped, not queued: an unregister that gets here while a register is
    // still running is not sent later.
    if (m_isManagingGcmToken)
        return Log::Warn("Ignoring gcm token action {0}, as another one is in progress", endpoint);
    // Raised before sending, so that a request completing at once cannot have its reset
    // overwritten.
    m_isManagingGcmToken = true;
    // The token is escaped because it sits in a query string; a token "a&b" would otherwise end at
    // the ampersand.
    m_webRequestService
        ->SendWebRequest(m_customBackendUrl + endpoint + "?gcmToken=" + Encoding::EscapeForm(firebaseToken)
                             + "&os=" + OsUtil::GetPlatformString(),
                         true)
        .OnSucceeded(Unowned(
            [](const std::string& body) { Log::Verbose("Gcm token endpoint succeeded with response: {0}", body); }))
        .OnCompleted({this, [this] { m_isManagingGcmToken = false; }})
        .Dispose();
}

} // namespace Veltrix::Platform::SocialWebview
