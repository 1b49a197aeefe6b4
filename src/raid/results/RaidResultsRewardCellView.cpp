/*
 * Fills one reward card from an enemy's data and shows the lock while the floor is not won.
 */
#include "raid/results/RaidResultsRewardCellView.h"

#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/views/UILocalizedTextView.h"
#include "widgets/raid/RaidCharacterScrollView.h"

namespace Tavro {

void RaidResultsRewardCellView::Describe(TypeBuilder<RaidResultsRewardCellView>& type)
{
    using Self = RaidResultsRewardCellView;
    type.Field<&Self::m_enemyPortraitImage>(Optional)
        .Field<&Self::m_enemyNameText>()
        .Field<&Self::m_lockImage>(Optional)
        .Inject(&Self::m_combatTemplates);
}

void RaidResultsRewardCellView::ConfigureCell(const RaidEnemyData& enemy, bool won)
{
    // The portrait is looked up by Character, while the name below uses CharacterTemplateID; both
    // have to be set in the data.
    if (m_enemyPortraitImage)
        m_enemyPortraitImage->SetImage(enemy.Character);
    // An ID without a template leaves the name text unchanged.
    if (const CombatCharacter* combatCharacter = m_combatTemplates->TryGetCharacter(enemy.CharacterTemplateID))
        m_enemyNameText->SetText(combatCharacter->DisplayName);
    if (m_lockImage)
        m_lockImage->SetActive(!won);
}

} // namespace Tavro
