/*
 * Names the scenes, the tags that group them and the stages a scene passes through.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Tavro {

enum class SceneID : int32_t {
    None = 0,
    Authentication = 1,
    Map = 2,
    Combat = 3,
    ModelViewerStandard = 4,
    ModelViewerAR = 5,
    Social = 6,
    GeodeInteraction = 7,
    CombatAnimationPreview = 8,
    CombinerAR = 9,
    Raid = 10,
    ModelViewerMenu = 11,
    FTUEIntro = 12,
    FTUEMap = 13,
    AldricAR = 14,
    Raid2 = 15,
    ARMoment = 16,
    CombatSiege = 17,
};

// Each tag is its own bit, so a scene can carry several: Raid and Combat together are 6.
enum class SceneTag : int32_t { Debug = 1, Raid = 2, Combat = 4 };

constexpr bool IsFlags(SceneTag)
{
    return true;
}

enum class SceneState : int32_t { None, Loading, Intro, Active, Outro };

} // namespace Tavro
