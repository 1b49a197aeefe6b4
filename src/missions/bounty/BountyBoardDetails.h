#pragma once

#include "assets/api/archives/BundledSpriteInfo.h"
#include "engine/base/DateTime.h"
#include "inventory/api/rewards/Reward.h"
#include "missions/api/MissionDetails.h"
#include "protocol/episode/Episode.h"
#include "protocol/episode/EpisodeRpcFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavro {

/// A timed board of tiered missions that the server publishes. Built once from the server's board and never changed.
class BountyBoardDetails {
public:
    /// One tier of the board: a mission with its difficulty marks and icon size.
    struct TierInfo {
        TierInfo() = default;
        explicit TierInfo(const Corvane::SharedProtos::Episode::MissionBoardTierProto& proto);

        const std::optional<Tavro::Mission>& Mission() const { return MissionDetails.Mission; }
        const std::optional<Tavro::MissionDisplay>& MissionDisplay() const { return MissionDetails.MissionDisplay; }
        int64_t MissionId() const { return Mission() ? Mission()->MissionId : 0; }
        Mission::MissionState State() const { return Mission() ? Mission()->State : Mission::MissionState::Unset; }
        int32_t ObjectiveCount() const;

        /// Equal when neither has a mission, or both show one mission at the same version, state and progress.
        bool operator==(const TierInfo& other) const;
        size_t Hash() const;

        int32_t Difficulty = 0;
        Tavro::MissionDetails MissionDetails;
        Corvane::SharedProtos::Episode::MissionBoardTierIconSize IconSize{};
    };

    BountyBoardDetails() = default;
    explicit BountyBoardDetails(const Corvane::SharedProtos::Episode::MissionBoardProto& proto);

    /// Whether the board runs now by the server's clock.
    bool IsActive() const;
    int32_t CompletedTierCount() const;
    /// A turned-in tier does not count.
    bool HasAnyCompletedTier() const;

    /// Equal when the title and the tiers, in order, are; texts, times, the final tier and images take no part.
    bool operator==(const BountyBoardDetails& other) const;
    size_t Hash() const;

    /// Equal when both are absent, or both present and equal.
    static bool AreEqual(const BountyBoardDetails* a, const BountyBoardDetails* b);

    std::string Title;       ///< A text id.
    std::string Subtitle;    ///< A text id.
    std::string Description; ///< A text id.
    std::optional<DateTime> StartTime;
    std::optional<DateTime> EndTime;
    std::vector<TierInfo> Tiers;
    std::optional<TierInfo> FinalTier;
    BundledSpriteInfo SplashImage;
    BundledSpriteInfo PreviewImage;
};

using BountyBoardTierInfo = BountyBoardDetails::TierInfo;

/// A tier of the board that was just completed.
struct BountyBoardTierDidCompleteSignal {
    BountyBoardDetails::TierInfo Tier;
};

/// The server's answer to asking for the board.
struct GetBountyBoardResult {
    explicit GetBountyBoardResult(const Corvane::SharedProtos::Episode::GetMissionBoardOutProto& reply);
    bool DidSucceed() const;

    Corvane::SharedProtos::Episode::GetMissionBoardOutProto_Status Status{};
    std::shared_ptr<BountyBoardDetails> BountyBoard;
    bool IsFeaturedBlockedForPlayer = false;
};

/// The server's answer to collecting what boards that have ended left to collect.
struct CollectExpiredBountyBoardRewardResult {
    explicit CollectExpiredBountyBoardRewardResult(
        const Corvane::SharedProtos::Episode::CollectExpiredMissionBoardRewardsOutProto& reply);
    bool DidSucceed() const;

    Corvane::SharedProtos::Episode::CollectExpiredMissionBoardRewardsOutProto_Status Status{};
    std::vector<Reward> Rewards;
};

} // namespace Tavro
