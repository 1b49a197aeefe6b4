/*
 * Lists the values of the Character enumeration in two choosers, one for the player's robot and
 * one for the opponent's. OnStart builds m_characters, preselects the defaults and then subscribes
 * to the lists, whose callbacks store the chosen indices. Confirm turns both indices back into
 * characters, raises OnCharactersSelected and hides the view. Both lists show the same vector, so
 * an index means the same robot in either.
 */
#include "debug/combat/DebugCharacterSelectView.h"

#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void DebugCombatCharacterCell::Describe(TypeBuilder<DebugCombatCharacterCell>& type)
{
    type.Field<&DebugCombatCharacterCell::m_nameText>();
}

std::string DebugCombatCharacterCell::Caption(const DebugCombatCharacterViewModel& item)
{
    // A name from the contacts goes through Localized, while the enumeration name is shown as it
    // stands.
    return item.DisplayName.empty() ? EnumName(item.Character) : Localized(item.DisplayName);
}

void DebugCombatCharacterCell::UpdateContent(const DebugCombatCharacterViewModel& item)
{
    m_nameText->SetText(Caption(item));
}

void DebugCharacterSelectView::Describe(TypeBuilder<DebugCharacterSelectView>& type)
{
    using Self = DebugCharacterSelectView;
    type.Field<&Self::m_confirmButton>()
        .Field<&Self::m_closeButton>(Optional)
        .Field<&Self::m_playerList>()
        .Field<&Self::m_npcList>()
        .Inject(&Self::m_contactTemplates)
        .Method<&Self::Confirm>()
        .Method<&Self::Hide>();
}

void DebugCharacterSelectView::OnStart()
{
    m_characters.clear();
    for (const Character character : EnumValues<Character>()) {
        const ContactCharacterData* contact = m_contactTemplates->TryGetContactCharacterData(character);
        // A robot without a contact stays in the list with an empty name, so it can still be
        // chosen.
        m_characters.push_back({character, contact ? contact->Name : std::string()});
    }
    // IndexOf searches m_characters, so both lookups must follow the loop above; on an empty list
    // they would give 0.
    m_curPlayerIndex = IndexOf(DEFAULT_PLAYER);
    m_curNPCIndex = IndexOf(DEFAULT_NPC);
    m_playerList->UpdateData(m_characters);
    m_npcList->UpdateData(m_characters);
    m_playerList->SelectCell(m_curPlayerIndex, 0, Tarrow::EaseType::LinearInOut);
    m_npcList->SelectCell(m_curNPCIndex, 0, Tarrow::EaseType::LinearInOut);
    m_playerList->OnSelectionChanged += {this, &DebugCharacterSelectView::OnPlayerSelectionChanged};
    m_npcList->OnSelectionChanged += {this, &DebugCharacterSelectView::OnNPCSelectionChanged};
    m_confirmButton->OnTap() += {this, &DebugCharacterSelectView::Confirm};
    if (m_closeButton)
        m_closeButton->OnTap() += {this, &DebugCharacterSelectView::Hide};
}

void DebugCharacterSelectView::OnDestroy()
{
    // Undoes the subscriptions of OnStart. Each control is checked by itself, so an empty
    // reference does not keep the others from being released.
    if (m_confirmButton)
        m_confirmButton->OnTap() -= {this, &DebugCharacterSelectView::Confirm};
    if (m_closeButton)
        m_closeButton->OnTap() -= {this, &DebugCharacterSelectView::Hide};
    if (m_playerList)
        m_playerList->OnSelectionChanged -= {this, &DebugCharacterSelectView::OnPlayerSelectionChanged};
    if (m_npcList)
        m_npcList->OnSelectionChanged -= {this, &DebugCharacterSelectView::OnNPCSelectionChanged};
}

int DebugCharacterSelectView::IndexOf(Character character) const
{
    const auto found = std::ranges::find(m_characters, character, &DebugCombatCharacterViewModel::Character);
    // The distance from the start is the index, so the third entry gives 2; a robot that is not
    // listed falls back to the first cell.
    return found == m_characters.end() ? 0 : static_cast<int>(found - m_characters.begin());
}

DebugCharacterSelectView::Character DebugCharacterSelectView::At(int index) const
{
    // With an empty list even index 0 fails the test, and the result is a default Character
    // instead of a read past the end.
    return index >= 0 && std::cmp_less(index, m_characters.size()) ? m_characters[size_t(index)].Character
                                                                   : Character{};
}

void DebugCharacterSelectView::OnPlayerSelectionChanged(int index)
{
    // An index outside the list keeps the previous choice: with five robots 4 is stored, while -1
    // and 5 are ignored.
    if (index >= 0 && std::cmp_less(index, m_characters.size()))
        m_curPlayerIndex = index;
}

void DebugCharacterSelectView::OnNPCSelectionChanged(int index)
{
    if (index >= 0 && std::cmp_less(index, m_characters.size()))
        m_curNPCIndex = index;
}

void DebugCharacterSelectView::ShowPlayerSelect(bool isShown)
{
    // Hides the list alone; m_curPlayerIndex stays, so Confirm still reports the player robot
    // chosen earlier.
    m_playerList->GetSceneObject().SetActive(isShown);
}

void DebugCharacterSelectView::ShowNPCSelect(bool isShown)
{
    m_npcList->GetSceneObject().SetActive(isShown);
}

void DebugCharacterSelectView::Confirm()
{
    // Listeners run while the view is still shown. The animation view controller hides it from its
    // own handler, in which case the Hide below repeats the same setting.
    OnCharactersSelected(SelectedPlayer(), SelectedNPC());
    Hide();
}

} // namespace Tavro
