#pragma once

#include "platform/plugin/Quarnix.h"

#include <memory>

namespace Veltrix::Quarnix {

struct PluginStartInfo;

namespace QuarnixPluginInitializer {

/// Starts the plugin on a lasting scene object, or gives the one that runs there already.
std::shared_ptr<IQuarnixPlugin> Initialize(const PluginStartInfo* startInfo);

} // namespace QuarnixPluginInitializer

} // namespace Veltrix::Quarnix
