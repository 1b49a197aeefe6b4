#pragma once

#include "protocol/Protos.h"
#include "protocol/player/PlayerProgression.h"

namespace Tavro {

/// The XP accelerator that the player has applied; all zero for none.
struct XpAcceleratorBoost {
    static XpAcceleratorBoost From(const Protos::Player::XpBoostProto& proto)
    {
        return {proto.Capacity,     proto.ActivationMs,       proto.CompletionMs, proto.RemainingXp,
                proto.XpMultiplier, proto.SocialXpMultiplier, proto.XpBoostType};
    }

    int32_t Capacity = 0; ///< The bonus XP that it grants in all.
    int64_t ActivationMs = 0;
    int64_t CompletionMs = 0;
    int32_t RemainingXp = 0;
    float XpMultiplier = 0;
    float SocialXpMultiplier = 0;
    Protos::Player::XpBoostType XpBoostType{};
};

} // namespace Tavro
