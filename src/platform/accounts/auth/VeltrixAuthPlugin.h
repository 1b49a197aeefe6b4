#pragma once

#include "platform/accounts/util/LogApi.h"

/// The set-up of the authentication module.
namespace Veltrix::Platform::Auth::VeltrixAuthPlugin {

struct InitContext {
    LogApi::Handler LogHandler;
    LogApi::Level DefaultLogLevel = LogApi::Level::Info;
    std::string DesktopRcPath; ///< The file of a developer's Google credentials.
};

void Initialize(const InitContext& context);
const std::string& DesktopRcPath();

} // namespace Veltrix::Platform::Auth::VeltrixAuthPlugin
