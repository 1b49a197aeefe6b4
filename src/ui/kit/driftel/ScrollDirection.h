#pragma once

#include "engine/base/Namespaces.h"

namespace Nerin {

enum class ScrollDirection { Vertical, Horizontal };
/// At the ends a list wraps round, stretches and springs back, or stops.
enum class ScrollMovementType { Unrestricted, Elastic, Clamped };
enum class ScrollMovementDirection { Left, Right, Up, Down };

} // namespace Nerin
