#pragma once

#include <cstdint>

namespace Tavro {

/// The small set of named pictures that modals and settings show.
enum class UIIconType : int32_t {
    None,
    VolumeMute,
    VolumeLow,
    VolumeMid,
    VolumeHigh,
    BackgroundCellBlue,
    BackgroundCellGold,
    PacewellModal_1,
    PacewellModal_2,
    Energy,
};

} // namespace Tavro
