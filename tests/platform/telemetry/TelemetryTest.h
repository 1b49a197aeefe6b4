/*
 * Gives the telemetry tests an engine with hand-driven neighbours: a sign-in state, a transport
 * and a log. Library code sends its requests to FakeRpcManager, which keeps them until the test
 * calls Answer; the reply then runs the request's callback and the work queued for the main
 * thread. RecordingLogHandler collects the lines that the library logs, so a test can check
 * outcomes that have no other visible effect. The fixture registers the log before the test body
 * runs and shuts the settings downloader down before the fakes are destroyed.
 */
#pragma once

#include "engine/ports/Folders.h"
#include "platform/accounts/auth/IAuthService.h"
#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/rpc/ActionRequest.h"
#include "platform/telemetry/ClientTelemetrySettingsDownloader.h"
#include "platform/telemetry/TelemetryLog.h"
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "protocol/platform/ClientTelemetrySettings.h"
#include "tests/support/EngineTest.h"

#include <mutex>

namespace Veltrix::Platform::Analytics::Telemetry {

/// A sign-in state that the test sets. It goes with FakeRpcManager: no session is started on a server, so the test says
/// when the player is connected and whether a minor.
class FakeAuthService final : public Auth::IAuthService {
public:
    void SetConnected(bool isConnected)
    {
        // Stored before the notification, so a listener that asks IsConnected gets the new state.
        // Setting the same state again notifies again.
        m_isConnected = isConnected;
        OnConnected(isConnected);
    }
    void SetMinor(bool isMinor) { m_isMinor = isMinor; }

    bool IsConnected() const override { return m_isConnected; }
    std::string ActiveAuthProviderId() const override { return {}; }
    bool CachedCredentialsExist() const override { return false; }
    std::string CachedAuthProviderId() const override { return {}; }
    bool FirstTimeAuthCompleted() const override { return m_isConnected; }
    bool IsMinor() const override { return m_isMinor; }
    void RegisterAuthProviders(const std::vector<std::shared_ptr<Auth::IAuthProvider>>&) override {}
    Auth::IPromise<Auth::AuthResult> Login(const std::string&, const Auth::IAuthProviderOptions&,
                                           const Auth::AuthSessionOptions&) override
    {
        throw NotSupportedError("The test signs in by SetConnected");
    }
    Auth::IPromise<Auth::AuthResult> LoginWithCachedCredentials() override
    {
        throw NotSupportedError("The test signs in by SetConnected");
    }
    // Goes through SetConnected, so listeners hear of a logout as of any lost connection.
    void Logout() override { SetConnected(false); }
    void CancelPendingLogin() override {}

private:
    bool m_isConnected = false;
    bool m_isMinor = false;
};

/// Keeps every action sent, for the test to answer, also with statuses such as a cancelled request, which come from
/// the plugin and never from the server.
class FakeRpcManager final : public Quarnix::IRpcManager {
public:
    struct Sent {
        Quarnix::ActionRequestPtr request;
        // Keeps an action from being answered twice. Answered actions stay in the list, so Count
        // still includes them.
        bool isAnswered = false;
    };

    int32_t DefaultTimeoutMs() const override { return DEFAULT_RPC_TIMEOUT_MS; }
    int32_t DefaultRetryDelayMs() const override { return DEFAULT_RPC_RETRY_DELAY_MS; }
    void SetDebugInfo(std::optional<Protocol::MessageView>) override {}
    Quarnix::ActionRequestPtr CreateActionRequest(int32_t method, Protocol::AnyMessage payload,
                                                  Quarnix::ResponseCallback outCallback,
                                                  Quarnix::CancellationTokenPtr cancelToken) override
    {
        return std::make_shared<Quarnix::ActionRequest>(method, std::move(payload), std::move(outCallback),
                                                        std::move(cancelToken));
    }
    // The timeout and the retry delay are ignored: an action stays open until the test answers it,
    // however much time the test lets pass.
    int32_t Send(Quarnix::ActionRequestPtr request, int32_t, int32_t) override
    {
        // A refused action is not kept, so neither Count nor Pending sees it.
        if (refuses)
            return INVALID_RPC_ID;
        sent.push_back({std::move(request)});
        // The id is the action's position counted from 1, so ids start over when a test clears the
        // list.
        return static_cast<int32_t>(sent.size());
    }
    // Sends the actions one by one and returns the id of the last. An empty list gives 0.
    int32_t Send(std::vector<Quarnix::ActionRequestPtr> requests, int32_t timeoutMs, int32_t retryDelayMs) override
    {
        int32_t id = 0;
        for (auto& request : requests)
            id = Send(std::move(request), timeoutMs, retryDelayMs);
        return id;
    }
    // The action stays pending; a test that needs a cancelled request answers with that status
    // instead.
    void Cancel(int32_t) override {}

    /// The payloads of the unanswered actions of that method.
    template <class T>
    std::vector<T> Pending(int32_t method) const
    {
        std::vector<T> payloads;
        for (const Sent& action : sent) {
            // The caller picks a T that fits the method, as the payload is read as that type.
            if (!action.isAnswered && action.request->Method() == method)
                payloads.push_back(action.request->Payload().As<T>());
        }
        return payloads;
    }
    // Counts all actions of that method, answered or not.
    int Count(int32_t method) const
    {
        return static_cast<int>(std::ranges::count(sent, method, [](const Sent& s) { return s.request->Method(); }));
    }
    /// Answers every unanswered action of that method.
    int Answer(int32_t method, Quarnix::RpcStatus status, const Bytes& reply = {})
    {
        int answered = 0;
        for (Sent& action : sent) {
            if (action.isAnswered || action.request->Method() != method)
                continue;
            // Marked before the callback runs, so Pending called from there no longer lists this
            // action.
            action.isAnswered = true;
            action.request->OnResponse(std::make_shared<Quarnix::ActionResponse>(1, status, reply));
            ++answered;
        }
        // Runs what the callbacks queued for the main thread, so a test can check the results as
        // soon as Answer returns.
        Quarnix::AsyncTaskQueue::GetInstance().ProcessOnMain(1000);
        return answered;
    }

    std::vector<Sent> sent;
    bool refuses = false; ///< Sends nothing, as a stopped transport does.
};

/// Keeps the telemetry library's lines.
class RecordingLogHandler final : public ILogHandler {
public:
    // Takes the lock because the library may log from several threads at once, as the test with
    // many writers does.
    void LogMessage(LogLevel level, const std::string& message) override
    {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(level, message);
    }
    // Counts lines that contain the text; a line that holds it twice counts once.
    int Count(std::string_view part) const
    {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(std::ranges::count_if(
            m_lines, [&](const auto& line) { return line.second.find(part) != std::string::npos; }));
    }
    // Returns a copy in the order of arrival, without the levels, so the caller can read it while
    // others log.
    std::vector<std::string> Lines() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<std::string> lines;
        for (const auto& line : m_lines)
            lines.push_back(line.second);
        return lines;
    }

private:
    // Mutable, as the const readers lock it too.
    mutable std::mutex m_mutex;
    std::vector<std::pair<LogLevel, std::string>> m_lines;
};

// Method number of the uploads, whose payload is a ClientTelemetryBatchProto.
constexpr int32_t COLLECT = 5018;
constexpr int32_t GET_SETTINGS = 5026;

/// An engine with a folder for the telemetry files, a sign-in state, a transport that the test answers, and the
/// library's log.
class TelemetryTest : public EngineTest {
protected:
    TelemetryTest()
    {
        Ports::Provide<HostFolders>(
            std::make_shared<HostFolders>(HostFolders{Folder() / "data", Folder() / "cache", {}}));
        // The log member has its initializer, so it exists before this body runs. All options are
        // enabled so that no line is missed; a test that wants fewer sets its own.
        LogService::RegisterLogHandler(log);
        LogService::SetEnabledLogOptions(LogOptions::All);
    }
    // The downloader holds pointers to rpc and auth and outlives a single test. This body runs
    // before the members are destroyed, so the pointers are still valid during the shutdown.
    ~TelemetryTest() override { ClientTelemetrySettingsDownloader::Shutdown(); }

    /// Lets the workers and the main thread's steps run.
    void Settle() { RunFrames(3); }

    // Separate from the host's data and cache folders, so a test that finds it empty knows that no
    // batch is left.
    std::filesystem::path DataFolder() const { return Folder() / "telemetry"; }

    static ClientTelemetryClientSettingsProto UploadingSettings()
    {
        // Starts from the library's own defaults, so a test changes only the values it is about.
        ClientTelemetryClientSettingsProto settings = ClientTelemetrySettingsDownloader::CreateDefaultSettingsProto();
        settings.IsUploadEnabled = true;
        return settings;
    }

    FakeAuthService auth;
    FakeRpcManager rpc;
    // Shared with the log service, which is given the same pointer.
    std::shared_ptr<RecordingLogHandler> log = std::make_shared<RecordingLogHandler>();
};

} // namespace Veltrix::Platform::Analytics::Telemetry
