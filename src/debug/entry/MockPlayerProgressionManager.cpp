/*
 * Answers progression queries with fixed numbers, using the player templates only to decide which
 * tracks and robots exist. Queries by robot are translated into queries by track, so both kinds
 * give the same level and points. Nothing is stored, so a successful level-up changes no later
 * answer.
 */
#include "debug/entry/MockPlayerProgressionManager.h"

#include "account/api/progression/LevelUpTrackResult.h"
#include "account/progression/LevelUpResult.h"

namespace Tavro {

void MockPlayerProgressionManager::Describe(TypeBuilder<MockPlayerProgressionManager>& type)
{
    type.Inject(&MockPlayerProgressionManager::m_playerTemplates, Optional);
}

std::optional<PlayerProgressionInfo>
MockPlayerProgressionManager::TryGetProgressionInfo(Protos::Player::PlayerProgressionTrackType trackType) const
{
    // Missing templates and an unknown track are treated alike: both leave the pointer null and
    // yield no info.
    const PlayerProgressionData* data =
        m_playerTemplates ? m_playerTemplates->TryGetProgressionData(trackType) : nullptr;
    if (!data)
        return std::nullopt;
    return PlayerProgressionInfo{*data, POINTS, LEVEL};
}

std::optional<PlayerProgressionInfo>
MockPlayerProgressionManager::TryGetProgressionInfo(Protos::Common::Character character) const
{
    const PlayerProgressionData* data =
        m_playerTemplates ? m_playerTemplates->TryGetProgressionDataForCharacter(character) : nullptr;
    // The robot's data serves only to find its track type. The overload for tracks then builds the
    // result, which keeps the fixed values in one place.
    return data ? TryGetProgressionInfo(data->TrackType) : std::nullopt;
}

bool MockPlayerProgressionManager::IsPlayerTrack(Protos::Player::PlayerProgressionTrackType trackType) const
{
    // Without templates no track counts as the player's.
    const PlayerProgressionData* data =
        m_playerTemplates ? m_playerTemplates->TryGetProgressionData(trackType) : nullptr;
    return data && data->IsPlayer;
}

int32_t MockPlayerProgressionManager::GetCurrentLevel(Protos::Common::Character character) const
{
    const auto info = TryGetProgressionInfo(character);
    // A robot with a known track gives 10, one without gives 0.
    return info ? info->CurrentLevel : 0;
}

void MockPlayerProgressionManager::LevelUpTrack(Protos::Player::PlayerProgressionTrackType,
                                                Callback<void(const LevelUpTrackResult&)> callback)
{
    // The track is ignored and the answer comes before this method returns, so callers must be
    // ready for the callback during their own call.
    if (callback)
        callback(LevelUpTrackResult(LevelUpTrackResult::Status::SUCCESS));
}

void MockPlayerProgressionManager::LevelUpPlayer(Callback<void(const LevelUpResult&)> callback)
{
    if (callback)
        callback(LevelUpResult());
}

void MockPlayerProgressionManager::LevelUpAll(Callback<void(const LevelUpResult&)> callback)
{
    if (callback)
        callback(LevelUpResult());
}

} // namespace Tavro
