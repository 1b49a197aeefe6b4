#pragma once

#include <cstdint>

namespace Tavro {

/// How far the player has come in a region.
enum class RegionState : int32_t { None = 0, Covered = 1, Visited = 2, Revealed = 3, Claimed = 4 };

} // namespace Tavro
