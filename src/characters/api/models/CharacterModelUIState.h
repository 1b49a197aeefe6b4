#pragma once

#include <cstdint>

namespace Tavro {

/// Which screen shows a robot, and so which of its animations plays there.
enum class CharacterModelUIState : int32_t {
    None,
    PreCombat,
    Details,
    Emote,
    Profile,
    Loadout,
    LevelUp,
    Unlock,
    LevelUpActivate,
};

} // namespace Tavro
