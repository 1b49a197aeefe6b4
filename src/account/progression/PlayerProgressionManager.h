/*
 * Declares the progression manager that answers level, rank and XP questions per track or per
 * robot and takes level-up requests. No level or XP is kept in a field here: the members are
 * references to the templates, the inventory and the progression service. Most questions can go
 * unanswered, so their results are optionals that a caller must test. The two bulk level-ups share
 * one private method and differ only in its flag.
 */
#pragma once

#include "account/api/progression/IPlayerProgressionManager.h"
#include "account/api/progression/PlayerProgressionInventoryRecord.h"
#include "engine/object/Ref.h"

namespace Tavro {

// These types appear here only behind a Ref or a pointer, so a declaration is enough. Code that
// calls through them must include their headers.
class ICharacterLoadoutGameMasterTemplates;
class IInventory;
class IProgressionService;
struct CharacterLoadoutTemplate;

/// Judges the level and XP of every track, as the inventory holds them at the moment of the call, by the level tables.
class PlayerProgressionManager final : public IPlayerProgressionManager {
public:
    using Track = Protos::Player::PlayerProgressionTrackType;

    static void Describe(TypeBuilder<PlayerProgressionManager>& type);

    // An empty result is an ordinary outcome to be handled: XpBoostBar, for one, then skips its
    // fill and finishes at once.
    std::optional<PlayerProgressionInfo> TryGetProgressionInfo(Track trackType) const override;
    std::optional<PlayerProgressionInfo> TryGetProgressionInfo(Protos::Common::Character character) const override;
    bool CanLevelUp(Track trackType) const override;
    bool CanLevelUp(Protos::Common::Character character) const override;
    bool IsPlayerTrack(Track trackType) const override;
    int32_t GetCurrentLevel(Protos::Common::Character character) const override;
    std::optional<int32_t> TryGetMaxRank(Protos::Common::Character character) const override;
    std::optional<int32_t> TryGetCurrentlySupportedRank(Protos::Common::Character character) const override;
    std::optional<int32_t> TryGetNextRankUpgradeLevel(Protos::Common::Character character) const override;
    // Unlike its neighbours it answers through a reference, so test the returned bool before using
    // rank.
    bool TryGetPreciseRank(Protos::Common::Character character, float& rank) const override;
    std::optional<int32_t> TryGetAcquiredUpgradePointsForLevel(Track trackType, int32_t level) const override;
    std::optional<int32_t> TryGetRequiredUpgradePointsForLevel(Track trackType, int32_t level) const override;
    void LevelUpTrack(Track trackType, Callback<void(const LevelUpTrackResult&)> callback) override;
    void LevelUpPlayer(Callback<void(const LevelUpResult&)> callback) override { LevelUp(true, std::move(callback)); }
    void LevelUpAll(Callback<void(const LevelUpResult&)> callback) override { LevelUp(false, std::move(callback)); }

private:
    // True limits the request to player tracks, false covers the robots' tracks too.
    void LevelUp(bool onlyPlayerTracks, Callback<void(const LevelUpResult&)> callback);
    /// The robot's loadout template, for a robot with progression.
    const CharacterLoadoutTemplate* TryGetRankedTemplate(Protos::Common::Character character) const;

    /// The inventory's record of the track, none until the server has sent it.
    std::optional<PlayerProgressionInventoryRecord> TryGetRecord(Track trackType) const;

    Ref<IPlayerGameMasterTemplates> m_playerGameMasterTemplates;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<IInventory> m_inventory;
    Ref<IProgressionService> m_progressionService;
};

} // namespace Tavro
