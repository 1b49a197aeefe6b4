/*
 * Builds the client's mission records from the server's messages, from the mission down through
 * its progressions to their reward tiers. Everything is copied at construction, except that a tier
 * keeps its raw loot and converts it on request. RewardsOf is the one conversion from loot to
 * rewards, shared by tiers, missions and mission displays.
 */
#include "missions/api/Mission.h"

#include "inventory/api/rewards/Reward.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos::Mission;
using CooldownCase = MissionProgressionProto::ProgressionCooldownOneofCase;

} // namespace

std::vector<Reward> RewardsOf(const Corvane::SharedProtos::Common::LootProto& loot)
{
    std::vector<Reward> rewards;
    rewards.reserve(loot.LootItem.size());
    for (const auto& item : loot.LootItem)
        rewards.emplace_back(item);
    return rewards;
}

// A tier without a reward gets the default, empty loot, so Rewards needs no null check.
MissionRewardTier::MissionRewardTier(const MissionRewardTierProto& proto)
    : Available(proto.Available)
    , CollectedMs(proto.CollectedMs)
    , RequiredProgress(proto.RequiredProgress)
    , Loot(proto.Reward.OrDefault())
{
}

// Builds a new list on each call, so keep the result when reading it repeatedly.
std::vector<Reward> MissionRewardTier::Rewards() const
{
    return RewardsOf(Loot);
}

// HasTieredRewards reads the member MissionRewardTiers, not the message, so it must stay declared
// after that member.
MissionProgressionResult::MissionProgressionResult(const MissionProgressionProto& proto)
    : CurrentValue(proto.CurrentValue)
    , EndValue(proto.EndValue)
    , Conditions(proto.Conditions)
    , ResetConditions(proto.ResetConditions)
    , MissionRewardTiers(BuildEach<MissionRewardTier>(proto.RewardTiers))
    , HasTieredRewards(!MissionRewardTiers.empty())
    , NextUpdateMs(proto.NextUpdateMs)
{
    // At most one cooldown is set. With none, the type stays 0, the reset time 0 and TimeOfDay
    // empty.
    switch (proto.ProgressionCooldownCase()) {
    case CooldownCase::CooldownResetMs:
        ProgressionCooldownType = 7;
        CooldownResetMs = proto.CooldownResetMs();
        break;
    case CooldownCase::TimeOfDayCooldown:
        ProgressionCooldownType = 8;
        TimeOfDay.emplace(*proto.TimeOfDayCooldown());
        break;
    default:
        break;
    }
}

// Proto is moved from last, which is sound only because it is the last member declared; a member
// declared after it would read an emptied message. Copies of a mission share one constant reward
// list, and a reward present but without items gives an empty list, not null.
Mission::Mission(MissionProto proto)
    : MissionTemplateId(proto.MissionTemplateId)
    , VersionNumber(proto.VersionNumber)
    , MissionId(proto.MissionId)
    , State(static_cast<MissionState>(proto.State))
    , CreatedTimeMs(proto.CreatedTimeMs)
    , TurnInTimeMs(proto.TurnInTimeMs)
    , Required(proto.Required)
    , TimeLimitMs(proto.TimeLimitMs)
    , SuccessProgressions(BuildEach<MissionProgressionResult>(proto.SuccessProgressions))
    , FailureProgressions(BuildEach<MissionProgressionResult>(proto.FailureProgressions))
    , Reward(proto.Reward ? std::make_shared<const std::vector<Tavro::Reward>>(RewardsOf(*proto.Reward)) : nullptr)
    , TurnInCost(proto.TurnInCost ? std::optional(Tavro::Cost(*proto.TurnInCost)) : std::nullopt)
    , Category(proto.Category)
    , Proto(std::move(proto))
{
}

} // namespace Tavro
