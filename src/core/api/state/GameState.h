#pragma once

#include "engine/base/Enum.h"

namespace Tavro {

/// The client's modes. It is in one at a time; they are bits so that content can name sets of them.
enum class GameState : int32_t {
    None = 0,
    Authentication = 1,
    Map = 2,
    Combat = 4,
    GeodeInteraction = 8,
    DownloadingBaseAssets = 16,
    CombatAnimationDebug = 32,
    CombinerAR = 64,
    Raid = 128,
    FTUEIntro = 256,
    FTUEMap = 512,
    AldricAR = 1024,
    DownloadingFTUEAssets = 2048,
    ARMoment = 4096,
};

constexpr bool IsFlags(GameState)
{
    return true;
}

} // namespace Tavro
