/*
 * Signs the player in through the platform's login service and turns its results into one status
 * and the signals that screens listen to. OnAwake prepares the service, registers the sources and
 * tries cached credentials; the LoginWith methods start later attempts. HandleLoginResult then
 * reports an outcome, asks for a token or starts the login again. These steps share
 * m_authProviderID, which names the source in use, and m_attempt, which lets callbacks of replaced
 * attempts be dropped, so both are set before a request goes out.
 */
#include "account/signin/VXAuthenticationService.h"

#include "core/api/plugin/AuthSingleton.h"
#include "core/api/plugin/PluginSingleton.h"
#include "core/rpc/EndpointURL.h"
#include "engine/ports/HostSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/accounts/kids/SuperAwesomeAuthProvider.h"
#include "platform/accounts/pacewell/IPacewellProvider.h"
#include "platform/accounts/pacewell/api/IBackgroundApiService.h"
#include "platform/accounts/signin/AppleAuthProvider.h"
#include "platform/accounts/signin/FacebookAuthProvider.h"
#include "platform/accounts/signin/GoogleAuthProvider.h"
#include "platform/accounts/tokens/TokenProviderService.h"
#include "platform/accounts/tokens/TokenProviders.h"
#include "signals/SignalBus.h"
#include "telemetry/prelogin/PreLoginTelemetryService.h"

namespace Tavro {

namespace Auth = Veltrix::Platform::Auth;

namespace {

// A missing setting becomes an empty string, so a caller cannot tell it from one that is set but
// empty.
std::string Setting(std::string_view name)
{
    return HostSettings::Find(name).value_or("");
}

} // namespace

void VXAuthenticationService::Describe(TypeBuilder<VXAuthenticationService>& type)
{
    type.Field<&VXAuthenticationService::m_serverUrl>()
        .Inject(&VXAuthenticationService::m_signalBus)
        .Inject(&VXAuthenticationService::m_preLoginTelemetryService);
}

AuthProvider VXAuthenticationService::ProviderOf(const std::string& authProviderId)
{
    // The match is exact and case-sensitive: google is found, while Google or an unlisted id gives
    // Undefined.
    if (authProviderId == GOOGLE)
        return AuthProvider::Google;
    if (authProviderId == APPLE)
        return AuthProvider::Apple;
    if (authProviderId == FACEBOOK)
        return AuthProvider::Facebook;
    if (authProviderId == SUPER_AWESOME)
        return AuthProvider::SuperAwesome;
    return AuthProvider::Undefined;
}

void VXAuthenticationService::OnAwake()
{
    m_status = AuthStatus::AuthorizationPending;
    const Ref<Quarnix::IQuarnixPlugin> plugin = PluginSingleton::Get();
    // Initialize comes before Get, and without a plugin it receives a null manager. The result of
    // Get may be null, so the code that follows tests m_authService.
    AuthSingleton::Initialize(m_serverUrl->URL(), plugin ? plugin->AuthManager() : nullptr);
    PluginSingleton::InitializePacewell(m_serverUrl->URL());
    m_authService = AuthSingleton::Get();
    RegisterProviders();
    if (HasCachedCredentials())
        LoginWithCachedCredentials();
}

void VXAuthenticationService::RegisterProviders()
{
    const std::string googleClientId = Setting(PluginSingleton::GOOGLE_CLIENT_ID_SETTING);
    if (m_authService) {
        m_authService->RegisterAuthProviders({
            std::make_shared<Auth::GoogleAuthProvider>(googleClientId),
            std::make_shared<Auth::AppleAuthProvider>(),
            std::make_shared<Auth::FacebookAuthProvider>(),
            std::make_shared<Auth::SuperAwesomeAuthProvider>(
                Setting(PluginSingleton::SUPER_AWESOME_CLIENT_ID_SETTING),
                Setting(PluginSingleton::SUPER_AWESOME_CLIENT_SECRET_SETTING)),
        });
    }
    // Built even when m_authService is null, so TokenProviderService() has an object to return
    // after OnAwake in both cases.
    m_tokenProviderService = std::make_shared<Auth::TokenProviderService>();
    m_tokenProviderService->RegisterTokenProviders({
        std::make_shared<Auth::GoogleTokenProvider>(googleClientId),
        std::make_shared<Auth::FacebookTokenProvider>(),
    });
}

bool VXAuthenticationService::HasCachedCredentials() const
{
    // False without a service. This also guards LoginWithCachedCredentials, which uses
    // m_authService untested and is called only after this check.
    return m_authService && m_authService->CachedCredentialsExist();
}

bool VXAuthenticationService::FirstTimeAuthCompleted() const
{
    return m_authService && m_authService->FirstTimeAuthCompleted();
}

std::string VXAuthenticationService::CachedAuthProviderId() const
{
    return m_authService ? m_authService->CachedAuthProviderId() : "";
}

void VXAuthenticationService::LoginWithCachedCredentials()
{
    m_authProviderID = CachedAuthProviderId();
    // Say this is attempt 1 and the player taps Google before it ends: Login raises m_attempt to
    // 2, the late result compares 1 with 2 and is dropped, and the newer login's status stays
    // untouched.
    const uint64_t attempt = ++m_attempt;
    m_authService->LoginWithCachedCredentials().Then<Auth::AuthResult>(
        {this, [this, attempt](const Auth::AuthResult& result) {
             if (attempt == m_attempt)
                 HandleLoginResult(result);
         }});
}

void VXAuthenticationService::LoginWithGoogle()
{
    m_status = AuthStatus::AuthorizationPending;
    m_authProviderID = GOOGLE;
    if (!m_authService) {
        LogError("[NullReference] When user trying to login with Google, the auth service is null.");
        // A default result goes through the shared handler, so this case reaches the telemetry as
        // well.
        HandleLoginResult({});
        return;
    }
    Login(GOOGLE, Auth::GoogleAuthProviderOptions());
}

void VXAuthenticationService::LoginWithApple()
{
    m_status = AuthStatus::AuthorizationPending;
    m_authProviderID = APPLE;
    if (m_authService)
        Login(APPLE, Auth::AppleAuthProviderOptions());
}

void VXAuthenticationService::LoginWithFacebook()
{
    m_status = AuthStatus::AuthorizationPending;
    m_authProviderID = FACEBOOK;
    if (m_authService)
        Login(FACEBOOK, Auth::FacebookAuthProviderOptions());
}

void VXAuthenticationService::LoginWithSuperAwesome(const std::string& username, const std::string& password,
                                                    const std::vector<std::string>& permissions)
{
    // The user name and password go straight into the options and are not kept in this class, so
    // HandleLoginResult cannot repeat this login.
    m_status = AuthStatus::AuthorizationPending;
    m_authProviderID = SUPER_AWESOME;
    if (m_authService)
        Login(SUPER_AWESOME, Auth::SuperAwesomeAuthProviderOptions(username, password, permissions));
}

void VXAuthenticationService::Login(const std::string& authProviderId, const Auth::IAuthProviderOptions& options)
{
    // Callers test m_authService first. AllowNewUserAuth is passed here but not by the cached
    // login, so a retry after UserNotFound can admit a player whom the cached login did not find.
    const uint64_t attempt = ++m_attempt;
    m_authService->Login(authProviderId, options, {.AllowNewUserAuth = true})
        .Then<Auth::AuthResult>({this, [this, attempt](const Auth::AuthResult& result) {
                                     if (attempt == m_attempt)
                                         HandleLoginResult(result);
                                 }});
}

void VXAuthenticationService::HandleLoginResult(const Auth::AuthResult& result)
{
    // Events 1 to 7 are cast to the AuthStatus of the same number, and 0 or 8, for example,
    // becomes Undefined. The two enums must keep matching numbers in that range.
    const int event = int(result.AuthStatus);
    m_status = event >= 1 && event <= 7 ? AuthStatus(event) : AuthStatus::Undefined;
    switch (result.AuthStatus) {
    case Quarnix::AuthEvent::Unauthorized:
        RequestAuthToken();
        break;
    case Quarnix::AuthEvent::UserNotFound:
        // The pending login is cancelled before a new one starts. For the three sources below no
        // failure is signalled here; the new attempt, with its own number, brings the outcome.
        m_authService->CancelPendingLogin();
        if (m_authProviderID == GOOGLE)
            LoginWithGoogle();
        else if (m_authProviderID == APPLE)
            LoginWithApple();
        else if (m_authProviderID == FACEBOOK)
            LoginWithFacebook();
        else {
            LogError("Failed handling login result: Unhandled Auth Provider with ID `{}`", m_authProviderID);
            m_signalBus->Fire(AuthDidFailSignal{m_status});
        }
        break;
    case Quarnix::AuthEvent::Authorized:
        m_signalBus->Fire<AuthDidSucceedSignal>();
        break;
    default:
        m_signalBus->Fire(AuthDidFailSignal{m_status});
        break;
    }
    // Reads m_status after the switch, whose branches can change it: starting a token request or a
    // new login sets it to AuthorizationPending.
    m_preLoginTelemetryService->RecordPlayerLogin(m_status, ProviderOf(m_authProviderID));
}

void VXAuthenticationService::RequestAuthToken()
{
    m_status = AuthStatus::AuthorizationPending;
    if (m_authProviderID != GOOGLE && m_authProviderID != APPLE && m_authProviderID != FACEBOOK) {
        LogError("Failed requesting auth token: Unhandled Auth Provider with ID `{}`", m_authProviderID);
        Fail(AuthStatus::Unauthorized);
        return;
    }

    // Static, so the reference given to RequestToken stays valid after this method returns.
    static const Auth::GoogleTokenRequestOptions GOOGLE_OPTIONS;
    static const Auth::AppleTokenRequestOptions APPLE_OPTIONS;
    static const Auth::FacebookTokenRequestOptions FACEBOOK_OPTIONS;
    const Auth::ITokenRequestOptions* options = &FACEBOOK_OPTIONS;
    if (m_authProviderID == GOOGLE)
        options = &GOOGLE_OPTIONS;
    else if (m_authProviderID == APPLE)
        options = &APPLE_OPTIONS;
    // Copied without being raised: the token request belongs to the login attempt that led here,
    // and a later login makes both stale.
    const uint64_t attempt = m_attempt;
    m_tokenProviderService->RequestToken(m_authProviderID, *options)
        .Then<Auth::TokenProviderResult>({this, [this, attempt](const Auth::TokenProviderResult& result) {
                                              // A fresh token is no session: only an authorised one is a success.
                                              if (attempt == m_attempt) {
                                                  if (result.Success && m_authService->IsConnected()) {
                                                      m_status = AuthStatus::Authorized;
                                                      m_signalBus->Fire<AuthDidSucceedSignal>();
                                                  } else
                                                      Fail(AuthStatus::Unauthorized);
                                              }
                                              // Stands outside the attempt test, so the token of a
                                              // replaced attempt is cleaned up too.
                                              result.CleanupToken();
                                          }});
}

void VXAuthenticationService::Fail(AuthStatus status)
{
    // Set before the signal, so a listener that asks Status() sees the value the signal carries.
    m_status = status;
    m_signalBus->Fire(AuthDidFailSignal{status});
}

void VXAuthenticationService::Logout()
{
    // The two logouts are independent: Pacewell is told even without a login service. LogoutSignal
    // follows once both calls have been made.
    if (m_authService)
        m_authService->Logout();
    if (const auto pacewell = PluginSingleton::GetPacewell())
        pacewell->ApiService()->OnLogout();
    m_signalBus->Fire<LogoutSignal>();
}

} // namespace Tavro
