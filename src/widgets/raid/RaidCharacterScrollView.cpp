/*
 * Fills the list of a raid's enemies and marks those already beaten. The scroll view keeps the
 * view models and hands them to UpdateData after each change; a cell draws one of them, looking up
 * its name, difficulty and health by template ID.
 */
#include "widgets/raid/RaidCharacterScrollView.h"

#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "core/localization/StringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UITextView.h"
#include "widgets/raid/RaidDifficultyView.h"

namespace Tavro {

void RaidCharacterCell::Describe(TypeBuilder<RaidCharacterCell>& type)
{
    using Self = RaidCharacterCell;
    type.Field<&Self::m_nameTextView>(Optional)
        .Field<&Self::m_difficultyView>(Optional)
        .Field<&Self::m_hpTextView>(Optional)
        .Field<&Self::m_hpFormatText>(Optional)
        .Field<&Self::m_isFinishedHandle>(Optional)
        .Field<&Self::m_characterImageView>(Optional)
        .Inject(&Self::m_combatTemplates);
}

void RaidCharacterCell::UpdateContent(const RaidCharacterViewModel& item)
{
    // The picture and the finished mark come from the item itself, so they are set even when no
    // template is found.
    if (m_characterImageView)
        m_characterImageView->SetImage(item.RaidData.Character);
    if (const CombatCharacter* character = m_combatTemplates->TryGetCharacter(item.RaidData.CharacterTemplateID)) {
        if (m_nameTextView)
            m_nameTextView->SetText(Localized(character->DisplayName));
        if (m_difficultyView)
            m_difficultyView->Set(character->Difficulty);
        if (m_hpTextView)
            m_hpTextView->SetText(Localized(m_hpFormatText, {std::to_string(character->MaxHealth)}));
    }
    if (GetAnimator())
        SetBool(*GetAnimator(), m_isFinishedHandle, item.IsFinished);
}

void RaidCharacterScrollView::Configure(const std::vector<RaidEnemyData>& characters, int32_t currentLevelIndex)
{
    m_viewModels.clear();
    // Floors below the current index are finished: at index 2 of four floors, 0 and 1 are. The
    // comparison is sign-safe, so a negative index finishes none; a plain < would turn it into a
    // huge unsigned number and finish all.
    for (size_t index = 0; index < characters.size(); ++index)
        m_viewModels.push_back({characters[index], std::cmp_less(index, currentLevelIndex)});
    UpdateData(m_viewModels);
    if (currentLevelIndex != 0)
        SelectCell(currentLevelIndex, 0, Tarrow::EaseType::LinearInOut);
}

void RaidCharacterScrollView::SetLevelFinished(int32_t index)
{
    // With three floors, 0 to 2 pass, while -1 and 3 are ignored, as is any index before Configure
    // has filled the list.
    if (index < 0 || std::cmp_greater_equal(index, m_viewModels.size()))
        return;
    m_viewModels[size_t(index)].IsFinished = true;
    UpdateData(m_viewModels);
}

} // namespace Tavro
