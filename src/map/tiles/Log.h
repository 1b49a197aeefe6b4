#pragma once

#include "engine/base/Namespaces.h"

#include <string_view>

/// The map module's channel "Maps" of the platform log. Safe on any thread.
namespace Veltrix::Platform::Maps::Logging::Log {

void Warning(std::string_view text);
void Error(std::string_view text);
void Fatal(std::string_view text);

} // namespace Veltrix::Platform::Maps::Logging::Log
