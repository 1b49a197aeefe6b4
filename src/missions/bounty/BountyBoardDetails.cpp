/*
 * Turns the server's board message into plain values and answers questions about them, and wraps
 * two server replies in the same way. The board's constructor builds the tiers, each around a
 * mission that may be absent, and the query methods work out their answer from those tiers and the
 * server's clock at each call. Equality and hash go by the title and the tiers alone; the hash
 * uses a part of what equality compares, so equal boards hash alike.
 */
#include "missions/bounty/BountyBoardDetails.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "protocol/episode/EpisodeRpc.h"

#include <functional>

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos::Episode;
using State = Mission::MissionState;

// Zero and negative times become an empty optional, so 0 stands for "no bound" and 1 is the
// earliest value converted.
std::optional<DateTime> TimeOf(int64_t unixMs)
{
    return unixMs < 1 ? std::nullopt : std::optional(TimeUtility::ServerUnixTimeToUTC(unixMs));
}

// The order of the hashes matters: from seed 1, adding 2 then 3 gives 1026, while 3 then 2 gives
// 1056. Overflow wraps, as size_t is unsigned.
size_t Combine(size_t seed, size_t hash)
{
    return seed * 31 + hash;
}

} // namespace

BountyBoardDetails::TierInfo::TierInfo(const MissionBoardTierProto& proto)
    : Difficulty(proto.TierDifficulty)
    , MissionDetails(proto.Mission ? Tavro::MissionDetails(*proto.Mission) : Tavro::MissionDetails())
    , IconSize(proto.IconSize)
{
}

int32_t BountyBoardDetails::TierInfo::ObjectiveCount() const
{
    return MissionDisplay() ? int32_t(MissionDisplay()->SuccessProgressions.size()) : 0;
}

bool BountyBoardDetails::TierInfo::operator==(const TierInfo& other) const
{
    if (!Mission() || !other.Mission())
        return !Mission() && !other.Mission();
    const auto& a = *Mission();
    const auto& b = *other.Mission();
    return a.MissionId == b.MissionId && a.VersionNumber == b.VersionNumber && a.State == b.State
           && MissionDisplay() == other.MissionDisplay();
}

size_t BountyBoardDetails::TierInfo::Hash() const
{
    // The id is enough, because tiers that compare equal share it and two without a mission both
    // give 0. A new state or progress leaves the hash alone and shows in operator== only.
    return std::hash<int64_t>{}(MissionId());
}

BountyBoardDetails::BountyBoardDetails(const MissionBoardProto& proto)
    : Title(proto.IdMissionBoardTitle)
    , Subtitle(proto.IdMissionBoardSubtitle)
    , Description(proto.IdMissionBoardDescription)
    , StartTime(TimeOf(proto.StartTimeMs))
    , EndTime(TimeOf(proto.EndTimeMs))
    , FinalTier(proto.FinalTier ? std::optional(TierInfo(*proto.FinalTier)) : std::nullopt)
    , SplashImage(proto.SplashImageAsset ? BundledSpriteInfo(*proto.SplashImageAsset) : BundledSpriteInfo())
    , PreviewImage(proto.EpisodeIconAsset ? BundledSpriteInfo(*proto.EpisodeIconAsset) : BundledSpriteInfo())
{
    Tiers.reserve(proto.Tiers.size());
    for (const auto& tier : proto.Tiers)
        Tiers.emplace_back(tier);
}

bool BountyBoardDetails::IsActive() const
{
    // The start is inclusive and the end exclusive: with bounds 100 and 200 the board runs at 100
    // and no longer at 200. A missing bound leaves that side open.
    const DateTime now = ServerTime::UTCNow();
    if (StartTime && now < *StartTime)
        return false;
    return !EndTime || now < *EndTime;
}

int32_t BountyBoardDetails::CompletedTierCount() const
{
    // Turned-in tiers stay in the count, so it does not drop when one is handed in: Success,
    // Turned_In and Unset give 2.
    return int32_t(std::ranges::count_if(Tiers, [](const TierInfo& tier) {
        return tier.State() == State::Success || tier.State() == State::Turned_In;
    }));
}

bool BountyBoardDetails::HasAnyCompletedTier() const
{
    return std::ranges::any_of(Tiers, [](const TierInfo& tier) { return tier.State() == State::Success; });
}

bool BountyBoardDetails::operator==(const BountyBoardDetails& other) const
{
    return Title == other.Title && Tiers == other.Tiers;
}

size_t BountyBoardDetails::Hash() const
{
    // Folds the tiers in their order, to match the ordered comparison in operator==.
    size_t hash = std::hash<std::string>{}(Title);
    for (const TierInfo& tier : Tiers)
        hash = Combine(hash, tier.Hash());
    return hash;
}

bool BountyBoardDetails::AreEqual(const BountyBoardDetails* a, const BountyBoardDetails* b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

// The board pointer is set whatever the status, so callers tell failure by DidSucceed() and not by
// a null board.
GetBountyBoardResult::GetBountyBoardResult(const GetMissionBoardOutProto& reply)
    : Status(reply.Status)
    , BountyBoard(std::make_shared<BountyBoardDetails>(reply.MissionBoard.OrDefault()))
    , IsFeaturedBlockedForPlayer(reply.FeatureBlockedForPlayer)
{
}

bool GetBountyBoardResult::DidSucceed() const
{
    return Status == GetMissionBoardOutProto::Types::Status::SUCCESS;
}

CollectExpiredBountyBoardRewardResult::CollectExpiredBountyBoardRewardResult(
    const CollectExpiredMissionBoardRewardsOutProto& reply)
    : Status(reply.Status)
    , Rewards(RewardsOf(reply.Loot.OrDefault()))
{
}

bool CollectExpiredBountyBoardRewardResult::DidSucceed() const
{
    return Status == CollectExpiredMissionBoardRewardsOutProto::Types::Status::SUCCESS;
}

} // namespace Tavro
