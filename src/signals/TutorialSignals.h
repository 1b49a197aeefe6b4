#pragma once

#include "engine/base/Namespaces.h"

// Signals about the tutorial.

namespace Tavro {

struct ForceClosePositionalUISignal {};
struct TutorialThreadDidCompleteSignal {};

} // namespace Tavro
