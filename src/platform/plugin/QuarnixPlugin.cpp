/*
 * Brings the native plugin up, drives it and shuts it down. The constructor loads the bindings,
 * applies the start info, registers the managers as receivers of native events and only then
 * starts the native side. With each call, Update runs queued tasks, ticks the native plugin and
 * lets it deliver game events. Destroy stops the RPC manager before the native side.
 */
#include "platform/plugin/QuarnixPlugin.h"

#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/entities/GameEventHandler.h"
#include "platform/plugin/native/QxEntryPoints.h"

namespace Veltrix::Quarnix {

QuarnixPlugin::QuarnixPlugin(const PluginStartInfo& startInfo)
    : m_taskQueue(AsyncTaskQueue::GetInstance())
{
    QxEntryPoints::LoadApiBindings();
    LogApi::LogInfo("Starting Quarnix.");
    Configure(startInfo);
    // Registered before OnStart, so that an event raised during the start already has a receiver.
    // The callbacks point into this object.
    PluginBindings::SetCallbacks({&m_authManager, &Quarnix::AuthManager::OnNativeChannelAuthEvent},
                                 {&m_deviceManager, &Quarnix::DeviceManager::OnNativeLocationUpdateEvent},
                                 {&m_actionManager, &Quarnix::ActionManager::OnNativeDownstreamActionEvent},
                                 {this, &QuarnixPlugin::OnNativeSyncRequested},
                                 {&m_settingsManager, &Quarnix::SettingsManager::OnNativeClientSettingsUpdated});
    PluginBindings::OnStart();

    m_onPlatformSyncRequested =
        startInfo.OnPlatformSyncRequested ? startInfo.OnPlatformSyncRequested : &PluginBindings::Sync;
    if (startInfo.GameEntityParser) {
        m_gameEntityManager = std::make_unique<Quarnix::GameEntityManager>(startInfo.GameEntityParser);
        GameEventHandler::SetGameEntityManager(m_gameEntityManager.get());
    }
}

void QuarnixPlugin::Configure(const PluginStartInfo& startInfo)
{
    LogApi::SetLogHandler(startInfo.LogHandler);
    LogApi::SetLogLevel(startInfo.DefaultLogLevel);
    // A failed Assert only logs, so an empty name or version is still passed on below.
    LogApi::Assert(!startInfo.ProductName.empty(), "The product name is not set.");
    LogApi::Assert(!startInfo.ProductVersion.empty(), "The product version is not set.");
    PluginBindings::SetUserAgent(startInfo.ProductName);
    PluginBindings::SetProduct(startInfo.ProductName, startInfo.ProductVersion);
    PluginBindings::SetBackgroundMode(false);
    PluginBindings::DeferLocationPermissionRequest(startInfo.DeferLocationPermissionRequest);
}

void QuarnixPlugin::Update()
{
    // The budget of 10 ms is for queued tasks alone; the native update and the game events come on
    // top of it.
    m_taskQueue.ProcessOnMain(PER_FRAME_PROCESSING_TIME_MS);
    PluginBindings::OnUpdate();
    GameEventHandler::ProcessEvents();
}

void QuarnixPlugin::Pause()
{
    LogApi::LogInfo("Pausing Quarnix.");
    PluginBindings::OnPause();
}

void QuarnixPlugin::Resume()
{
    LogApi::LogInfo("Resuming Quarnix.");
    PluginBindings::OnResume();
}

void QuarnixPlugin::Destroy()
{
    LogApi::LogInfo("Stopping Quarnix.");
    m_onPlatformSyncRequested = nullptr;
    m_rpcManager.Stop();
    PluginBindings::OnStop();
}

void QuarnixPlugin::OnNativeSyncRequested(const void* /*buffer*/)
{
    m_taskQueue.DispatchOnMain({this, [this] { LogApi::Guarded(m_onPlatformSyncRequested); }});
}

} // namespace Veltrix::Quarnix
