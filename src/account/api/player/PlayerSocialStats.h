#pragma once

#include "protocol/Protos.h"
#include "protocol/common/CorvaneInventoryFwd.h"
#include "protocol/social/ClientSocialFwd.h"

#include <cstdint>

namespace Tavro {

/// A player's lifetime counters, as they show on profiles.
struct PlayerSocialStats {
    struct ExplorationStats {
        int32_t TotalTimesClaimed = 0;
        int32_t TotalTimesVisited = 0;
        int32_t TotalUniqueRegionsClaimed = 0;
        int32_t TotalTimesRevealed = 0;
    };
    struct CombatStats {
        int32_t Wins = 0;
        int32_t Losses = 0;
    };
    struct TinkrelStats {
        int32_t TotalCollected = 0;
    };
    struct SocialStats {
        int32_t GiftsSent = 0;
    };

    PlayerSocialStats() = default;
    /// The player's own, from the inventory.
    explicit PlayerSocialStats(const Protos::Common::PlayerStatsProto& proto);
    /// Another player's, from their public summary.
    explicit PlayerSocialStats(const Protos::Social::PlayerStatsSocialPublicSummaryProto& proto);

    ExplorationStats Exploration;
    CombatStats Combat;
    TinkrelStats Tinkrel;
    SocialStats Social;
};

} // namespace Tavro
