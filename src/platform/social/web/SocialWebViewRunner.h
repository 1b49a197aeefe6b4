#pragma once

#include "platform/plugin/rpc/IRpcManager.h"
#include "platform/social/web/LocationPinger.h"
#include "platform/social/web/NativeRequests.h"
#include "platform/social/web/SocialWebView.h"

// Shows the companion web application's pages inside the game, signs the player in to them, and answers their
// requests over the page bridge.

namespace Veltrix::Platform::SocialWebview {

namespace RegionalChat {

struct RegionInfo {
    std::string CrossFactionRegionHash;
    std::string FactionRegionHash;
    std::string RegionName;
};

/// Offered by a host that has regional chat.
class IRegionHashProvider : public virtual Object {
public:
    virtual Promises::Future<RegionInfo> GetCurrentRegion() = 0;
};

struct JsonRegionInfo {
    static void Describe(TypeBuilder<JsonRegionInfo>& type);
    std::string crossFactionRegionHash;
    std::string factionRegionHash;
    std::string regionName;
};

struct JsonRegionInfoWrapper {
    static void Describe(TypeBuilder<JsonRegionInfoWrapper>& type);
    JsonRegionInfo regionInfo;
};

namespace RegionInfoExt {
JsonRegionInfoWrapper ToJsonWrapper(const RegionInfo& info);
/// {"regionInfo":{"crossFactionRegionHash":…,"factionRegionHash":…,"regionName":…}}
std::string ToJsonString(const RegionInfo& info);
} // namespace RegionInfoExt

} // namespace RegionalChat

enum class VisibilityState : int32_t { NotVisible, AnimatingIn, Visible, AnimatingOut };

class SocialWebViewRunner final : public Component {
public:
    static constexpr const char* InteropTypeKey = "interopType";
    static constexpr const char* InteropTypeValue = "gamehost";
    static constexpr const char* PayloadSuccessCode = "0";
    static constexpr const char* MessageScheme = "pagebridge";

    static void Describe(TypeBuilder<SocialWebViewRunner>& type);

    /// Once, when the web application's settings are known. Empty addresses are the built-in ones.
    void Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                    std::string webTokenClientId, std::string gameName,
                    Ref<RegionalChat::IRegionHashProvider> regionHashProvider, Callback<bool()> locationUpdateAllowed,
                    std::string tollakBackendUrl, std::string tollakFrontendUrl);
    /// Opens the web view at the route, or at the page's last one when the route is empty.
    void OpenSocialWebview(Callback<> onOpenComplete, Callback<> onClose,
                           Callback<void(const Promises::Failure&)> onError, std::string initialRoute);
    void CloseWebview();
    /// Asks the open page to navigate.
    void LoadRoute(const std::string& route);
    /// Asks the open page to show a notification.
    void SendExternalNotification(const std::string& headerText, const std::string& messageText, int64_t durationMs);
    /// The pinger's gate: only while no view is showing, and as the host's gate allows.
    bool ShouldAllowLocationUpdate() const;

    VisibilityState State() const { return m_webviewVisibilityState; }
    bool IsLoggedIn() const { return m_isLoggedIn; }
    const std::string& CachedRoute() const { return m_cachedRoute; }
    Ref<ISocialWebView> WebView() const { return m_webView.get(); }
    Ref<LocationPinger> Pinger() const { return m_locationPinger; }

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void StartSession();
    void OnRetrievedWebTokenForSession(const Internal::JwtContent& token);
    std::string GetBaseUrl() const;
    void OpenTollak(const Internal::JwtContent& token, const Internal::TokenSignInResponse& response);
    void OpenTollakAlreadyLoggedIn(const Internal::JwtContent& token);
    std::string WithClientInfo(std::string url, const Internal::JwtContent& token) const;

    void OnPageLoadSuccess(ISocialWebView& view, int statusCode, const std::string& url);
    void OnShowComplete();
    void OnPageLoadError(ISocialWebView& view, const std::string& code, const std::string& message);
    bool OnWebviewClose(ISocialWebView& view);
    void Hide();
    void CleanupWebview();

    void OnRawMessage(ISocialWebView& view, const std::string& message);
    void ProcessWebViewMessage(ISocialWebView& view, const WebViewMessage& message);
    void HandleLogout();
    void HandleReload();
    void HandleRegionRequest(const std::string& promiseId);
    void HandleHasPermission(const std::string& promiseId, Promises::Future<Internal::PermissionStatus> status);
    void HandleRequestNotificationPermission(const std::string& promiseId);
    void HandleRequestLocation(const std::string& promiseId);
    void HandleClipboard(const WebViewMessage& message, const std::string& promiseId);
    void HandleUrlChange(const WebViewMessage& message);
    void HandleConsoleFromJs(const WebViewMessage& message);

    /// Whether an answer may still go to the page: a view is there, on the application's own origin, and the id is
    /// valid.
    bool CanAnswer(const std::string& promiseId) const;
    void Resolve(const std::string& promiseId, const std::string& value);
    void HandlePromiseFailureToJs(const std::string& promiseId, const std::string& errorText);
    void SendKeyboardEvent(ISocialWebView& view, const char* eventName);
    void EvaluateJavaScriptWithLog(const std::string& script);
    /// Logs `logged`, the script without what the log must not hold.
    void EvaluateJavaScriptWithLog(const std::string& script, const std::string& logged);
    void HandleEvaluateJavaScriptResponse(const std::optional<WebViewPayload>& payload);

    // Authored.
    Ref<Transform> m_parent;
    float m_animationTime = 0.25f;
    Ref<Internal::InputEventService> m_inputEventService;
    Ref<Internal::NativeLocationProvider> m_nativeLocationProvider;
    Ref<Internal::WebRequestService> m_webRequestService;

    // Set by Initialize.
    Ref<Quarnix::IDeviceManager> m_deviceManager;
    Ref<RegionalChat::IRegionHashProvider> m_regionHashProvider;
    std::shared_ptr<Quarnix::IRpcHelper> m_rpcHelper;
    std::shared_ptr<Internal::LocaleService> m_localeService;
    std::shared_ptr<Internal::WebTokenProvider> m_webTokenProvider;
    std::shared_ptr<Internal::TollakAccountManager> m_tollakAccountManager;
    std::shared_ptr<Internal::TokenSignInService> m_tokenSignInService;
    std::shared_ptr<Internal::ClientSettingsService> m_clientSettingsService;
    std::shared_ptr<Internal::INativeRequestService> m_nativeRequestService;
    std::shared_ptr<Internal::PermissionManager> m_permissionManager;
    Callback<bool()> m_locationUpdateAllowed;
    Ref<LocationPinger> m_locationPinger;
    std::string m_webTokenClientId;
    std::string m_customBackendUrl;
    std::string m_customFrontendUrlBase;
    std::string m_gameName;

    // While running.
    std::shared_ptr<ISocialWebView> m_webView;
    Callback<> m_onOpenComplete;
    Callback<> m_onClose;
    Callback<void(const Promises::Failure&)> m_onError;
    VisibilityState m_webviewVisibilityState = VisibilityState::NotVisible;
    std::string m_initialRoute;
    bool m_isLoggedIn = false;
    std::string m_cachedRoute;
};

} // namespace Veltrix::Platform::SocialWebview
