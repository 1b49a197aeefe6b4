#pragma once

#include "platform/plugin/LogApi.h"
#include "platform/plugin/entities/IGameEntityManager.h"

namespace Veltrix::Quarnix {

struct PluginStartInfo {
    Quarnix::LogHandler LogHandler;
    LogLevel DefaultLogLevel = LogLevel::Off;
    std::string ProductName;
    std::string ProductVersion;
    Quarnix::GameEntityParser GameEntityParser;
    /// Without one, a sync that the native plugin asks for is done at once.
    Callback<> OnPlatformSyncRequested;
    bool DeferLocationPermissionRequest = false;
};

} // namespace Veltrix::Quarnix
