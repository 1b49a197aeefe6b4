/*
 * Fills the rank header of a combat-card slot and opens the matching upgrade screen. Initialize
 * stores the slot and decides once whether it is a replaceable slot or a special-ability slot, and
 * that flag then picks the texts and the screen to present. After such a screen closes, the slot
 * is read again from the loadout and the header is redrawn from it.
 */
#include "characters/cardslots/CardSocketRankHeader.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/sockets/CharacterSpecialAbilitySocketDetailsViewController.h"
#include "characters/sockets/CharacterTinkrelSocketDetailsViewController.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void CardSocketRankHeader::Describe(TypeBuilder<CardSocketRankHeader>& type)
{
    using Self = CardSocketRankHeader;
    type.Field<&Self::m_slotRankRequirementID>(Optional)
        .Field<&Self::m_slotRankDescriptionStringID>(Optional)
        .Field<&Self::m_specialAbilityCardID>(Optional)
        .Field<&Self::m_insufficientSocketRankDescriptionStringID>(Optional)
        .Field<&Self::m_insufficientCardSlotRankDescriptionStringID>(Optional)
        .Field<&Self::m_maxSocketID>(Optional)
        .Field<&Self::m_maxCardID>(Optional)
        .Field<&Self::m_socketSlotTitleID>(Optional)
        .Field<&Self::m_cardSlotTitleID>(Optional);
}

void CardSocketRankHeader::Initialize(const CharacterLoadoutCombatCardSlotViewModel& viewModel)
{
    m_cardSlotData = viewModel;
    m_currentSlot = viewModel.Slot;
    // Taken from the template and not from the slot, so it stays the same when a later refresh
    // replaces m_currentSlot.
    m_isTinkrelCard = viewModel.Template.IsReplacementEnabled;
    RefreshHeader();
}

void CardSocketRankHeader::RefreshHeader()
{
    const int32_t level = m_currentSlot.Level;
    // The key itself: the text view localizes it where its template says so.
    m_upgradeSlotText->SetText(m_isTinkrelCard ? m_socketSlotTitleID : m_cardSlotTitleID);
    // Only the replaceable slot's description takes the level: at level 3 it is localized with "3"
    // as its argument. The other ids go to Show as plain keys.
    Show(m_cardSlotData.Character, level,
         {.RankRequirementID = m_slotRankRequirementID,
          .UpgradableDescription = m_isTinkrelCard ? Localized(m_slotRankDescriptionStringID, {std::to_string(level)})
                                                   : Localized(m_specialAbilityCardID),
          .MaxRankID = m_isTinkrelCard ? m_maxSocketID : m_maxCardID,
          .InsufficientRankID = m_isTinkrelCard ? m_insufficientSocketRankDescriptionStringID
                                                : m_insufficientCardSlotRankDescriptionStringID});
}

void CardSocketRankHeader::OnUpgradeDidTap()
{
    // Copies both values, so the callback does not depend on this header's fields when the screen
    // is prepared. The slot is passed apart from the data because it may be newer than data.Slot.
    const auto prepare = [data = m_cardSlotData, slot = m_currentSlot](SocketDetailsViewController& screen) {
        screen.Prepare(data, slot);
    };
    if (m_isTinkrelCard)
        m_uiWindow->Present<CharacterTinkrelSocketDetailsViewController>(true, {this, prepare});
    else
        m_uiWindow->Present<CharacterSpecialAbilitySocketDetailsViewController>(true, {this, prepare});
}

bool CardSocketRankHeader::IsOwnSocketScreen(const ViewControllerWillUnloadSignal& signal) const
{
    // Either screen type counts, whichever of the two this header would open itself.
    return signal.ViewController.As<CharacterTinkrelSocketDetailsViewController>()
           || signal.ViewController.As<CharacterSpecialAbilitySocketDetailsViewController>();
}

void CardSocketRankHeader::OnRefreshedAfterSocketScreen()
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!m_loadoutManager->TryGetCharacterLoadout(m_cardSlotData.Character, loadout))
        return;
    // Finds the slot by the template's id. If none matches, m_currentSlot keeps its last value and
    // the header is redrawn with that.
    for (const CharacterLoadoutCombatCardSlot& slot : loadout->CombatCardSlots()) {
        if (slot.CombatCardSlot == m_cardSlotData.Template.ID)
            m_currentSlot = slot;
    }
    RefreshHeader();
}

} // namespace Tavro
