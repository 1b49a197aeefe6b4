#include "account/progression/PlayerProgressionManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void PlayerProgressionManager::Describe(TypeBuilder<PlayerProgressionManager>& type)
{
    type.Inject(&PlayerProgressionManager::m_playerGameMasterTemplates, Optional);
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

} // namespace Tavro
