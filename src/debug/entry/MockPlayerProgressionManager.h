#pragma once

#include "account/api/progression/IPlayerProgressionManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

/// Progression for scenes without a server: every track that the templates know stands at level 10 with 999
/// points, every robot at rank 4 of 5, and every level-up succeeds at once.
class MockPlayerProgressionManager final : public IPlayerProgressionManager {
public:
    static void Describe(TypeBuilder<MockPlayerProgressionManager>& type);

    static constexpr int32_t LEVEL = 10;
    static constexpr int64_t POINTS = 999;

    std::optional<PlayerProgressionInfo>
    TryGetProgressionInfo(Protos::Player::PlayerProgressionTrackType trackType) const override;
    std::optional<PlayerProgressionInfo> TryGetProgressionInfo(Protos::Common::Character character) const override;
    bool CanLevelUp(Protos::Player::PlayerProgressionTrackType) const override { return true; }
    bool CanLevelUp(Protos::Common::Character) const override { return true; }
    /// The templates have the track and mark it as the player's own.
    bool IsPlayerTrack(Protos::Player::PlayerProgressionTrackType trackType) const override;

    int32_t GetCurrentLevel(Protos::Common::Character character) const override;
    std::optional<int32_t> TryGetMaxRank(Protos::Common::Character) const override { return 5; }
    std::optional<int32_t> TryGetCurrentlySupportedRank(Protos::Common::Character) const override { return 4; }
    std::optional<int32_t> TryGetNextRankUpgradeLevel(Protos::Common::Character) const override { return 5; }
    bool TryGetPreciseRank(Protos::Common::Character, float& rank) const override
    {
        rank = 4.5f;
        return true;
    }
    std::optional<int32_t> TryGetAcquiredUpgradePointsForLevel(Protos::Player::PlayerProgressionTrackType,
                                                               int32_t) const override
    {
        return std::nullopt;
    }
    std::optional<int32_t> TryGetRequiredUpgradePointsForLevel(Protos::Player::PlayerProgressionTrackType,
                                                               int32_t) const override
    {
        return std::nullopt;
    }
    void LevelUpTrack(Protos::Player::PlayerProgressionTrackType trackType,
                      Callback<void(const LevelUpTrackResult&)> callback) override;
    /// An empty result at once: there is no server to grant anything.
    void LevelUpPlayer(Callback<void(const LevelUpResult&)> callback) override;
    void LevelUpAll(Callback<void(const LevelUpResult&)> callback) override;

private:
    Ref<IPlayerGameMasterTemplates> m_playerTemplates;
};

} // namespace Tavro
