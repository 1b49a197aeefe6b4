/*
 * Holds the native plugin's managers together with the task queue and the auth bindings they work
 * with, and hands the managers out as references to their interfaces. The state, port and sync
 * calls go straight to the static bindings. QuarnixPluginComponent constructs it, calls Update
 * while it is not paused, and ends with Destroy.
 */
#pragma once

#include "platform/plugin/ActionManager.h"
#include "platform/plugin/DeviceManager.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/plugin/PluginStartInfo.h"
#include "platform/plugin/SettingsManager.h"
#include "platform/plugin/auth/AuthManager.h"
#include "platform/plugin/entities/GameEntityManager.h"
#include "platform/plugin/native/Bindings.h"
#include "platform/plugin/rpc/RpcManager.h"

namespace Veltrix::Quarnix {

/// Starts the native plugin, owns the managers that hear from it, and drives them once a frame.
class QuarnixPlugin final : public IQuarnixPlugin {
public:
    explicit QuarnixPlugin(const PluginStartInfo& startInfo);

    Ref<IAuthManager> AuthManager() override { return m_authManager; }
    Ref<IDeviceManager> DeviceManager() override { return m_deviceManager; }
    // Null when the start info had no entity parser, unlike the other managers, which live as long
    // as the plugin.
    Ref<IGameEntityManager> GameEntityManager() override { return m_gameEntityManager.get(); }
    Ref<ISettingsManager> SettingsManager() override { return m_settingsManager; }
    Ref<IRpcManager> RpcManager() override { return m_rpcManager; }
    Ref<IActionManager> ActionManager() override { return m_actionManager; }
    Quarnix::PluginState PluginState() const override { return PluginBindings::GetState(); }
    void StartMurrel(uint16_t port) override { PluginBindings::StartMurrel(port); }
    void SetLogLevel(LogLevel level) { LogApi::SetLogLevel(level); }
    void PlatformSync() { PluginBindings::Sync(); }

    void Update();
    void Pause();
    void Resume();
    void Destroy();

private:
    static constexpr int32_t PER_FRAME_PROCESSING_TIME_MS = 10;

    static void Configure(const PluginStartInfo& startInfo);
    void OnNativeSyncRequested(const void* buffer);

    // Declared ahead of the managers: members are initialized in this order, and the queue and the
    // auth bindings are passed by reference to managers' constructors.
    IAsyncTaskQueue& m_taskQueue;
    AuthBindings m_authBindings;
    Quarnix::ActionManager m_actionManager{m_taskQueue};
    Quarnix::AuthManager m_authManager{m_taskQueue, m_authBindings};
    Quarnix::DeviceManager m_deviceManager;
    Quarnix::RpcManager m_rpcManager;
    Quarnix::SettingsManager m_settingsManager{m_taskQueue};
    std::unique_ptr<Quarnix::GameEntityManager> m_gameEntityManager;
    // The host's callback, or PluginBindings::Sync when the start info gives none; cleared by
    // Destroy.
    Callback<> m_onPlatformSyncRequested;
};

} // namespace Veltrix::Quarnix
