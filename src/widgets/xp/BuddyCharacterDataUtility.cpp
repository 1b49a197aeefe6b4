#include "widgets/xp/BuddyCharacterDataUtility.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void BuddyCharacterDataUtility::Describe(TypeBuilder<BuddyCharacterDataUtility>& type)
{
    type.Inject(&BuddyCharacterDataUtility::m_playerProgressionManager)
        .Inject(&BuddyCharacterDataUtility::m_playerGameMasterTemplates)
        .Inject(&BuddyCharacterDataUtility::m_characterLoadOutManager);
}

void BuddyCharacterDataUtility::UpdateData()
{
    const auto info =
        m_playerProgressionManager->TryGetProgressionInfo(m_characterLoadOutManager->BuddyCharacter().Character);
    if (!info)
        return;
    m_currentLevel = info->CurrentLevel;
    m_currentXp = info->CurrentXP;
    // The requirements keep all 64 bits: late levels of a long track need more XP than 32 bits hold.
    m_xpRequiredToLevelUp = info->NextLevelXPRequirement();
    m_xpRequiredToLevelUpSubsequentLevel = info->SubsequentLevelXPRequirement();
    // A track without a requirement shows no progress, rather than dividing by zero.
    m_progressPercent = m_xpRequiredToLevelUp == 0 ? 0.0f : float(m_currentXp) / float(m_xpRequiredToLevelUp);
    m_isMaxLevel = m_currentLevel == m_playerGameMasterTemplates->GetMaxLevel(info->Template.TrackType) - 1;
}

} // namespace Tavro
