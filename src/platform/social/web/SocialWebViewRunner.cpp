/*
 * Runs a web view that shows a companion web application over the game and answers the page's
 * requests through script calls. Opening fetches a web token, exchanges it for a login unless the
 * player is already signed in, loads the address and slides the view in once the page has
 * finished. Page messages pass one dispatcher, whose handlers settle the page's promises through
 * Resolve or HandlePromiseFailureToJs. Closing slides the view out, and CleanupWebview then
 * restores the game's input. Initialize must come before opening, and the visibility state decides
 * what page events, close requests and the location pinger may do.
 */
#include "platform/social/web/SocialWebViewRunner.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/web/WebAddress.h"

namespace Veltrix::Platform::SocialWebview {

using namespace Promises;
using namespace Internal;
using Debugging::LogLevel;
namespace Log = SocialWebviewLog;

namespace RegionalChat {

// No key names are given here, so the JSON keys come from the members themselves: renaming a
// member renames the key that the page reads.
void JsonRegionInfo::Describe(TypeBuilder<JsonRegionInfo>& type)
{
    type.Field<&JsonRegionInfo::crossFactionRegionHash>()
        .Field<&JsonRegionInfo::factionRegionHash>()
        .Field<&JsonRegionInfo::regionName>();
}

void JsonRegionInfoWrapper::Describe(TypeBuilder<JsonRegionInfoWrapper>& type)
{
    type.Field<&JsonRegionInfoWrapper::regionInfo>();
}

// The outer braces fill the wrapper and the inner ones its regionInfo. Values are matched by
// position, so their order must follow the declaration order in JsonRegionInfo; all three are
// strings, and a swap would still compile.
JsonRegionInfoWrapper RegionInfoExt::ToJsonWrapper(const RegionInfo& info)
{
    return {{info.CrossFactionRegionHash, info.FactionRegionHash, info.RegionName}};
}

std::string RegionInfoExt::ToJsonString(const RegionInfo& info)
{
    return ToJson(ToJsonWrapper(info));
}

} // namespace RegionalChat

namespace {

// Both name objects that the page's own script must define: the first is called with resolve or
// reject and a promise id, the second with dispatch and an event name.
constexpr const char* RESOLVER = "window.__TOLLAK_INTEROP_RESOLVER__";
constexpr const char* DISPATCHER = "__TOLLAK_ACTION_DISPATCHER__";

/// A route stays inside the web application: empty, or a path from its root. "//host" or "@host" would take the
/// player, and the token, elsewhere.
bool IsRouteInsideApplication(std::string_view route)
{
    // An empty route passes, "/" passes through the size test, and "/friends" passes because its
    // second character is a letter. "friends" fails for want of the slash, and "/\host" fails
    // because browsers read a backslash there as a slash. The size test also keeps route[1] from
    // being read on a one-character route.
    return route.empty() || (route[0] == '/' && (route.size() == 1 || (route[1] != '/' && route[1] != '\\')));
}

} // namespace

void SocialWebViewRunner::Describe(TypeBuilder<SocialWebViewRunner>& type)
{
    type.Field<&SocialWebViewRunner::m_parent>("_parent", Optional)
        .Field<&SocialWebViewRunner::m_animationTime>("_animationTime", Optional)
        .Field<&SocialWebViewRunner::m_inputEventService>("_inputEventService", Optional)
        .Field<&SocialWebViewRunner::m_nativeLocationProvider>("_nativeLocationProvider", Optional)
        .Field<&SocialWebViewRunner::m_webRequestService>("_webRequestService", Optional);
}

// Works in three steps whose order matters: it makes the services, fills in the scene parts that
// were not authored, then connects them all. The connecting calls pass members set in the earlier
// steps, so a new service has to be created before the first of them.
void SocialWebViewRunner::Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                                     std::string webTokenClientId, std::string gameName,
                                     Ref<RegionalChat::IRegionHashProvider> regionHashProvider,
                                     Callback<bool()> locationUpdateAllowed, std::string tollakBackendUrl,
                                     std::string tollakFrontendUrl)
{
    m_regionHashProvider = std::move(regionHashProvider);
    m_deviceManager = std::move(deviceManager);
    m_webTokenClientId = std::move(webTokenClientId);

    m_rpcHelper = std::make_shared<Quarnix::RpcHelper>(std::move(rpcManager));
    m_webTokenProvider = std::make_shared<WebTokenProvider>();
    m_clientSettingsService = std::make_shared<ClientSettingsService>();
    m_tollakAccountManager = std::make_shared<TollakAccountManager>();
    m_nativeRequestService = NativeRequestServiceFactory::Create();
    m_permissionManager = std::make_shared<PermissionManager>();
    m_localeService = std::make_shared<LocaleService>();
    m_tokenSignInService = std::make_shared<TokenSignInService>();

    m_locationUpdateAllowed = std::move(locationUpdateAllowed);
    m_gameName = std::move(gameName);
    m_webviewVisibilityState = VisibilityState::NotVisible;

    // Settled before the services are connected, because three of them are given this address
    // below. An empty argument selects the built-in one.
    m_customBackendUrl =
        tollakBackendUrl.empty() ? std::string(TollakConstants::DefaultTollakBackendUrl) : std::move(tollakBackendUrl);
    m_customFrontendUrlBase = tollakFrontendUrl.empty() ? std::string(TollakConstants::DefaultTollakFrontendUrlBase)
                                                        : std::move(tollakFrontendUrl);

    // A runner made without its template's parts makes them on its own object.
    SceneObject& object = GetSceneObject();
    if (!m_webRequestService)
        m_webRequestService = object.GetOrAddComponent<WebRequestService>();
    if (!m_nativeLocationProvider)
        m_nativeLocationProvider = object.GetOrAddComponent<NativeLocationProvider>();
    // Unlike the two parts above, this one is looked up but not added, so it can remain null. That
    // is why each use of it elsewhere is guarded.
    if (!m_inputEventService)
        m_inputEventService = GetComponent<InputEventService>();
    if (!m_parent)
        m_parent = &GetTransform();

    // The arguments taken with get() are still owned by this runner's shared pointers, here and in
    // the calls below.
    m_webTokenProvider->Initialize(m_rpcHelper.get(), m_webTokenClientId);
    m_tokenSignInService->Initialize(m_webRequestService);
    m_permissionManager->Initialize(m_nativeRequestService);
    m_localeService->Initialize(m_deviceManager);
    // Comes before the client settings, account manager and pinger, which are all handed this
    // request service.
    m_webRequestService->Initialize(m_webTokenProvider.get(), m_localeService.get(), m_gameName);
    m_clientSettingsService->Initialize(m_webRequestService, m_customBackendUrl);
    m_tollakAccountManager->Initialize(m_webRequestService, m_customBackendUrl, m_gameName);

    // Beside the runner rather than under it, so that it pings while the runner is inactive, and in the runner's own
    // scene, so that it lasts as long as the runner does.
    const Ref<SceneObject> pingerObject = SceneObject::Create("LocationPinger", GetTransform().Parent());
    m_locationPinger = pingerObject->AddComponent<LocationPinger>();
    // The last argument makes ShouldAllowLocationUpdate the pinger's gate, so the runner's
    // visibility state governs pings too.
    m_locationPinger->Initialize(m_deviceManager, m_nativeLocationProvider, m_webRequestService,
                                 m_tollakAccountManager.get(), m_clientSettingsService.get(), m_customBackendUrl,
                                 {this, &SocialWebViewRunner::ShouldAllowLocationUpdate});

    Log::Verbose("Successfully initialized SocialWebviewRunner {0} {1}", m_localeService->LanguageCode(),
                 m_localeService->CountryCode());
}

bool SocialWebViewRunner::ShouldAllowLocationUpdate() const
{
    // A host that gave no gate allows updates. The state stays NotVisible while a page is still
    // loading, so updates are held back from the start of the slide in until the cleanup after the
    // slide out.
    return m_webviewVisibilityState == VisibilityState::NotVisible
           && (!m_locationUpdateAllowed || m_locationUpdateAllowed());
}

void SocialWebViewRunner::OnUpdate()
{
    // The service exists only after Initialize, and updates may arrive before that.
    if (m_nativeRequestService)
        m_nativeRequestService->Update();
}

void SocialWebViewRunner::OnDestroy()
{
    // The view goes at once, without the slide or the close callback that CloseWebview leads to.
    if (m_webView) {
        m_webView->Destroy();
        m_webView.reset();
    }
    // The pinger ends with its runner: it would otherwise go on pinging with this runner's services after logout.
    if (m_locationPinger)
        Destroy(&m_locationPinger->GetSceneObject());
}

void SocialWebViewRunner::OpenSocialWebview(Callback<> onOpenComplete, Callback<> onClose,
                                            Callback<void(const Failure&)> onError, std::string initialRoute)
{
    // Tested before the callbacks are stored, so a refused second call leaves those of the open
    // view in place. None of the refused caller's callbacks is run.
    if (m_webView)
        return Log::Error("Tried to open webview while it's already open");
    m_onOpenComplete = std::move(onOpenComplete);
    m_onClose = std::move(onClose);
    m_onError = std::move(onError);
    m_initialRoute = std::move(initialRoute);
    // The game takes no input while the page is open. CleanupWebview turns it back on, as does the
    // early exit below.
    if (m_inputEventService)
        m_inputEventService->EnableInputEvents(false);

    ISocialWebViewFactory* factory = Ports::Find<ISocialWebViewFactory>();
    // A missing token provider means that Initialize has not run. CleanupWebview would return at
    // once here, there being no view, so this branch restores input and reports the close itself.
    if (!factory || !m_webTokenProvider) {
        Log::Error("No web view can be opened on this device");
        if (m_inputEventService)
            m_inputEventService->EnableInputEvents(true);
        if (m_onClose)
            m_onClose();
        return;
    }
    m_webView = factory->Create(m_parent);
    m_webView->Configure({.bouncesEnabled = false,
                          .calloutEnabled = false,
                          .openLinksInExternalBrowser = true,
                          .adjustContentInsets = false,
                          .referenceRectangle = m_parent});
    // The handlers are attached before StartSession, which may lead to a load, so that no page
    // event is missed. Most of them compare the view they are given with m_webView, which drops
    // events from a view that has already been replaced or closed.
    m_webView->ShouldClose = {this, &SocialWebViewRunner::OnWebviewClose};
    m_webView->PageFinished += {this, &SocialWebViewRunner::OnPageLoadSuccess};
    m_webView->PageErrored += {this, &SocialWebViewRunner::OnPageLoadError};
    m_webView->RawMessageReceived += {this, &SocialWebViewRunner::OnRawMessage};
    m_webView->MessageReceived += {this, &SocialWebViewRunner::ProcessWebViewMessage};
    m_webView->KeyboardDidShow += {this, [this](ISocialWebView& view) { SendKeyboardEvent(view, "keyboardDidShow"); }};
    m_webView->KeyboardDidHide += {this, [this](ISocialWebView& view) { SendKeyboardEvent(view, "keyboardDidHide"); }};
    m_webView->KeyboardWillShow +=
        {this, [this](ISocialWebView& view) { SendKeyboardEvent(view, "keyboardWillShow"); }};
    m_webView->KeyboardWillHide +=
        {this, [this](ISocialWebView& view) { SendKeyboardEvent(view, "keyboardWillHide"); }};
    StartSession();
}

// First step of opening: the token leads to OnRetrievedWebTokenForSession, and a failure closes
// the view. The page has not been shown by then, so CloseWebview cleans up directly without a
// slide.
void SocialWebViewRunner::StartSession()
{
    m_webTokenProvider->CachedWebToken()
        .OnSucceeded({this, &SocialWebViewRunner::OnRetrievedWebTokenForSession})
        .OnFailed({this,
                   [this](const Failure& failure) {
                       if (!failure.As<CancelledError>()) // One that was let go closes the page unreported.
                           Log::Error("Failed to get web token with message {0}", failure.Message());
                       CloseWebview();
                   }})
        .Dispose();
}

void SocialWebViewRunner::OnRetrievedWebTokenForSession(const JwtContent& token)
{
    if (!m_webView)
        return; // Closed meanwhile.
    // Set once a page has been fully shown and cleared by HandleReload. Later openings therefore
    // skip the sign-in request, though they still need the web token for the client info.
    if (m_isLoggedIn)
        return OpenTollakAlreadyLoggedIn(token);
    // The token is captured by value because the answer can arrive after this method, and the
    // reference it was given, are gone.
    m_tokenSignInService->SendTokenSignInRequest(token, m_customBackendUrl, m_gameName)
        .OnSucceeded({this, [this, token](const TokenSignInResponse& response) { OpenTollak(token, response); }})
        .OnFailed({this,
                   [this](const Failure& failure) {
                       if (!failure.As<CancelledError>()) // One that was let go closes the page unreported.
                           Log::Error("Failed to sign in with error {0}", failure.Message());
                       CloseWebview();
                   }})
        .Dispose();
}

// Builds the address without any token. A route given to OpenSocialWebview wins over the one the
// page last reported: with "/a" given and "/b" cached, the result uses "/a".
std::string SocialWebViewRunner::GetBaseUrl() const
{
    std::string route = m_initialRoute.empty() ? m_cachedRoute : m_initialRoute;
    // The cached route comes from the page's own messages and is stored as it came, so both
    // sources are tested here, just before the route is joined to the base. A refused route does
    // not stop the opening; the base address is used alone.
    if (!IsRouteInsideApplication(route)) {
        Log::Error("Ignoring a route outside the web application");
        route.clear();
    }
    return UriUtil::AddParameterToUnescapedUriString(m_customFrontendUrlBase + route, InteropTypeKey, InteropTypeValue);
}

// Adds the language as a plain parameter and then the client info as one JSON object in a single
// parameter.
std::string SocialWebViewRunner::WithClientInfo(std::string url, const JwtContent& token) const
{
    url = UriUtil::AddParameterToUnescapedUriString(url, "Language", m_localeService->LanguageCode());
    // Each value is written as a JSON string, so no claim or name can add members or parameters of its own.
    const EmbeddedClientInfo info = m_webRequestService->ClientInfo(token);
    const auto member = [](std::string_view name, const std::string& value) {
        // Dump adds the quotes and escapes what is inside, so a value a"b is written as "a\"b" and
        // cannot end its string early.
        return "\"" + std::string(name) + "\": " + Json(value).Dump();
    };
    const std::string json = "{" + member("Platform", info.Platform) + ", " + member("Game", info.Game) + ", "
                             + member("AppId", info.AppId) + ", " + member("Language", info.Language) + "}";
    // The bare "&" relies on the address already having a query, which the Language parameter
    // above guarantees. Only the added part is escaped here.
    return url + "&" + UriUtil::EscapeUriString("embeddedClientInfo=" + json);
}

// Loads the page for a new session, with the login token and state from the sign-in answer. The
// player can close the view while that request is under way, hence the test for the view.
void SocialWebViewRunner::OpenTollak(const JwtContent& token, const TokenSignInResponse& response)
{
    if (!m_webView)
        return;
    std::string url = GetBaseUrl();
    url = UriUtil::AddParameterToUnescapedUriString(url, "token", response.LoginToken);
    url = UriUtil::AddParameterToUnescapedUriString(url, "state", response.OAuthState);
    url = WithClientInfo(std::move(url), token);
    // Compared after the whole address is put together, so that everything joined to the base is
    // covered. On a mismatch nothing is loaded and the login token is not sent.
    if (UriUtil::OriginOf(url) != UriUtil::OriginOf(m_customFrontendUrlBase)) {
        Log::Error("The web application's address is not where its pages are; closing");
        return CloseWebview();
    }
    // The query holds the login token, so the log gets the address without it.
    Log::Verbose("WebView opening URL for new session: {0}", UriUtil::WithoutQuery(url));
    m_webView->Load(url);
}

// Adds neither login token nor state, unlike OpenTollak. The caller has just tested m_webView and
// calls this directly, so the view is not tested again.
void SocialWebViewRunner::OpenTollakAlreadyLoggedIn(const JwtContent& token)
{
    const std::string url = WithClientInfo(GetBaseUrl(), token);
    if (UriUtil::OriginOf(url) != UriUtil::OriginOf(m_customFrontendUrlBase)) {
        Log::Error("The web application's address is not where its pages are; closing");
        return CloseWebview();
    }
    Log::Verbose("WebView opening URL for logged in user: {0}", UriUtil::WithoutQuery(url));
    m_webView->Load(url);
}

void SocialWebViewRunner::OnPageLoadSuccess(ISocialWebView& view, int, const std::string&)
{
    // Later navigations inside the page, and a page that finishes while the view slides out, change nothing.
    if (&view != m_webView.get() || m_webviewVisibilityState != VisibilityState::NotVisible)
        return;
    // Set before Show, so that another finished page during the slide is turned away by the test
    // above.
    m_webviewVisibilityState = VisibilityState::AnimatingIn;
    view.Show(true, WebViewEdge::Right, m_animationTime, {this, &SocialWebViewRunner::OnShowComplete});
}

void SocialWebViewRunner::OnShowComplete()
{
    if (m_webviewVisibilityState != VisibilityState::AnimatingIn)
        return; // Closing began during the show.
    // The state changes before the callback, so a host that asks for it there gets Visible.
    // Marking the login only now means that a first page which fails to load leaves the next
    // opening to sign in again.
    m_webviewVisibilityState = VisibilityState::Visible;
    m_isLoggedIn = true;
    if (m_onOpenComplete)
        m_onOpenComplete();
}

// The host hears of the error first and of the close afterwards: at once if the page was never
// shown, otherwise when the slide out has ended.
void SocialWebViewRunner::OnPageLoadError(ISocialWebView& view, const std::string& code, const std::string& message)
{
    if (&view != m_webView.get())
        return;
    const std::string text = Text::Format("Page errored on load with code {0}, message {1}", code, message);
    // The text is passed as an argument and not as the format, so braces in the page's message are
    // not taken for placeholders. The failure below is built the same way.
    Log::Error("{0}", text);
    if (m_onError)
        m_onError(IoError("{}", text));
    CloseWebview();
}

// Answers false for the current view and for an old one alike. Closing is left to CloseWebview,
// which lets the page slide out before CleanupWebview destroys it.
bool SocialWebViewRunner::OnWebviewClose(ISocialWebView& view)
{
    if (&view == m_webView.get())
        CloseWebview();
    return false;
}

// May be called in any state and more than once. A page not yet shown is cleaned up at once, one
// that is shown or sliding in is slid out, and one already sliding out is left to finish.
void SocialWebViewRunner::CloseWebview()
{
    switch (m_webviewVisibilityState) {
    case VisibilityState::NotVisible:
        return CleanupWebview();
    case VisibilityState::AnimatingIn:
        Log::Error("Closing webview while animating in.");
        return Hide();
    case VisibilityState::Visible:
        return Hide();
    case VisibilityState::AnimatingOut:
        return;
    }
    // Each named state returns from the switch, so only a value outside the enum gets here.
    Log::Error("Unrecognized visibility state {0}", static_cast<int32_t>(m_webviewVisibilityState));
}

void SocialWebViewRunner::Hide()
{
    // Set before the slide starts: repeated calls to CloseWebview then do nothing, and a late
    // OnShowComplete does not mark the page visible.
    m_webviewVisibilityState = VisibilityState::AnimatingOut;
    if (!m_webView)
        return CleanupWebview();
    const ISocialWebView* hiding = m_webView.get();
    m_webView->Hide(true, WebViewEdge::Right, m_animationTime, {this, [this, hiding] {
                                                                    // Compares addresses without using the old view. If
                                                                    // the view was already cleaned up, or another has
                                                                    // taken its place, the end of this slide must not
                                                                    // close the new one.
                                                                    if (m_webView.get() == hiding)
                                                                        CleanupWebview();
                                                                }});
}

// The one place where an ordinary close ends, with or without a slide. Without a view it does
// nothing, so a second call does not report the close twice.
void SocialWebViewRunner::CleanupWebview()
{
    if (!m_webView)
        return;
    // Moving empties m_webView before anything else runs, so a call that comes back here during
    // Destroy returns early. The local pointer keeps the view alive until the method ends.
    const std::shared_ptr<ISocialWebView> view = std::move(m_webView);
    view->Destroy();
    if (m_inputEventService)
        m_inputEventService->EnableInputEvents(true);
    // Must come before the close callback, which may open a new view, and before the location
    // update below, whose gate refuses any state but this one.
    m_webviewVisibilityState = VisibilityState::NotVisible;
    if (m_onClose)
        m_onClose();
    if (m_tollakAccountManager)
        m_tollakAccountManager->InvalidateHasTollakAccountCache();
    if (m_locationPinger)
        m_locationPinger->UpdateLocationIfAllowed();
}

// Turns a message that arrives as plain text into the parsed form and sends it through the same
// checks as the others.
void SocialWebViewRunner::OnRawMessage(ISocialWebView& view, const std::string& message)
{
    const std::optional<WebViewMessage> parsed = WebViewMessage::Parse(message);
    if (!parsed)
        return Log::Error("Could not parse the page's message as an address");
    ProcessWebViewMessage(view, *parsed);
}

// Checks the sender, then picks a handler by the action argument. The address is read from the
// view for each message, because the page may have navigated since the last one.
void SocialWebViewRunner::ProcessWebViewMessage(ISocialWebView& view, const WebViewMessage& message)
{
    if (&view != m_webView.get() || message.Scheme != MessageScheme)
        return;
    // Only the web application's own pages may use the bridge: a page elsewhere could ask for the position.
    if (UriUtil::OriginOf(view.Url()) != UriUtil::OriginOf(m_customFrontendUrlBase))
        return Log::Warn("Ignoring a pagebridge message from a page outside the web application");

    const std::string* action = message.Argument("action");
    const std::string* name = message.Argument("name");
    // An argument the page left out is a null pointer and matches nothing, so the comparisons
    // below need no test of their own.
    const auto is = [](const std::string* value, std::string_view expected) { return value && *value == expected; };
    // Runs the handler only if the message carries a promise id, since without one there is
    // nothing to answer. It runs before this method returns, which is why the clipboard handler
    // may capture the message by reference.
    const auto withPromise = [&](auto handle) {
        if (const std::optional<std::string> promiseId = JsPromiseUtil::TryToGetPromiseIdFromMsg(message))
            handle(*promiseId);
    };

    if (is(action, "logout"))
        return HandleLogout();
    if (is(action, "reload"))
        return HandleReload();
    if (is(action, "RegionalChat.requestCurrentRegion"))
        return withPromise([this](const std::string& id) { HandleRegionRequest(id); });
    // Permission queries share one action and are told apart by name. A query with another name
    // falls through to the warning at the end.
    if (is(name, "notifications") && is(action, "Permissions.query"))
        return withPromise([this](const std::string& id) {
            Log::Verbose("Handling has notifications permission");
            HandleHasPermission(id, m_permissionManager->HasNotificationPermission());
        });
    if (is(name, "geolocation") && is(action, "Permissions.query"))
        return withPromise([this](const std::string& id) {
            Log::Verbose("Handling location permission request: ");
            HandleHasPermission(id, m_permissionManager->HasLocationWhenInUsePermission());
        });
    if (is(action, "PushNotifications.requestPermission"))
        return withPromise([this](const std::string& id) { HandleRequestNotificationPermission(id); });
    if (is(action, "Geolocation.getCurrentPosition"))
        return withPromise([this](const std::string& id) { HandleRequestLocation(id); });
    if (is(action, "Clipboard.write"))
        return withPromise([&](const std::string& id) { HandleClipboard(message, id); });
    if (is(action, "locationChange"))
        return HandleUrlChange(message);
    if (is(action, "console"))
        return HandleConsoleFromJs(message);

    Log::Warn("Ignoring unhandled message. Path: {0} Arg count: {1}", message.Path, message.Args.size());
    for (const auto& [key, value] : message.Args)
        Log::Warn("{0}:\n{1}", key, value);
}

void SocialWebViewRunner::HandleLogout()
{
    Log::Verbose("Logging out of tollak.");
    CloseWebview();
}

// Closes the page and leaves the reload to the next opening. Both resets are needed: with the flag
// still set, that opening would skip the sign-in, and with the cache kept, it could sign in with
// the old token.
void SocialWebViewRunner::HandleReload()
{
    Log::Verbose("Tollak session expired.");
    m_isLoggedIn = false;
    m_webTokenProvider->InvalidateWebTokenCache();
    CloseWebview();
}

void SocialWebViewRunner::HandleRegionRequest(const std::string& promiseId)
{
    Log::Verbose("Requesting current region");
    // The host may have no regional chat. The promise is rejected then, so that the page is not
    // left waiting.
    if (!m_regionHashProvider)
        return HandlePromiseFailureToJs(promiseId, "Game did not provide a region hash provider");
    m_regionHashProvider->GetCurrentRegion()
        .OnSucceeded({this,
                      [this, promiseId](const RegionalChat::RegionInfo& region) {
                          const std::string json = RegionalChat::RegionInfoExt::ToJsonString(region);
                          Log::Verbose("{0}", json);
                          // JSON text is also a valid script expression, so it goes in unquoted
                          // and the page receives an object, not a string.
                          Resolve(promiseId, json);
                      }})
        .OnFailed({this, [this, promiseId](
                             const Failure& failure) { HandlePromiseFailureToJs(promiseId, failure.Message()); }})
        .Dispose();
}

// Shared by the notification and location queries, which differ only in the status they pass in.
void SocialWebViewRunner::HandleHasPermission(const std::string& promiseId, Future<PermissionStatus> status)
{
    status
        .OnSucceeded({this,
                      [this, promiseId](PermissionStatus value) {
                          // This is a script object literal with an unquoted key, not JSON. The
                          // status text is quoted because Resolve inserts the value as it stands.
                          Resolve(promiseId,
                                  "{state: " + JsScript::Quote(PermissionManager::StatusToJsString(value)) + "}");
                      }})
        .OnFailed({this, [this, promiseId](
                             const Failure& failure) { HandlePromiseFailureToJs(promiseId, failure.Message()); }})
        .Dispose();
}

void SocialWebViewRunner::HandleRequestNotificationPermission(const std::string& promiseId)
{
    Log::Verbose("Handling notification permission request: ");
    m_permissionManager->RequestNotificationPermission()
        .OnSucceeded({this,
                      [this, promiseId](PermissionStatus status) {
                          // The page gets a plain yes or no here, as {granted: true} or {granted:
                          // false}, where a permission query returns the status as text.
                          Resolve(promiseId, std::string("{granted: ")
                                                 + (PermissionManager::StatusToBool(status) ? "true" : "false") + "}");
                      }})
        // A prompt that fails on the device is answered too, so the page does not wait for ever.
        .OnFailed({this, [this, promiseId](
                             const Failure& failure) { HandlePromiseFailureToJs(promiseId, failure.Message()); }})
        .Dispose();
}

// Works in two waits: first the permission prompt, then the position. Each has its own failure
// handler, so a refusal, a failed prompt and a failed position all reject the promise.
void SocialWebViewRunner::HandleRequestLocation(const std::string& promiseId)
{
    m_permissionManager->RequestLocationWhenInUsePermission()
        .OnSucceeded(
            {this,
             [this, promiseId](PermissionStatus status) {
                 if (status != PermissionStatus::Granted)
                     return HandlePromiseFailureToJs(promiseId, "User did not grant permissions for location");
                 // Done only once permission is granted, and before the position is asked for.
                 m_nativeLocationProvider->LazyInitialize(m_deviceManager);
                 m_nativeLocationProvider->GetValidLocation()
                     .OnSucceeded({this,
                                   [this, promiseId] {
                                       const SocialLatLng location = m_nativeLocationProvider->Location();
                                       // With latitude 52.5 and longitude 13.4 the value reads
                                       // {coords: {latitude: 52.5, longitude: 13.4}}.
                                       Resolve(promiseId, "{coords: {latitude: " + JsScript::Number(location.Latitude)
                                                              + ", longitude: " + JsScript::Number(location.Longitude)
                                                              + "}}");
                                   }})
                     .OnFailed({this,
                                [this, promiseId](const Failure& failure) {
                                    HandlePromiseFailureToJs(promiseId, "Timeout when retrieving location with error "
                                                                            + failure.Message());
                                }})
                     .Dispose();
             }})
        // A prompt that fails on the device is answered too, so the page does not wait for ever.
        .OnFailed({this, [this, promiseId](
                             const Failure& failure) { HandlePromiseFailureToJs(promiseId, failure.Message()); }})
        .Dispose();
}

void SocialWebViewRunner::HandleClipboard(const WebViewMessage& message, const std::string& promiseId)
{
    const std::string* text = message.Argument("string");
    if (!text)
        return Log::Error("Clipboard message without its text");
    m_nativeRequestService->CopyToClipboard(*text);
    // What the player copies is their own: the log says how much.
    Log::Verbose("Copy to clipboard: {0} characters", Text::Length(*text));
    // There is nothing to report, so the empty object only tells the page that the copy request
    // was handled.
    Resolve(promiseId, "{}");
}

// Remembers where the page is, so that the next opening without a route returns there through
// GetBaseUrl.
void SocialWebViewRunner::HandleUrlChange(const WebViewMessage& message)
{
    const std::string* url = message.Argument("url");
    if (!url)
        return Log::Error("Route change message without its route");
    Log::Verbose("New tollak url change: {0}", UriUtil::WithoutQuery(*url));
    // An empty report keeps the last known route.
    if (!url->empty())
        m_cachedRoute = *url;
}

void SocialWebViewRunner::HandleConsoleFromJs(const WebViewMessage& message)
{
    const std::string* level = message.Argument("level");
    const std::string* text = message.Argument("message");
    if (!level || !text)
        return Log::Error("Console message without its level or text");
    const LogLevel platformLevel = LogUtil::ToPlatformLogLevel(*level);
    // The page's text is an argument, not the format, so a message such as "{0}" is logged as
    // written. Empty messages are dropped.
    if (!text->empty())
        Debugging::Log::LogToChannel("[Tollak JS Console]", platformLevel, "{0}", *text);
}

bool SocialWebViewRunner::CanAnswer(const std::string& promiseId) const
{
    // An answer can come late (a position after the permission dialog): by then the view may show another site.
    return m_webView && UriUtil::OriginOf(m_webView->Url()) == UriUtil::OriginOf(m_customFrontendUrlBase)
           && JsPromiseUtil::IsValidPromiseId(promiseId);
}

// The value is inserted as script, so callers must pass a complete expression and quote any text
// in it. Only the promise id is quoted here.
void SocialWebViewRunner::Resolve(const std::string& promiseId, const std::string& value)
{
    if (!CanAnswer(promiseId))
        return;
    // The value (a position, say) stays out of the log.
    const std::string call = std::string(RESOLVER) + ".resolve(" + JsScript::Quote(promiseId);
    // The second argument is the text for the log: for the value {} the page gets a call ending in
    // ", {})" while the log shows ", ...)".
    EvaluateJavaScriptWithLog(call + ", " + value + ")", call + ", ...)");
}

void SocialWebViewRunner::HandlePromiseFailureToJs(const std::string& promiseId, const std::string& errorText)
{
    if (!CanAnswer(promiseId))
        return;
    Log::Error("{0}", errorText);
    // Failure messages can hold quotes or line breaks, so the text is quoted before it becomes
    // part of the script.
    EvaluateJavaScriptWithLog(std::string(RESOLVER) + ".reject(" + JsScript::Quote(promiseId) + ", "
                              + JsScript::Quote(errorText) + ")");
}

// Moves within the page that is already open by dispatching an event to its script, with no new
// load or sign-in.
void SocialWebViewRunner::LoadRoute(const std::string& route)
{
    if (!m_webView)
        return Log::Error("Tried to open route when _webView is null");
    if (route.empty())
        return Log::Error("Ignoring attempt to load null or empty route");
    Log::Verbose("WebView opening route: {0}", UriUtil::WithoutQuery(route));
    const std::string call = std::string(DISPATCHER) + ".dispatch('navigate', ";
    // The page gets the full route and the log gets it without its query.
    EvaluateJavaScriptWithLog(call + JsScript::Quote(route) + ")",
                              call + JsScript::Quote(UriUtil::WithoutQuery(route)) + ")");
}

void SocialWebViewRunner::SendExternalNotification(const std::string& headerText, const std::string& messageText,
                                                   int64_t durationMs)
{
    if (!m_webView)
        return Log::Error("Tried to send notification when _webView is null");
    // Both texts are quoted for the script, while the duration goes in as a bare number.
    EvaluateJavaScriptWithLog(std::string(DISPATCHER) + ".dispatch('externalNotification', "
                              + JsScript::Quote(headerText) + ", " + JsScript::Quote(messageText) + ", "
                              + std::to_string(durationMs) + ")");
}

void SocialWebViewRunner::SendKeyboardEvent(ISocialWebView& view, const char* eventName)
{
    if (&view != m_webView.get())
        return;
    // The event name is placed between quotes without escaping. That holds because the callers,
    // all in OpenSocialWebview, pass fixed names such as "keyboardDidShow".
    EvaluateJavaScriptWithLog(std::string(DISPATCHER) + ".dispatch('" + eventName + "')");
}

void SocialWebViewRunner::EvaluateJavaScriptWithLog(const std::string& script)
{
    EvaluateJavaScriptWithLog(script, script);
}

// Uses m_webView without a test, so each caller must have made sure of it. Resolve and
// HandlePromiseFailureToJs do so through CanAnswer, the others by testing it or comparing it with
// the view they were given.
void SocialWebViewRunner::EvaluateJavaScriptWithLog(const std::string& script, const std::string& logged)
{
    Log::Verbose("Webview evaluate js string {0}", logged);
    m_webView->EvaluateJavaScript(script, {this, &SocialWebViewRunner::HandleEvaluateJavaScriptResponse});
}

void SocialWebViewRunner::HandleEvaluateJavaScriptResponse(const std::optional<WebViewPayload>& payload)
{
    // The result can arrive after the view was closed, and is then dropped without a log entry.
    if (!m_webView)
        return;
    if (!payload)
        return Log::Error("Payload from webview was null");
    if (payload->resultCode == PayloadSuccessCode)
        Log::Verbose("Success evaluating JavaScript with data: {0}", payload->data);
    else
        Log::Error("Error evaluating JavaScript with code: {0}", payload->resultCode);
}

} // namespace Veltrix::Platform::SocialWebview
