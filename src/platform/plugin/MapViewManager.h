#pragma once

#include <cstdint>

namespace Veltrix::Quarnix {

/// Names the native plugin's view ids. The views themselves belong to the map module.
struct MapViewManager {
    static constexpr int32_t MAIN_VIEW_ID = 0;
    static constexpr int32_t INVALID_VIEW_ID = -1;
};

} // namespace Veltrix::Quarnix
