#pragma once

#include "engine/ports/Location.h"
#include "sandbox/plugin/Channel.h"
#include "sandbox/plugin/JobThread.h"
#include "sandbox/server/core/HttpListener.h"

namespace Sandbox::Plugin {

/// What stands behind the function table. It hands the client's calls to the channel on its own thread, and calls
/// back only from there.
class NativePlugin final : public virtual Object {
public:
    NativePlugin();
    ~NativePlugin() override;

    PluginProbe& Probe() const { return m_probe; }
    PluginState State() const { return m_state; }

    ApiError SetCallbacks(ClientEvents events);
    ApiError SetUserAgent(std::string userAgent);
    ApiError Start();
    ApiError Resume();
    ApiError Pause();
    ApiError Stop();
    ApiError Update();

    ApiError SetServer(std::string hostPort);
    ApiError SignIn(Wire::SignInRequest request);
    ApiError TerminateSession();
    int32_t NextRpcId() { return ++m_lastRpcId; }
    ApiError Send(Batch batch);
    ApiError Sync();
    /// The game's location tools pass their simulated position here; the server hears it as the phone's.
    ApiError SetDebugInfo(Bytes debugInfo);

    ApiError ClearCache();
    ApiError ProcessEvents(GameEventDelegate onEvent, ByteAllocatorDelegate allocate);
    ApiError StartLogServer(uint16_t port);
    ApiError StopLogServer();

    static Location CurrentLocation();

private:
    /// The channel takes the step now, and acts on it at the next update.
    ApiError Tell(std::function<void()> step);
    ApiError Enter(PluginState stage);
    void Pump();
    void ReportLocation();

    PluginProbe& m_probe;
    std::atomic<PluginState> m_state{PluginState::Init};
    std::atomic<int32_t> m_lastRpcId{0};
    std::atomic<bool> m_wasTold{false};
    std::atomic<bool> m_isPumping{false};
    std::atomic<Duration> m_nextDue{Duration::Max()};

    ClientEvents m_events;
    EntityScene m_scene;
    Channel m_channel{m_events, m_scene, m_probe};
    std::optional<HttpListener> m_logServer;
    std::mutex m_threadMutex;
    std::unique_ptr<JobThread> m_thread; ///< From start to stop.
};

} // namespace Sandbox::Plugin
