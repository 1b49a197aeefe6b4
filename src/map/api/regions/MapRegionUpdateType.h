#pragma once

#include <cstdint>

namespace Tavro {

/// What became of a map region in an update from the server.
enum class MapRegionUpdateType : int32_t { None, Added, Updated, Removed };

} // namespace Tavro
