#pragma once

#include <cstdint>

namespace Tavro {

/// The physics layers of the two sides of a fight, so that a projectile of one side hits only the other.
struct CombatantLayer {
    static constexpr int32_t PLAYER_LAYER = 23;
    static constexpr int32_t NPC_LAYER = 24;

    static constexpr int32_t GetLayer(bool isNPC) { return isNPC ? NPC_LAYER : PLAYER_LAYER; }
    static constexpr int32_t GetOpponentLayer(bool isNPC) { return GetLayer(!isNPC); }
    static constexpr int32_t GetLayerMask(bool isNPC) { return int32_t(1u << GetLayer(isNPC)); }
    static constexpr int32_t GetOpponentLayerMask(bool isNPC) { return GetLayerMask(!isNPC); }
};

} // namespace Tavro
