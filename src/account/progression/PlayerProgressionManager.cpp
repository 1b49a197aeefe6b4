/*
 * Answers questions about levels, XP and ranks by joining two sources: the templates, which say
 * what a track requires, and the inventory records, which say where the player stands on it.
 * Questions about a character are first turned into questions about its track, and the rank
 * methods add the character's loadout template. Nothing is cached, so each answer reflects the
 * sources at the time of the call. Level-up requests are passed to the progression service and
 * change no state here.
 */
#include "account/progression/PlayerProgressionManager.h"

#include "account/api/progression/IProgressionService.h"
#include "account/api/progression/LevelUpTrackResult.h"
#include "account/progression/LevelUpResult.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"

namespace Tavro {

// All four dependencies are optional, so each can be null, and every method that uses one checks
// it first.
void PlayerProgressionManager::Describe(TypeBuilder<PlayerProgressionManager>& type)
{
    type.Inject(&PlayerProgressionManager::m_playerGameMasterTemplates, Optional)
        .Inject(&PlayerProgressionManager::m_loadoutTemplates, Optional)
        .Inject(&PlayerProgressionManager::m_progressionService, Optional)
        .Inject(&PlayerProgressionManager::m_inventory, Optional);
}

std::optional<PlayerProgressionInventoryRecord> PlayerProgressionManager::TryGetRecord(Track trackType) const
{
    return m_inventory ? m_inventory->TryGetProgressionRecord(trackType) : std::nullopt;
}

// A missing template gives none, but a missing record does not: the track is then reported at
// level 1 with 0 XP. Callers that must tell a new track from a recorded one cannot do so from this
// result.
std::optional<PlayerProgressionInfo> PlayerProgressionManager::TryGetProgressionInfo(Track trackType) const
{
    const PlayerProgressionData* data =
        m_playerGameMasterTemplates ? m_playerGameMasterTemplates->TryGetProgressionData(trackType) : nullptr;
    if (!data)
        return std::nullopt;
    // A track the server has not sent yet stands at its start.
    const PlayerProgressionInventoryRecord record =
        TryGetRecord(trackType).value_or(PlayerProgressionInventoryRecord{.XP = 0, .Level = 1, .Track = trackType});
    return PlayerProgressionInfo{*data, record.XP, record.Level};
}

std::optional<PlayerProgressionInfo>
PlayerProgressionManager::TryGetProgressionInfo(Protos::Common::Character character) const
{
    const PlayerProgressionData* data = m_playerGameMasterTemplates
                                            ? m_playerGameMasterTemplates->TryGetProgressionDataForCharacter(character)
                                            : nullptr;
    // The template only supplies the track type; the lookup by track then applies the same
    // defaults as for any other track.
    return data ? TryGetProgressionInfo(data->TrackType) : std::nullopt;
}

// Reads the record directly because TryGetProgressionInfo would fill in a default one. At level 4
// with 1000 XP and 1000 required for level 5 this is true; with 999 XP, or no level 5 in the
// table, it is false.
bool PlayerProgressionManager::CanLevelUp(Track trackType) const
{
    // Only a record the server has sent can be ready for its next level.
    const std::optional<PlayerProgressionInventoryRecord> record = TryGetRecord(trackType);
    const PlayerProgressionData* data =
        m_playerGameMasterTemplates ? m_playerGameMasterTemplates->TryGetProgressionData(trackType) : nullptr;
    return record && data && PlayerProgressionInfo{*data, record->XP, record->Level}.CanLevelUp();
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
    // 0 stands for a character without a track, while a track that has no record yet reports 1.
    return info ? info->CurrentLevel : 0;
}

// The common gate of the rank methods. Once it returns a loadout, the character is known to have
// progression info, so GetCurrentLevel gives a real level and not its 0 fallback.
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
    // Only a level above the current one counts as an upgrade still to come; anything else the
    // loadout returns becomes none.
    return next > level ? std::optional(next) : std::nullopt;
}

// Gives the rank with the progress towards the next one as its fraction. With rank 2 supported,
// unlock levels 10 and 15 around it and the character at level 12, the result is 2 + 2/5 = 2.4.
bool PlayerProgressionManager::TryGetPreciseRank(Protos::Common::Character character, float& rank) const
{
    rank = 0;
    const CharacterLoadoutTemplate* loadout = TryGetRankedTemplate(character);
    if (!loadout)
        return false;
    const int32_t level = GetCurrentLevel(character);
    const int32_t supported = loadout->GetMaxSupportedRank(level);
    // Tested before the fraction is worked out, because at the highest rank there is no next
    // unlock to measure against; the rank is then a whole number.
    if (supported == loadout->GetMaxRank()) {
        rank = float(loadout->GetMaxRank());
        return true;
    }
    const int32_t previous = loadout->GetPreviousUnlockRankLevel(level);
    const int32_t next = loadout->GetNextRankUnlockLevel(level);
    // At the table's end there is no way to a next rank.
    if (next == previous) {
        rank = float(level);
        return false;
    }
    // Both differences become floats before the division. Dividing them as integers would drop the
    // fraction and always leave the bare supported rank.
    rank = float(supported) + float(level - previous) / float(next - previous);
    return true;
}

std::optional<int32_t> PlayerProgressionManager::TryGetAcquiredUpgradePointsForLevel(Track trackType,
                                                                                     int32_t level) const
{
    const PlayerProgressionData* data =
        m_playerGameMasterTemplates ? m_playerGameMasterTemplates->TryGetProgressionData(trackType) : nullptr;
    // Levels count from 1 and the vector from 0, so level 3 reads index 2. Level 0, negative
    // levels and levels past the end give none.
    if (!data || level < 1 || level > std::ssize(data->Levels))
        return std::nullopt;
    return data->Levels[size_t(level - 1)].UpgradePointsAcquired;
}

std::optional<int32_t> PlayerProgressionManager::TryGetRequiredUpgradePointsForLevel(Track trackType,
                                                                                     int32_t level) const
{
    const PlayerProgressionData* data =
        m_playerGameMasterTemplates ? m_playerGameMasterTemplates->TryGetProgressionData(trackType) : nullptr;
    // The number is read from RequiredXPs, so the level has to lie within that table as well as
    // within Levels; the two are separate vectors and checking one does not bound the other.
    if (!data || level < 1 || level > std::ssize(data->Levels) || level > std::ssize(data->RequiredXPs))
        return std::nullopt;
    return static_cast<int32_t>(data->RequiredXPs[size_t(level - 1)]);
}

// With no service the callback is dropped without being called, so a caller must not count on an
// answer. LevelUpTrack differs and reports an error in that case.
void PlayerProgressionManager::LevelUp(bool onlyPlayerTracks, Callback<void(const LevelUpResult&)> callback)
{
    // Without a connection there is nothing to ask, as with a request that never comes back.
    if (m_progressionService)
        m_progressionService->LevelUp(onlyPlayerTracks, std::move(callback));
}

void PlayerProgressionManager::LevelUpTrack(Track trackType, Callback<void(const LevelUpTrackResult&)> callback)
{
    if (!m_progressionService) {
        // This answer arrives before LevelUpTrack returns, so the caller must be ready for its
        // callback by the time it makes the call. An empty callback is skipped.
        if (callback)
            callback(LevelUpTrackResult(LevelUpTrackResult::Status::ERROR_INVALID_TRACK));
        return;
    }
    m_progressionService->LevelUpTrack(trackType, std::move(callback));
}

} // namespace Tavro
