/*
 * Copies two counters out of a statistics message; when the social or Tinkrel part is missing, its
 * count comes from a default message.
 */
#pragma once

#include "protocol/common/CorvaneInventory.h"

namespace Tavro {

/// The player's social statistics.
struct PlayerSocialStats {
    explicit PlayerSocialStats(const Corvane::SharedProtos::Common::PlayerStatsProto& proto)
        : GiftsSent(proto.SocialStats.OrDefault().GiftsSent)
        , TinkrelsCollected(proto.TinkrelStats.OrDefault().TotalCollected)
    {
    }

    int32_t GiftsSent = 0;
    int32_t TinkrelsCollected = 0;
};

} // namespace Tavro
