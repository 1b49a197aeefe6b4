#include "account/progression/PlayerProgressionManager.h"

#include "account/progression/IProgressionService.h"
#include "account/progression/LevelUpResult.h"
#include "account/progression/LevelUpTrackResult.h"
#include "characters/templates/CharacterLoadoutTemplate.h"
#include "characters/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void PlayerProgressionManager::Describe(TypeBuilder<PlayerProgressionManager>& type)
{
    type.Inject(&PlayerProgressionManager::m_playerGameMasterTemplates, Optional)
        .Inject(&PlayerProgressionManager::m_loadoutTemplates, Optional)
        .Inject(&PlayerProgressionManager::m_progressionService, Optional);
}

void PlayerProgressionManager::OnSignalFired(const PlayerProgressionDidUpdateSignal& signal)
{
    m_records[signal.Track] = {signal.CurrentLevel, signal.CurrentXP};
}

void PlayerProgressionManager::OnSignalFired(const PlayerProgressionDidUpdateSignalV2& signal)
{
    m_records[signal.TrackType] = {signal.Level, signal.XP};
}

std::optional<PlayerProgressionInfo> PlayerProgressionManager::TryGetProgressionInfo(Track trackType) const
{
    const Record* record = m_records.TryGet(trackType);
    const PlayerProgressionData* data =
        m_playerGameMasterTemplates ? m_playerGameMasterTemplates->TryGetProgressionData(trackType) : nullptr;
    if (!record || !data)
        return std::nullopt;
    return PlayerProgressionInfo{*data, record->XP, record->Level};
}

std::optional<PlayerProgressionInfo>
PlayerProgressionManager::TryGetProgressionInfo(Protos::Common::Character character) const
{
    const PlayerProgressionData* data = m_playerGameMasterTemplates
                                            ? m_playerGameMasterTemplates->TryGetProgressionDataForCharacter(character)
                                            : nullptr;
    return data ? TryGetProgressionInfo(data->TrackType) : std::nullopt;
}

bool PlayerProgressionManager::CanLevelUp(Track trackType) const
{
    const auto info = TryGetProgressionInfo(trackType);
    return info && info->CanLevelUp();
}

bool PlayerProgressionManager::CanLevelUp(Protos::Common::Character character) const
{
    const auto info = TryGetProgressionInfo(character);
    return info && info->CanLevelUp();
}

bool PlayerProgressionManager::IsPlayerTrack(Track trackType) const
{
    const PlayerProgressionData* data =
        m_playerGameMasterTemplates ? m_playerGameMasterTemplates->TryGetProgressionData(trackType) : nullptr;
    return data && data->IsPlayer;
}

int32_t PlayerProgressionManager::GetCurrentLevel(Protos::Common::Character character) const
{
    const auto info = TryGetProgressionInfo(character);
    return info ? info->CurrentLevel : 0;
}

const CharacterLoadoutTemplate*
PlayerProgressionManager::TryGetRankedTemplate(Protos::Common::Character character) const
{
    if (!m_loadoutTemplates || !TryGetProgressionInfo(character))
        return nullptr;
    return m_loadoutTemplates->TryGetLoadout(character);
}

std::optional<int32_t> PlayerProgressionManager::TryGetMaxRank(Protos::Common::Character character) const
{
    const CharacterLoadoutTemplate* loadout = TryGetRankedTemplate(character);
    return loadout ? std::optional(loadout->GetMaxRank()) : std::nullopt;
}

std::optional<int32_t> PlayerProgressionManager::TryGetCurrentlySupportedRank(Protos::Common::Character character) const
{
    const CharacterLoadoutTemplate* loadout = TryGetRankedTemplate(character);
    return loadout ? std::optional(loadout->GetMaxSupportedRank(GetCurrentLevel(character))) : std::nullopt;
}

std::optional<int32_t> PlayerProgressionManager::TryGetNextRankUpgradeLevel(Protos::Common::Character character) const
{
    const CharacterLoadoutTemplate* loadout = TryGetRankedTemplate(character);
    if (!loadout)
        return std::nullopt;
    const int32_t level = GetCurrentLevel(character);
    const int32_t next = loadout->GetNextRankUnlockLevel(level);
    return next > level ? std::optional(next) : std::nullopt;
}

std::optional<float> PlayerProgressionManager::TryGetPreciseRank(Protos::Common::Character character) const
{
    const CharacterLoadoutTemplate* loadout = TryGetRankedTemplate(character);
    if (!loadout)
        return std::nullopt;
    const int32_t level = GetCurrentLevel(character);
    const int32_t supported = loadout->GetMaxSupportedRank(level);
    if (supported >= loadout->GetMaxRank())
        return float(loadout->GetMaxRank());
    const int32_t previous = loadout->GetPreviousUnlockRankLevel(level);
    const int32_t next = loadout->GetNextRankUnlockLevel(level);
    // Two ranks that unlock at one level leave no way between them.
    if (next <= previous)
        return float(supported);
    return float(supported) + float(level - previous) / float(next - previous);
}

std::optional<int32_t> PlayerProgressionManager::TryGetAcquiredUpgradePointsForLevel(Track trackType,
                                                                                     int32_t level) const
{
    const PlayerProgressionData* data =
        m_playerGameMasterTemplates ? m_playerGameMasterTemplates->TryGetProgressionData(trackType) : nullptr;
    if (!data || level < 1 || level > std::ssize(data->Levels))
        return std::nullopt;
    return data->Levels[size_t(level - 1)].UpgradePointsAcquired;
}

std::optional<int32_t> PlayerProgressionManager::TryGetRequiredUpgradePointsForLevel(Track trackType,
                                                                                     int32_t level) const
{
    const PlayerProgressionData* data =
        m_playerGameMasterTemplates ? m_playerGameMasterTemplates->TryGetProgressionData(trackType) : nullptr;
    if (!data || level < 1 || level > std::ssize(data->Levels) || level > std::ssize(data->RequiredXPs))
        return std::nullopt;
    return static_cast<int32_t>(data->RequiredXPs[size_t(level - 1)]);
}

void PlayerProgressionManager::LevelUp(bool onlyPlayerTracks, Callback<void(const LevelUpResult&)> callback)
{
    // Without a connection there is nothing to ask, as with a request that never comes back.
    if (m_progressionService)
        m_progressionService->LevelUp(onlyPlayerTracks, std::move(callback));
}

void PlayerProgressionManager::LevelUpTrack(Track trackType, Callback<void(const LevelUpTrackResult&)> callback)
{
    if (!m_progressionService) {
        if (callback)
            callback(LevelUpTrackResult(LevelUpTrackResult::Status::ERROR_INVALID_TRACK));
        return;
    }
    m_progressionService->LevelUpTrack(trackType, std::move(callback));
}

} // namespace Tavro
