/*
 * Fills the recycled preview cells of a raid's enemies from the combat templates and loads their
 * models in the background. UpdateContent writes the name and health at once, then starts
 * ShowModel, which reveals the model view when the prefab arrives. The two share m_shownCharacter,
 * the only thing that ties an arriving prefab to the enemy the cell now stands for.
 */
#include "raid/preraid/MapPreRaidEnemyScrollView.h"

#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterModel.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/halvorn/Halvorn.h"

#include <fmt/format.h>

namespace Tavro {

using Cell = MapPreRaidEnemyPreviewCell;

void MapPreRaidEnemyPreviewCell::Describe(TypeBuilder<MapPreRaidEnemyPreviewCell>& type)
{
    // The five views are optional, so each use of one below tests it for null first.
    type.Field<&Cell::m_cellButton>(Optional)
        .Field<&Cell::m_characterView>(Optional)
        .Field<&Cell::m_enemyNameTextView>(Optional)
        .Field<&Cell::m_healthBarImage>(Optional)
        .Field<&Cell::m_healthRatioTextView>(Optional)
        .Inject(&Cell::m_combatTemplates)
        .Inject(&Cell::m_uiCharactersArchive);
}

void MapPreRaidEnemyPreviewCell::OnAwake()
{
    if (m_cellButton)
        m_cellButton->OnTap() += {this, &Cell::OnCellTapped};
}

void MapPreRaidEnemyPreviewCell::OnDestroy()
{
    if (m_cellButton)
        m_cellButton->OnTap() -= {this, &Cell::OnCellTapped};
}

void MapPreRaidEnemyPreviewCell::UpdateContent(const MapPreRaidEnemyViewModel& item)
{
    m_viewModel = item;
    // Hidden until ShowModel has the new prefab, or the cell's previous enemy would stand under
    // the new name.
    if (m_characterView)
        m_characterView->GetSceneObject().SetActive(false);
    const CombatCharacter* character = m_combatTemplates->TryGetCharacter(item.EnemyData.CharacterTemplateID);
    if (!character)
        return;
    // A preview shows the enemy as the raid starts it: whole.
    if (m_enemyNameTextView)
        m_enemyNameTextView->SetText(Localized(character->DisplayName));
    if (m_healthRatioTextView)
        m_healthRatioTextView->SetText(fmt::format("{0}/{1}", character->MaxHealth, character->MaxHealth));
    if (m_healthBarImage)
        m_healthBarImage->SetFillAmount(1);
    // Set before ShowModel starts, because ShowModel compares its own character with this one
    // after the wait.
    m_shownCharacter = item.EnemyData.Character;
    ShowModel(this, item.EnemyData.Character);
}

void MapPreRaidEnemyPreviewCell::OnCellTapped()
{
    // Hands over the cell itself, so a listener can read the tapped enemy through ViewModel().
    OnDidTap(Ref(this));
}

// Static, with both arguments by value: they live in the coroutine across the wait, and the cell
// can be tested for null afterwards.
Task<> MapPreRaidEnemyPreviewCell::ShowModel(Ref<MapPreRaidEnemyPreviewCell> cell, Protos::Common::Character character)
{
    const Ref<CharacterModel> prefab = co_await cell->m_uiCharactersArchive->GetAsync(character);
    // A recycled cell may show another enemy by now.
    if (!cell || !prefab || !cell->m_characterView || cell->m_shownCharacter != character)
        co_return;
    cell->m_characterView->GetSceneObject().SetActive(true);
    ComponentExtensions::ConfigureHalvorn(*cell, *cell->m_characterView, &prefab->GetTransform());
    cell->m_characterView->Render();
}

void MapPreRaidEnemyScrollView::Select(int index)
{
    // The empty test keeps the clamp below from giving -1. With five enemies, an index of 9
    // becomes 4.
    if (index < 0 || index == SelectedIndex() || Items().empty())
        return;
    SelectCell(std::min(index, static_cast<int>(Items().size()) - 1));
}

} // namespace Tavro
