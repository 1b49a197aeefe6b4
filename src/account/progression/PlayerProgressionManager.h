#pragma once

#include "account/progression/IPlayerProgressionManager.h"
#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"
#include "signals/InventorySignals.h"

namespace Tavro {

class ICharacterLoadoutGameMasterTemplates;
class IProgressionService;
struct CharacterLoadoutTemplate;

/// Keeps the level and XP of every track as the inventory reports them, and judges them by the level tables.
class PlayerProgressionManager final : public IPlayerProgressionManager,
                                       public ISignalListener<PlayerProgressionDidUpdateSignal>,
                                       public ISignalListener<PlayerProgressionDidUpdateSignalV2> {
public:
    using Track = Protos::Player::PlayerProgressionTrackType;

    static void Describe(TypeBuilder<PlayerProgressionManager>& type);

    std::optional<PlayerProgressionInfo> TryGetProgressionInfo(Track trackType) const override;
    std::optional<PlayerProgressionInfo> TryGetProgressionInfo(Protos::Common::Character character) const override;
    bool CanLevelUp(Track trackType) const override;
    bool CanLevelUp(Protos::Common::Character character) const override;
    bool IsPlayerTrack(Track trackType) const override;
    int32_t GetCurrentLevel(Protos::Common::Character character) const override;
    std::optional<int32_t> TryGetMaxRank(Protos::Common::Character character) const override;
    std::optional<int32_t> TryGetCurrentlySupportedRank(Protos::Common::Character character) const override;
    std::optional<int32_t> TryGetNextRankUpgradeLevel(Protos::Common::Character character) const override;
    std::optional<float> TryGetPreciseRank(Protos::Common::Character character) const override;
    std::optional<int32_t> TryGetAcquiredUpgradePointsForLevel(Track trackType, int32_t level) const override;
    std::optional<int32_t> TryGetRequiredUpgradePointsForLevel(Track trackType, int32_t level) const override;
    void LevelUpTrack(Track trackType, Callback<void(const LevelUpTrackResult&)> callback) override;
    void LevelUpPlayer(Callback<void(const LevelUpResult&)> callback) override { LevelUp(true, std::move(callback)); }
    void LevelUpAll(Callback<void(const LevelUpResult&)> callback) override { LevelUp(false, std::move(callback)); }

    /// The player's own track.
    void OnSignalFired(const PlayerProgressionDidUpdateSignal& signal) override;
    /// The robots' tracks.
    void OnSignalFired(const PlayerProgressionDidUpdateSignalV2& signal) override;

private:
    struct Record {
        int32_t Level = 0;
        int64_t XP = 0;
    };

    void LevelUp(bool onlyPlayerTracks, Callback<void(const LevelUpResult&)> callback);
    /// The robot's loadout template, for a robot with progression.
    const CharacterLoadoutTemplate* TryGetRankedTemplate(Protos::Common::Character character) const;

    OrderedMap<Track, Record> m_records;
    Ref<IPlayerGameMasterTemplates> m_playerGameMasterTemplates;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<IProgressionService> m_progressionService;
};

} // namespace Tavro
