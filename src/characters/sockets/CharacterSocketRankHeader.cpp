/*
 * Keeps a slot's rank header in step with the loadout. Initialize copies the slot and draws it, a
 * tap opens the slot's upgrade screen, and the refresh that follows that screen looks the slot up
 * again by template ID and redraws.
 */
#include "characters/sockets/CharacterSocketRankHeader.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/screens/BotItemSlotView.h"
#include "characters/sockets/CharacterSocketDetailsViewController.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void CharacterSocketRankHeader::Initialize(Ref<BotItemSlotView> slotView)
{
    m_slotView = std::move(slotView);
    m_currentSlot = m_slotView->Slot();
    RefreshHeader();
}

void CharacterSocketRankHeader::RefreshHeader()
{
    // Does nothing until Initialize has supplied a slot view, so an early refresh is harmless.
    if (!m_slotView)
        return;
    const int32_t level = m_currentSlot.Level;
    Show(m_slotView->Character(), level,
         {.RankRequirementID = SLOT_RANK_REQUIREMENT_ID,
          .UpgradableDescription = Localized(SLOT_RANK_DESCRIPTION_ID, {std::to_string(level)}),
          .MaxRankID = SLOT_MAX_RANK_ID,
          .InsufficientRankID = INSUFFICIENT_SLOT_RANK_DESCRIPTION_ID});
}

void CharacterSocketRankHeader::OnUpgradeDidTap()
{
    m_uiWindow->Present<CharacterSocketDetailsViewController>(
        true,
        {this, [slotView = m_slotView](CharacterSocketDetailsViewController& screen) { screen.Prepare(slotView); }});
}

bool CharacterSocketRankHeader::IsOwnSocketScreen(const ViewControllerWillUnloadSignal& signal) const
{
    // Matches on the screen's type, and is false while the header has no slot view.
    return signal.ViewController.As<CharacterSocketDetailsViewController>() && m_slotView;
}

void CharacterSocketRankHeader::OnRefreshedAfterSocketScreen()
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!m_slotView || !m_loadoutManager->TryGetCharacterLoadout(m_slotView->Character(), loadout))
        return;
    for (const CharacterModItemSlot& slot : loadout->ModItemSlots()) {
        // If no slot matches, the old copy stays and is drawn again below.
        if (slot.TemplateID == m_currentSlot.TemplateID)
            m_currentSlot = slot;
    }
    RefreshHeader();
}

} // namespace Tavro
