#pragma once

#include "engine/object/Ref.h"
#include "platform/plugin/native/NativeRecords.h"

namespace Veltrix::Quarnix {

/// The running platform plugin. The game gets it from PluginSingleton or from the container.
class IQuarnixPlugin : public virtual Object {
public:
    virtual Ref<IAuthManager> AuthManager() = 0;
    virtual Ref<IDeviceManager> DeviceManager() = 0;
    /// Empty when the plugin was started without an entity parser.
    virtual Ref<IGameEntityManager> GameEntityManager() = 0;
    virtual Ref<ISettingsManager> SettingsManager() = 0;
    virtual Ref<IRpcManager> RpcManager() = 0;
    virtual Ref<IActionManager> ActionManager() = 0;
    virtual Quarnix::PluginState PluginState() const = 0;
    /// Starts the native debug log server.
    virtual void StartMurrel(uint16_t port) = 0;
};

} // namespace Veltrix::Quarnix
