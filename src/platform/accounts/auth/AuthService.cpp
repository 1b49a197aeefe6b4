/*
 * Logs a player in through a registered provider and then opens a session with the auth manager.
 * DoLogin starts the provider, SignIn awaits its result, and RunAuthentication opens the session
 * and waits until HandleAuthEvents changes m_currentAuthEvent from pending to an outcome. The
 * caller holds one promise throughout, which CompleteLogin settles. ClearAuthState undoes session,
 * provider and connection together, and is shared by logout, cancellation, failure and revocation.
 * Handlers may start a new login from inside a callback, so shared state is put in order before
 * they are called.
 */
#include "platform/accounts/auth/AuthService.h"

#include "platform/accounts/auth/CredentialCache.h"
#include "platform/accounts/util/CoroutineUtil.h"
#include "platform/accounts/util/LogApi.h"

namespace Veltrix::Platform::Auth {

AuthService::AuthService(InitOptions options)
    : m_serverHost(std::move(options.ServerHost))
    , m_authManager(options.AuthManager)
{
}

std::string AuthService::ActiveAuthProviderId() const
{
    return m_activeAuthProvider ? m_activeAuthProvider->Id() : "";
}

std::string AuthService::CachedAuthProviderId() const
{
    return CredentialCache::Read(CredentialCache::PROVIDER_ID);
}

bool AuthService::FirstTimeAuthCompleted() const
{
    return PrefsHelper::GetBool(CredentialCache::FIRST_TIME_AUTH_COMPLETED);
}

void AuthService::RegisterAuthProviders(const std::vector<std::shared_ptr<IAuthProvider>>& providers)
{
    for (const auto& provider : providers) {
        // emplace does not replace an entry, so the first provider under an id stays; a duplicate
        // is logged and ends the registration.
        if (!m_authProviders.emplace(provider->Id(), provider).second)
            return LogApi::Error("IAuthProvider already registered: " + provider->Id());
    }
}

IPromise<AuthResult> AuthService::Login(const std::string& authProviderId, const IAuthProviderOptions& providerOptions,
                                        const AuthSessionOptions& sessionOptions)
{
    // Kept until StartSession reads them, which happens after the provider has answered.
    m_activeSessionOptions = sessionOptions;
    return DoLogin(authProviderId, &providerOptions);
}

IPromise<AuthResult> AuthService::LoginWithCachedCredentials()
{
    // Cached credentials belong to an earlier login, so this path asks the session not to create
    // an account.
    m_activeSessionOptions.AllowNewUserAuth = false;
    return DoLogin(CachedAuthProviderId(), nullptr);
}

void AuthService::Logout()
{
    // Without the stored id, a later LoginWithCachedCredentials no longer finds this provider.
    CredentialCache::Delete(CredentialCache::PROVIDER_ID);
    ClearAuthState(AuthEvent::Unauthorized);
    OnLogout();
}

void AuthService::CancelPendingLogin()
{
    if (!m_connectionRoutine)
        return;
    LogApi::Info("Cancel pending login...");
    // The routine must end before the state is cleared: ClearAuthState sets Unauthorized, which a
    // routine still waiting would take for the outcome and complete the login without WasCanceled.
    StopAuthentication();
    // Cleared before completing, so that a login the handler begins is neither logged out nor forgotten.
    ClearAuthState(AuthEvent::Unauthorized);
    m_activeSessionOptions = {};
    CompleteLogin({.WasCanceled = true});
}

IPromise<AuthResult> AuthService::DoLogin(const std::string& providerId, const IAuthProviderOptions* options)
{
    // A login begun while another is pending joins its promise, so both callers get the outcome of
    // the later attempt.
    const Promise<AuthResult> promise = m_connectionPromise ? *m_connectionPromise : m_connectionPromise.emplace();
    const auto found = m_authProviders.find(providerId);
    // An unknown provider is refused before anything is torn down, so a session already connected
    // stays up.
    if (found == m_authProviders.end()) {
        RefuseUnknownProvider(providerId);
        return promise;
    }

    StopAuthentication();
    ClearAuthState(AuthEvent::Unauthorized);
    m_currentAuthEvent = AuthEvent::AuthorizationPending;
    IAuthProvider& provider = *found->second;
    m_activeAuthProvider = provider;
    SignIn(providerId, options ? provider.Login(*options) : provider.LoginWithCachedCredentials());
    return promise;
}

void AuthService::RefuseUnknownProvider(const std::string& providerId)
{
    const std::string message = "IAuthProvider not found: " + providerId;
    LogApi::Error(message);
    // DoLogin has set the promise before calling this, which makes the dereference valid. It is
    // taken out first, so a handler that logs in again gets a new one.
    const Promise<AuthResult> promise = *std::exchange(m_connectionPromise, std::nullopt);
    promise.Error(message);
    promise.Complete({AuthEvent::Unauthorized});
}

// Takes its arguments by value, since they have to last across the await.
Task<> AuthService::SignIn(std::string providerId, IPromise<AuthProviderLoginResult> providerLogin)
{
    // Marks this attempt as the newest. If attempt 4 is still waiting when a new login raises
    // m_attempt to 5, attempt 4 finds 4 != 5 on resuming and leaves without touching the newer
    // login's state.
    const int attempt = ++m_attempt;
    AuthProviderLoginResult result;
    try {
        result = co_await providerLogin;
    } catch (const CancelledError&) {
        co_return;
    } catch (const Error& error) {
        // Logged, then ended as a failed login below, so the caller's login never stays pending.
        LogApi::Error(error.what());
    }
    if (attempt != m_attempt)
        co_return;

    if (!result.Success()) {
        ClearAuthState(AuthEvent::Unauthorized);
        co_return CompleteLogin({result.Status, result.WasCanceled, result.AuthProviderResponse});
    }
    m_isMinor = result.IsMinor;
    m_isActiveAuthProviderDeprecated = result.IsDeprecated;
    if (m_isMinor)
        CredentialCache::SetFlag(CredentialCache::METRICS_DISABLED);
    m_connectionRoutine = CoroutineUtil::Instance()->RunCoroutine(RunAuthentication(providerId, result.AuthSource));
}

Routine AuthService::RunAuthentication(std::string providerId, std::shared_ptr<IAuthSource> source)
{
    LogApi::Info("RunAuthentication...");
    m_currentAuthEvent = AuthEvent::AuthorizationPending;
    LogApi::Info("Initializing token manager...");
    StartSession(std::move(source));
    LogApi::Info("Waiting for authorization completion...");
    // HandleAuthEvents ends this wait by storing an outcome.
    co_await WaitUntil([this] { return m_currentAuthEvent != AuthEvent::AuthorizationPending; });

    // Forgotten while still running: a login begun by a handler below calls StopAuthentication,
    // which would otherwise end this very routine.
    m_connectionRoutine = nullptr;
    // Copied because the handlers called below may change m_currentAuthEvent before CompleteLogin
    // reports it.
    const AuthEvent outcome = m_currentAuthEvent;
    if (outcome == AuthEvent::Authorized) {
        LogApi::Info("Authorization attempt complete: Authorized");
        // Guarded so that a throwing connection handler does not keep the provider from being
        // stored and the login from completing.
        Guarded([this] { SetConnected(true); });
        CredentialCache::Write(CredentialCache::PROVIDER_ID, providerId);
        CredentialCache::SetFlag(CredentialCache::FIRST_TIME_AUTH_COMPLETED);
    } else {
        LogApi::Info("TokenManager failed to authorize login: " + EnumName(outcome));
        ClearAuthState(outcome);
    }
    CompleteLogin({outcome});
}

void AuthService::StopAuthentication()
{
    const Ref<CoroutineUtil> runner = CoroutineUtil::Instance();
    runner->EndCoroutine(std::exchange(m_connectionRoutine, nullptr));
    runner->RemoveUpdateEvents();
}

void AuthService::StartSession(std::shared_ptr<IAuthSource> source)
{
    Quarnix::SessionOptions options;
    options.SetPreventAccountCreation(!m_activeSessionOptions.AllowNewUserAuth);
    // Subscribed before the session starts, so that its first events are not missed.
    // m_isSessionStarted then tells ClearAuthState that there is something to undo.
    m_authManager->AuthEvents() += {this, &AuthService::HandleAuthEvents};
    m_authManager->StartSession(m_serverHost, std::move(source), options);
    m_isSessionStarted = true;
}

void AuthService::HandleAuthEvents(AuthEvent event)
{
    // Storing this event would end the wait in RunAuthentication before there is an outcome.
    if (event == AuthEvent::SessionStarted)
        return;
    if (event == AuthEvent::SessionStopped) {
        // A session whose source has no credentials stops with no outcome. Events are queued, so this one may also be
        // about an earlier session: then the manager still has a server.
        const bool isAwaited = !m_isConnected && m_currentAuthEvent == AuthEvent::AuthorizationPending;
        if (isAwaited && m_authManager->ServerHostPort().empty())
            m_currentAuthEvent = AuthEvent::Unauthorized;
        return;
    }

    m_currentAuthEvent = event;
    LogApi::Info("HandleAuthEvents: " + EnumName(event));
    // Before the connection stands, storing the event is enough, as RunAuthentication acts on it.
    // Once connected, a repeated Authorized changes nothing, while an event such as Unauthorized
    // goes on to end the session.
    if (!m_isConnected || event == AuthEvent::Undefined || event == AuthEvent::AuthorizationPending
        || event == AuthEvent::Authorized)
        return;
    // Cleared before the notification, so its handlers find the service disconnected and can log
    // in again.
    ClearAuthState(event);
    OnAuthorizationRevoked({event});
}

void AuthService::ClearAuthState(AuthEvent event)
{
    // The exchange makes repeated calls harmless: a Logout after a revocation finds the flag false
    // and does not stop the session twice.
    if (std::exchange(m_isSessionStarted, false)) {
        m_authManager->StopSession();
        m_authManager->AuthEvents() -= {this, &AuthService::HandleAuthEvents};
    }
    if (const Ref<IAuthProvider> provider = std::exchange(m_activeAuthProvider, nullptr))
        Guarded([&] { provider->Logout(); }); // An SDK that throws must not keep a login from ending.
    m_currentAuthEvent = event;
    SetConnected(false);
    m_isMinor = false;
}

void AuthService::SetConnected(bool isConnected)
{
    // Raises OnConnected on a change only, so clearing an already disconnected service notifies
    // nobody.
    if (std::exchange(m_isConnected, isConnected) != isConnected)
        OnConnected(isConnected);
}

void AuthService::CompleteLogin(const AuthResult& result)
{
    // Forgotten first: a handler may begin the next login.
    if (const auto promise = std::exchange(m_connectionPromise, std::nullopt))
        promise->Complete(result);
}

} // namespace Veltrix::Platform::Auth
