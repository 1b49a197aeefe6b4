/*
 * Copies the level and XP figures of the player's default progression track into fields, so they
 * are only as fresh as the last UpdateData call.
 */
#include "widgets/xp/PlayerDataUtility.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/player/PlayerProgression.h"

namespace Tavro {

void PlayerDataUtility::Describe(TypeBuilder<PlayerDataUtility>& type)
{
    type.Inject(&PlayerDataUtility::m_playerProgressionManager).Inject(&PlayerDataUtility::m_playerGameMasterTemplates);
}

void PlayerDataUtility::UpdateData()
{
    constexpr auto OWN_TRACK = Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT;
    const auto info = m_playerProgressionManager->TryGetProgressionInfo(OWN_TRACK);
    // Without progression info the earlier figures stay as they were.
    if (!info)
        return;

    m_currentLevel = info->CurrentLevel;
    m_currentXp = info->CurrentXP;
    m_xpRequiredToLevelUp = info->NextLevelXPRequirement();
    m_xpRequiredForSubsequentLevel = info->SubsequentLevelXPRequirement();
    // 300 XP of a required 1200 gives 0.25; a requirement of 0 gives 0 instead of a division by
    // zero.
    m_progressPercent = m_xpRequiredToLevelUp == 0 ? 0 : float(m_currentXp) / float(m_xpRequiredToLevelUp);
    // With a GetMaxLevel of 50 the flag is set at level 49.
    m_isMaxLevel = m_currentLevel == m_playerGameMasterTemplates->GetMaxLevel(OWN_TRACK) - 1;
}

} // namespace Tavro
