/*
 * Builds what the screens show of a mission from the server's display messages, and decides when
 * two displays count as the same. Optional icons stay optional, while a missing reward becomes
 * empty loot. Rewards are converted only when asked for.
 */
#include "missions/api/MissionDisplay.h"

#include "inventory/api/rewards/Reward.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos::Mission;

// Copies the protocol's optional into a standard one, so an icon that was not sent stays distinct
// from a blank one.
template <class T>
std::optional<T> Kept(const Protocol::Optional<T>& field)
{
    return field ? std::optional<T>(*field) : std::nullopt;
}

/// Progress lists compare by their values alone: texts, ends, tiers and icons do not count.
bool SameProgress(const std::vector<MissionProgressionDisplay>& a, const std::vector<MissionProgressionDisplay>& b)
{
    // Compares by position and length: values 3, 5 equal 3, 5, but not 5, 3 or 3 alone. Progress
    // going from 3 of 5 to 3 of 10 still counts as the same.
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return x.CurrentValue == y.CurrentValue; });
}

} // namespace

MissionProgressionDisplay::MissionProgressionDisplay(const MissionProgressionDisplayProto& proto)
    : Description(proto.Description)
    , CurrentValue(proto.CurrentValue)
    , EndValue(proto.EndValue)
    , MissionRewardTiers(BuildEach<MissionRewardTier>(proto.RewardTiers))
    , Icon(Kept(proto.ProgressionIcon))
{
}

MissionListDisplay::MissionListDisplay(const MissionListDisplayProto& proto)
    : MissionId(proto.MissionId)
    , Title(proto.Title)
    , Icon(proto.Icon)
    , TimeLimitMs(proto.TimeLimit)
{
}

MissionDisplay::MissionDisplay(const MissionDisplayProto& proto)
    : MissionId(proto.MissionId)
    , Title(proto.Title)
    , Description(proto.Description)
    , SuccessProgressions(BuildEach<MissionProgressionDisplay>(proto.SuccessProgressions))
    , FailureProgressions(BuildEach<MissionProgressionDisplay>(proto.FailureProgressions))
    , RewardLoot(proto.Reward.OrDefault())
    , TimeLimit(proto.TimeLimit)
    , IsDismissable(proto.Dismissable)
    , IsCompleted(proto.Completed)
    , MissionIcon(Kept(proto.MissionIcon))
{
}

// Converts the loot anew on each call, one reward per item.
std::vector<Reward> MissionDisplay::Rewards() const
{
    return RewardsOf(RewardLoot);
}

// A new title, deadline, reward or icon alone leaves two displays equal, so don't use this to
// detect such changes. The defaulted comparison of MissionDetails uses this operator for its
// display, but also compares the mission's whole message.
bool MissionDisplay::operator==(const MissionDisplay& other) const
{
    return MissionId == other.MissionId && IsCompleted == other.IsCompleted
           && SameProgress(SuccessProgressions, other.SuccessProgressions)
           && SameProgress(FailureProgressions, other.FailureProgressions);
}

} // namespace Tavro
