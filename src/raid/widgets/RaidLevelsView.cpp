/*
 * Builds a raid's floors as a row of buttons, one for each enemy in list order. Both Set overloads
 * end in GenerateLevelSelectors, which throws the old row away and creates a new one through the
 * view factory. The button's setters each store a flag and then switch the matching scene parts,
 * so the flag can be read back even where a part is absent.
 */
#include "raid/widgets/RaidLevelsView.h"

#include "core/localization/StringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/Image.h"
#include "protocol/raid/Raid.h"
#include "raid/api/records/RaidMetadata.h"
#include "ui/screens/UIViewFactory.h"

namespace Tavro {

using Protos::Raid::RaidEnemyType;

namespace {

void ShowIfPresent(const Ref<Engine::SceneObject>& object, bool isActive)
{
    if (object)
        object->SetActive(isActive);
}

} // namespace

void RaidLevelSelectorButton::Describe(TypeBuilder<RaidLevelSelectorButton>& type)
{
    using Self = RaidLevelSelectorButton;
    type.Field<&Self::m_nextLevelConnector>(Optional)
        .Field<&Self::m_selectedColor>(Optional)
        .Field<&Self::m_unselectedColor>(Optional)
        .Field<&Self::m_tintableImageForSelection>(Optional)
        .Field<&Self::m_normalStateObject>(Optional)
        .Field<&Self::m_defeatedStateObject>(Optional)
        .Field<&Self::m_bossStateObject>(Optional)
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_floorClearedAnimationTrigger>(Optional);
}

void RaidLevelSelectorButton::SetIsFinal(bool isFinal)
{
    m_isFinal = isFinal;
    ShowIfPresent(m_nextLevelConnector, !isFinal);
}

void RaidLevelSelectorButton::SetIsDefeated(bool isDefeated)
{
    m_isDefeated = isDefeated;
    // The normal and defeated objects are opposites, so one call switches both. The boss object
    // has its own flag and is not touched here.
    ShowIfPresent(m_normalStateObject, !isDefeated);
    ShowIfPresent(m_defeatedStateObject, isDefeated);
}

void RaidLevelSelectorButton::SetIsBoss(bool isBoss)
{
    m_isBoss = isBoss;
    ShowIfPresent(m_bossStateObject, isBoss);
}

void RaidLevelSelectorButton::SetIsSelected(bool isSelected)
{
    m_isSelected = isSelected;
    if (m_tintableImageForSelection)
        m_tintableImageForSelection->SetColor(isSelected ? m_selectedColor : m_unselectedColor);
}

void RaidLevelSelectorButton::FloorCleared()
{
    if (m_animator)
        SetTrigger(*m_animator, m_floorClearedAnimationTrigger);
}

void RaidLevelsView::Describe(TypeBuilder<RaidLevelsView>& type)
{
    type.Field<&RaidLevelsView::m_levelSelectorRootRectTransform>().Inject(&RaidLevelsView::m_viewFactory);
}

void RaidLevelsView::Set(const MapRaidData& raidData)
{
    GenerateLevelSelectors(raidData.RaidEnemies, 0);
}

void RaidLevelsView::Set(const RaidMetadata& raidMetadata, int32_t currentEnemyIndex)
{
    GenerateLevelSelectors(raidMetadata.Enemies, currentEnemyIndex);
}

void RaidLevelsView::GenerateLevelSelectors(const std::vector<RaidEnemyData>& enemies, int32_t currentEnemy)
{
    // Old buttons are looked up under the root and not in m_levelSelectorButtons, so one placed
    // there by other means goes too. The whole scene object is destroyed, not just the button
    // component.
    for (const Ref<RaidLevelSelectorButton>& button :
         m_levelSelectorRootRectTransform->GetComponentsInChildren<RaidLevelSelectorButton>(true))
        Destroy(Ref<Object>(&button->GetSceneObject()));
    m_levelSelectorButtons.clear();
    for (size_t index = 0; index < enemies.size(); ++index) {
        const Ref<RaidLevelSelectorButton> button =
            m_viewFactory->Create<RaidLevelSelectorButton>(m_levelSelectorRootRectTransform);
        // A failed creation ends the row here. The buttons made so far stay, and none of them is
        // marked final.
        if (!button)
            return;
        const int32_t floor = static_cast<int32_t>(index);
        if (enemies[index].RaidEnemyType == RaidEnemyType::RAID_ENEMY_TYPE_BOSS)
            button->SetText(Localized("ID_RAID_BOSS"));
        else
            button->SetText(Localized("ID_TITLE_LEVEL_REQUIREMENT_FORMATTER", {std::to_string(floor + 1)}));
        // With three enemies only index 2 is final and hides its connector; a single enemy is
        // final at index 0.
        button->SetIsFinal(index + 1 == enemies.size());
        button->SetIsDefeated(currentEnemy >= floor);
        // Added in floor order, so a button's position in the list is its enemy's index.
        m_levelSelectorButtons.push_back(button);
    }
}

} // namespace Tavro
