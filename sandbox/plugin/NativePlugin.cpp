/*
 * Carries the client's calls over to the channel's thread and decides when the channel works. Tell
 * queues a step and marks that something was told; Update then queues a pump if there was such a
 * step or if the time that the last pump gave has come. The thread exists from Start to Stop, and
 * outside that span Tell, Enter and Update answer PluginNotReady. Entities take another way:
 * Update commits them, and ProcessEvents reports them on the caller's thread.
 */
#include "sandbox/plugin/NativePlugin.h"

#include "engine/runtime/Time.h"
#include "protocol/platform/DebugInfo.h"
#include "sandbox/device/Device.h"

namespace Sandbox::Plugin {

NativePlugin::NativePlugin()
    : m_probe(Ports::Get<PluginProbe>())
{
}

NativePlugin::~NativePlugin()
{
    Stop();
}

ApiError NativePlugin::SetCallbacks(ClientEvents events)
{
    // The channel holds a reference to m_events and uses it on its thread, so the handlers may
    // change only while there is no thread.
    if (m_thread)
        return ApiError::NotSupported;
    m_events = std::move(events);
    return ApiError::Success;
}

ApiError NativePlugin::SetUserAgent(std::string userAgent)
{
    if (m_thread)
        return ApiError::NotSupported;
    m_channel.SetUserAgent(std::move(userAgent));
    return ApiError::Success;
}

ApiError NativePlugin::Start()
{
    if (m_thread)
        return ApiError::NotSupported;
    // No stage leads back to Init, so a start after a stop does not subscribe a second time.
    if (m_state == PluginState::Init)
        Ports::Get<DeviceLocation>().Moved += {this, [this](const LocationFix&) { ReportLocation(); }};
    {
        const std::lock_guard lock(m_threadMutex);
        m_thread = std::make_unique<JobThread>();
    }
    Tell([this, location = CurrentLocation()] { m_channel.SetPosition(location.LatitudeDeg, location.LongitudeDeg); });
    return Enter(PluginState::Start);
}

ApiError NativePlugin::Resume()
{
    const ApiError result = Enter(PluginState::Resume);
    // Comes after Enter, since ReportLocation stays silent while the state is Pause. It makes up
    // for moves missed in the meantime.
    ReportLocation();
    return result;
}

ApiError NativePlugin::Pause()
{
    Pump(); // What the client sent on its way to the background still leaves.
    return Enter(PluginState::Pause);
}

ApiError NativePlugin::Stop()
{
    const ApiError result = Enter(PluginState::Stop);
    // The order matters: Terminate sends what it can, FailAll answers what is left, and only then
    // are the handlers dropped. Assigning an empty set swaps the old handles into a temporary,
    // which frees them on this thread.
    Tell([this] {
        m_channel.Terminate(Time::SinceStartup());
        m_channel.FailAll(RpcStatus::CancelledRequest);
        m_events = {};
    });
    // Once the pointer is taken under the lock, Tell answers PluginNotReady. The join, which first
    // finishes the queued jobs, happens outside the lock, so that a Tell from elsewhere is not
    // held up by it. With no thread all of this does nothing, so the destructor may follow an
    // explicit Stop.
    std::unique_lock lock(m_threadMutex);
    auto thread = std::move(m_thread);
    lock.unlock();
    thread.reset();
    StopLogServer();
    return result;
}

ApiError NativePlugin::Update()
{
    if (!m_thread)
        return ApiError::PluginNotReady;
    m_state = PluginState::Active;
    m_scene.Commit();
    if (m_probe.TakeRelease())
        Tell([this] { m_channel.ReleaseHeldReplies(); });
    // While a pump is outstanding m_wasTold stays set, so a later update still picks the step up.
    // m_nextDue starts at the maximum, so before the first pump only a told step can cause one.
    if (!m_isPumping && (m_wasTold || Time::SinceStartup() >= m_nextDue.load()))
        Pump();
    // Between its updates a running plugin is idle, as the real one reports.
    m_state = PluginState::Idle;
    return ApiError::Success;
}

ApiError NativePlugin::SetServer(std::string hostPort)
{
    return Tell([this, hostPort = std::move(hostPort)] { m_channel.SetServer(hostPort); });
}

ApiError NativePlugin::SignIn(Wire::SignInRequest request)
{
    return Tell([this, request = std::move(request)] { m_channel.SignIn(request); });
}

ApiError NativePlugin::TerminateSession()
{
    return Tell([this, now = Time::SinceStartup()] { m_channel.Terminate(now); });
}

ApiError NativePlugin::Send(Batch batch)
{
    const int32_t rpcId = batch.rpcId;
    std::vector<int32_t> methods;
    for (const Wire::Action& action : batch.actions)
        methods.push_back(action.Method);
    // Opened before the step is queued, as the plugin's thread could otherwise answer a batch that
    // the probe does not know yet.
    m_probe.OpenBatch(rpcId, std::move(methods));

    // std::function needs a copyable callable, and a Batch can only be moved because of its
    // callback, hence the shared pointer. If Tell refuses, the batch ends here and gives its
    // handle back without a call.
    const ApiError result =
        Tell([this, shared = std::make_shared<Batch>(std::move(batch))] { m_channel.Add(std::move(*shared)); });
    if (result != ApiError::Success)
        m_probe.CloseBatch(rpcId);
    return result;
}

ApiError NativePlugin::Sync()
{
    m_probe.Log("Channel", Quarnix::LogLevel::Info, "Syncing");
    return Tell([this] { m_channel.AskForNews(false); });
}

ApiError NativePlugin::ClearCache()
{
    m_scene.Clear();
    return Tell([this] { m_channel.AskForNews(true); });
}

ApiError NativePlugin::ProcessEvents(GameEventDelegate onEvent, ByteAllocatorDelegate allocate)
{
    m_scene.Report(onEvent, allocate);
    return ApiError::Success;
}

ApiError NativePlugin::StartLogServer(uint16_t port)
{
    // A server that is already running is ended by emplace before the new one is made.
    m_logServer.emplace(port,
                        [this](const HttpRequest&) { return HttpReply::Of(ToBytes(m_probe.LogText()), "text/plain"); });
    return ApiError::Success;
}

ApiError NativePlugin::StopLogServer()
{
    m_logServer.reset();
    return ApiError::Success;
}

Location NativePlugin::CurrentLocation()
{
    const LocationFix fix = Ports::Get<DeviceLocation>().Position();
    return {fix.latitude,
            fix.longitude,
            fix.altitudeMetres,
            fix.accuracyMetres,
            (fix.time - DateTime::UnixEpoch()).TotalSeconds(),
            ProviderStatus::Running,
            LocationType::Measured};
}

ApiError NativePlugin::Tell(std::function<void()> step)
{
    // Check and post share one lock, so Stop cannot take the thread away in between.
    const std::lock_guard lock(m_threadMutex);
    if (!m_thread)
        return ApiError::PluginNotReady;
    m_thread->Post(std::move(step));
    m_wasTold = true;
    return ApiError::Success;
}

ApiError NativePlugin::Enter(PluginState stage)
{
    if (!m_thread)
        return ApiError::PluginNotReady;
    m_state = stage;
    m_probe.AddStage(stage);
    return ApiError::Success;
}

void NativePlugin::Pump()
{
    if (!m_thread)
        return;
    // Cleared before the job is queued: a step told while the pump runs sets it again and gets a
    // pump of its own.
    m_wasTold = false;
    m_isPumping = true;
    m_thread->Post([this, now = Time::SinceStartup()] {
        // The flag is reset outside Guarded, because one left set would keep Update from pumping
        // again.
        Guarded([&] { m_nextDue = m_channel.Pump(now); });
        m_isPumping = false;
    });
}

ApiError NativePlugin::SetDebugInfo(Bytes debugInfo)
{
    // Parsed before the bytes are moved to the probe. Only 0 and 0 together count as no position;
    // latitude 0 with longitude 10 is passed on.
    const auto debug = Veltrix::Platform::Protos::DebugInfoProto::Parse(debugInfo);
    m_probe.SetDebugInfo(std::move(debugInfo));
    // Zero values are not written: a message without a position leaves the phone's own.
    if (debug.Latitude == 0 && debug.Longitude == 0)
        return ApiError::Success;
    Tell([this, debug] { m_channel.SetPosition(debug.Latitude, debug.Longitude); });
    return ApiError::Success;
}

void NativePlugin::ReportLocation()
{
    if (m_state != PluginState::Pause)
        Tell([this, location = CurrentLocation()] {
            m_channel.SetPosition(location.LatitudeDeg, location.LongitudeDeg);
            m_events.locationUpdate(location);
        });
}

} // namespace Sandbox::Plugin
