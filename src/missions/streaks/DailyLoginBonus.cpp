/*
 * Copies a login bonus reply into plain data, converting its loot to rewards and leaving the
 * defaults in place for optional parts that are not set.
 */
#include "missions/streaks/DailyLoginBonus.h"

#include "missions/api/Mission.h"
#include "protocol/bonus/BonusRpc.h"

namespace Tavro {

StreakBonusDisplayDetails::StreakBonusDisplayDetails(
    const Corvane::SharedProtos::Bonus::StreakBonusDisplayDetailsProto& proto)
    : DisplayTitle(proto.DisplayTitle)
    , RewardDisplayText(proto.RewardDisplayText)
{
}

DailyLoginBonus::DailyLoginBonus(const Corvane::SharedProtos::Bonus::GetDailyLoginBonusOutProto& reply)
    : DailyLoginBonusStatus(reply.Status)
    , Status(reply.Status)
    , DailyPassStatus(reply.DailyPassStatus)
{
    if (reply.Loot)
        Rewards = RewardsOf(*reply.Loot);
    // The type needs its Tavro:: prefix because the member of the same name hides it inside this
    // class.
    if (reply.RewardDisplayDetails)
        StreakBonusDisplayDetails = Tavro::StreakBonusDisplayDetails(*reply.RewardDisplayDetails);
}

} // namespace Tavro
