/*
 * Shows a fighter's name, health bar and difficulty pips before combat. The public overloads only
 * choose the values, and all end in Show, which skips the views that the layout lacks.
 */
#include "widgets/precombat/PreCombatCharacterStatView.h"

#include "ar/api/vivur/IVivurCombatCharacterTemplates.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"

namespace Tavro {

void PreCombatCharacterStatView::Describe(TypeBuilder<PreCombatCharacterStatView>& type)
{
    type.Field<&PreCombatCharacterStatView::m_nameTextView>(Optional)
        .Field<&PreCombatCharacterStatView::m_healthBarView>(Optional)
        .Field<&PreCombatCharacterStatView::m_difficultyRootRectTransform>(Optional);
}

void PreCombatCharacterStatView::Configure(const std::string& displayName, int32_t health,
                                           std::optional<int32_t> difficulty)
{
    // Health serves as its own maximum: 120 gives a bar of 120 out of 120.
    Show(displayName, health, health, difficulty);
}

// The type of the third argument picks the overload: a plain int32_t is taken as the maximum
// health, while a std::optional or std::nullopt is taken as the difficulty.
void PreCombatCharacterStatView::Configure(const CombatCharacter& character, int32_t health, int32_t maxHealth)
{
    Show(character.DisplayName, health, maxHealth, std::nullopt);
}

void PreCombatCharacterStatView::Show(const std::string& displayName, int32_t health, int32_t maxHealth,
                                      std::optional<int32_t> difficulty)
{
    if (m_nameTextView)
        m_nameTextView->SetText(Localized(displayName));
    if (m_healthBarView)
        m_healthBarView->Set(health, maxHealth, true);
    if (!m_difficultyRootRectTransform)
        return;
    m_difficultyRootRectTransform->GetSceneObject().SetActive(difficulty.has_value());
    if (!difficulty)
        return;
    // Sets every pip on each call, so nothing remains from an earlier difficulty. With five pips
    // and a difficulty of 3, indices 0 to 2 are on and 3 and 4 off; 0 turns all off, and a
    // difficulty above the number of pips turns all on.
    int32_t index = 0;
    for (const Ref<Transform>& pip : m_difficultyRootRectTransform->GetTransform().Children())
        pip->GetSceneObject().SetActive(index++ < *difficulty);
}

void PreCombatCharacterStatView::Configure(const CombatCharacter& character, int32_t health,
                                           std::optional<int32_t> difficulty)
{
    Configure(character.DisplayName, health, difficulty);
}

void PreCombatCharacterStatView::Configure(const VivurCombatCharacterData& character)
{
    Configure(character.DisplayName, character.MaxHealth, std::nullopt);
}

} // namespace Tavro
