/*
 * Runs one authentication session at a time. StartSession asks the source for credentials, the
 * answer returns through the task queue and goes to the native plugin as a token request, and the
 * native plugin's events then authorize the session, ask again or end it. A set m_authSource marks
 * a session in progress: native events are dropped without one, and credentials are matched to
 * their session by number.
 */
#include "platform/plugin/auth/AuthManager.h"

#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/LogApi.h"
#include "platform/plugin/native/Bindings.h"

namespace Veltrix::Quarnix {

namespace {
const LogGroup AUTH{"Auth"};
}

AuthManager::AuthManager(IAsyncTaskQueue& taskQueue, IAuthBindings& authBindings)
    : m_taskQueue(taskQueue)
    , m_authBindings(authBindings)
{
}

void AuthManager::StartSession(std::optional<std::string> serverHostPort, std::shared_ptr<IAuthSource> authSource,
                               const SessionOptions& sessionOptions)
{
    if (!authSource)
        return LogApi::LogError(AUTH, "The auth source cannot be null");
    if (!serverHostPort)
        return LogApi::LogError(AUTH, "The server name cannot be null");
    if (m_authSource) {
        return LogApi::LogError(AUTH, "Session [server: {0}, auth source: {1}, acct name: {2}] already in progress",
                                m_serverHostPort, m_authSource->AuthenticationProviderId(),
                                m_authSource->AccountName());
    }

    m_serverHostPort = std::move(*serverHostPort);
    m_authSource = std::move(authSource);
    m_sessionOptions = sessionOptions.Data();
    LogApi::LogInfo(AUTH, "Session start [server: {0}, auth source: {1}, acct name: {2}]", m_serverHostPort,
                    m_authSource->AuthenticationProviderId(), m_authSource->AccountName());
    m_authBindings.SetServer(m_serverHostPort);
    // Must be full before RequestToken, which announces AuthorizationPending only at the maximum.
    // Failed tries count down from it, so a request after a failure is not announced again.
    m_tokenRequestCount = AuthTokenRequestsMax;
    Announce(AuthEvent::SessionStarted);
    RequestToken();
}

void AuthManager::StopSession()
{
    if (!m_authSource)
        return;
    LogApi::LogInfo(AUTH, "Session stop");
    m_authBindings.TerminateSession();
    m_serverHostPort.clear();
    m_authBindings.SetServer(m_serverHostPort);
    m_authSource = nullptr;
    // Makes credentials still in flight stale: an answer asked for under number 0 comes back to
    // find 1 and is dropped.
    ++m_sessionNumber;
    Announce(AuthEvent::SessionStopped);
    m_sessionAuthorized = false;
}

void AuthManager::OnNativeChannelAuthEvent(const void* buffer)
{
    const auto status = PluginUtils::RecoverPluginEventParams<MarshallableChannelAuthEventParams>(buffer).status_;
    m_taskQueue.DispatchOnMain({this, [this, status] {
                                    // Checked when the task runs, not when it is queued, since the
                                    // session may have stopped in between.
                                    if (m_authSource)
                                        LogApi::Guarded([&] { ProcessEvent(status); }, AUTH);
                                }});
}

void AuthManager::Announce(AuthEvent event)
{
    m_taskQueue.DispatchOnMain({this, [this, event] { m_authEvents(event); }});
}

void AuthManager::ProcessEvent(NativeChannelAuthEvent status)
{
    using enum NativeChannelAuthEvent;
    switch (status) {
    case DeviceIncompatible:
        return OnDeadEnd(AuthEvent::DeviceIncompatible);
    case AccessDenied:
        return OnDeadEnd(AuthEvent::AccessDenied);
    case AccessSuspended:
        return OnDeadEnd(AuthEvent::AccessSuspended);
    case SessionTerminated:
        return StopSession();
    default:
        return m_deadEnd ? OnEventAfterDeadEnd(status) : ProcessNormalEvent(status);
    }
}

void AuthManager::OnEventAfterDeadEnd(NativeChannelAuthEvent status)
{
    // After a dead end no session is authorized again. One that only waited would wait for ever, even when the server
    // has since granted a token: end it with the reason of the dead end, and so end the native session too.
    LogApi::LogInfo(AUTH, "Event: {0} IGNORED", status);
    // A new session that gets GotAuthToken after an earlier AccessDenied, for example, is told
    // AccessDenied and then SessionStopped.
    Announce(*m_deadEnd);
    StopSession();
}

void AuthManager::ProcessNormalEvent(NativeChannelAuthEvent status)
{
    using enum NativeChannelAuthEvent;
    switch (status) {
    case AuthTokenRequestFailed:
        return OnTokenRequestFailed();
    case AuthTokenRequested:
        return RequestToken();
    case GotAuthToken:
        // Only the session's first token is announced and refills the count; a repeat stops here.
        if (std::exchange(m_sessionAuthorized, true))
            return;
        m_tokenRequestCount = AuthTokenRequestsMax;
        return Announce(AuthEvent::Authorized);
    case UserNotFound:
        return Announce(AuthEvent::UserNotFound);
    case SessionFailed:
        return Announce(AuthEvent::Unauthorized);
    default:
        return LogApi::LogError(AUTH, "Unhandled Event: {0} IGNORED", status);
    }
}

void AuthManager::RequestToken()
{
    if (!m_sessionAuthorized && m_tokenRequestCount == AuthTokenRequestsMax)
        Announce(AuthEvent::AuthorizationPending);

    // What a stopped session's source answers must not reach the session after it.
    const auto onAnyThread = [this, session = m_sessionNumber](std::optional<Bytes> credentials) {
        m_taskQueue.DispatchOnMain({this, [this, session, credentials = std::move(credentials)] {
                                        if (session == m_sessionNumber)
                                            OnCredentials(credentials);
                                    }});
    };
    // The temporary pointer holds the source for the whole call, even if something the source does
    // ends the session and clears m_authSource.
    std::shared_ptr(m_authSource)->GetCredentials({this, onAnyThread});
}

void AuthManager::OnCredentials(const std::optional<Bytes>& credentials)
{
    if (!credentials) {
        LogApi::LogInfo(AUTH, "Failed to get credentials. Ending the session");
        return StopSession();
    }
    // m_authSource is still set: StopSession clears it and changes the session number together,
    // and RequestToken's task has just compared the number.
    m_authBindings.RequestAuthToken(m_authSource->AuthenticationProviderId(), *credentials, m_sessionOptions);
}

void AuthManager::OnTokenRequestFailed()
{
    // From a count of 3, the first three failures leave 2, 1 and 0 and return; the fourth finds 0
    // and ends the session.
    if (m_tokenRequestCount-- > 0)
        return;
    Announce(AuthEvent::Unauthorized);
    StopSession();
}

void AuthManager::OnDeadEnd(AuthEvent reason)
{
    // Only the first dead end clears the source's credentials; a later one just replaces the
    // reason. The reason is queued ahead of the SessionStopped that StopSession announces.
    if (!std::exchange(m_deadEnd, reason))
        m_authSource->ClearCredentials();
    Announce(reason);
    StopSession();
}

} // namespace Veltrix::Quarnix
