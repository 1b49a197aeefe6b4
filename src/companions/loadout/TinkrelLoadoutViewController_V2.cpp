/*
 * Fills the companion slots of a character's loadout and opens the tooltip, swap and socket
 * upgrade screens from them. The data comes through a chain: ConfigureTinkrels asks for the
 * companions' cards, OnCardDetails then asks for the character's deck, and OnDeckDetails combines
 * both with the loadout into m_tinkrelData, which RenderSpecialAbilities draws. A slot's index is
 * its position in both m_tinkrelData and m_tinkrelUISlots, so the two must keep the same order. A
 * loadout signal for the shown character starts the chain again.
 */
#include "companions/loadout/TinkrelLoadoutViewController_V2.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "companions/loadout/TinkrelSlotUIView_V2.h"
#include "companions/loadout/TinkrelSocketUpgradeViewController_V2.h"
#include "companions/loadout/TinkrelSwappingViewController_V2.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "inventory/api/IInventory.h"
#include "widgets/tooltips/UITooltipViewController.h"

namespace Tavro {

namespace {

using Self = TinkrelLoadoutViewController_V2;

} // namespace

void TinkrelLoadoutViewController_V2::Describe(TypeBuilder<TinkrelLoadoutViewController_V2>& type)
{
    type.Field<&Self::m_tinkrelUISlots>()
        .Inject(&Self::m_combatTemplates, Optional)
        .Inject(&Self::m_dynamicStringTemplateManager)
        .Inject(&Self::m_combatCardSlotGameMasterTemplates);
}

void TinkrelLoadoutViewController_V2::ViewWillLoad()
{
    LoadoutViewController_V2::ViewWillLoad();
    for (const Ref<TinkrelSlotUIView_V2>& view : m_tinkrelUISlots) {
        // Slots may be null; the same test is repeated when unloading and drawing.
        if (!view)
            continue;
        view->OnDidTapSocketUpgradeButton += {this, &Self::OpenTinkrelSocketUpgrade};
        view->OnDidTapSwappingButton += {this, &Self::OpenTinkrelSwap};
        view->OnDidTapInfoButton += {this, &Self::OpenTinkrelDetails};
    }
}

void TinkrelLoadoutViewController_V2::ViewDidLoad()
{
    LoadoutViewController_V2::ViewDidLoad();
    // Nothing here waits for the refresh to finish; this class hears of loadout changes through
    // CharacterLoadoutDidUpdateSignal.
    m_loadoutManager->RefreshLoadouts({});
}

void TinkrelLoadoutViewController_V2::ViewWillUnload()
{
    for (const Ref<TinkrelSlotUIView_V2>& view : m_tinkrelUISlots) {
        if (!view)
            continue;
        view->OnDidTapSocketUpgradeButton.RemoveAllOf(*this);
        view->OnDidTapSwappingButton.RemoveAllOf(*this);
        view->OnDidTapInfoButton.RemoveAllOf(*this);
    }
    // An open tooltip would otherwise keep a handler into this page after it unloads.
    if (m_currentTooltip)
        m_currentTooltip->OnDidTapClose.RemoveAllOf(*this);
    LoadoutViewController_V2::ViewWillUnload();
}

void TinkrelLoadoutViewController_V2::OpenTinkrelDetails(int index)
{
    // The tooltip needs both an entry to describe and a view to anchor to. The two lists can
    // differ in length, so the index is checked against each.
    if (index < 0 || index >= std::ssize(m_tinkrelData) || index >= std::ssize(m_tinkrelUISlots)
        || !m_tinkrelUISlots[size_t(index)])
        return;
    if (m_currentTooltip) {
        // The handler comes off before the old tooltip is dismissed; a late close tap on it would
        // otherwise reach DidTapTooltipDismiss and clear the pointer to the new one.
        m_currentTooltip->OnDidTapClose.RemoveAllOf(*this);
        m_previousTooltip = std::exchange(m_currentTooltip, nullptr);
        m_previousTooltip->Dismiss();
    }
    // Entry and anchor are copied out and captured by value, so preparing the tooltip does not
    // depend on m_tinkrelData, which a deck reply may replace.
    const CharacterLoadoutCombatCardSlotViewModel entry = m_tinkrelData[size_t(index)];
    const Ref<RectTransform> anchor = m_tinkrelUISlots[size_t(index)]->AnchorTooltip();
    m_currentTooltip = Present<UITooltipViewController>(
        true, {this, [entry, anchor](UITooltipViewController& tooltip) { tooltip.Prepare(entry, anchor); }});
    if (m_currentTooltip)
        m_currentTooltip->OnDidTapClose += {this, &Self::DidTapTooltipDismiss};
}

// Only lets go of the tooltip and does not dismiss it, so the next OpenTinkrelDetails finds no
// open tooltip to close.
void TinkrelLoadoutViewController_V2::DidTapTooltipDismiss()
{
    if (m_currentTooltip)
        m_currentTooltip->OnDidTapClose.RemoveAllOf(*this);
    m_currentTooltip = nullptr;
}

void TinkrelLoadoutViewController_V2::ConfigureViews()
{
    LoadoutViewController_V2::ConfigureViews();
    ConfigureTinkrels();
}

void TinkrelLoadoutViewController_V2::ConfigureTinkrels()
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // Checks only that a loadout exists; its content is not used yet. Without one nothing is
    // requested and the slots keep what they show.
    if (!m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    m_dynamicStringTemplateManager->GetInventoryTinkrelCombatCardDetails({this, &Self::OnCardDetails});
}

void TinkrelLoadoutViewController_V2::OnCardDetails(const TinkrelCards& details)
{
    // The cards are captured by value because the deck reply may come after this method has
    // returned and its reference parameter has ended.
    m_dynamicStringTemplateManager->GetCharacterLoadoutCombatDeckDetails(
        m_character, true, {this, [this, details](const std::optional<CharacterLoadoutCombatDeckDetail>& deck) {
                                OnDeckDetails(details, deck);
                            }});
}

void TinkrelLoadoutViewController_V2::OnDeckDetails(const TinkrelCards& details,
                                                    const std::optional<CharacterLoadoutCombatDeckDetail>& deck)
{
    // The loadout is looked up again rather than carried through both requests, so the slots are
    // built from its current state. A missing deck, or one for a character other than the page's
    // current one, leaves the earlier data in place.
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!deck || deck->Character != m_character || !m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    m_tinkrelData = TinkrelSlotList::Build(details, *loadout, *deck, *m_combatCardSlotGameMasterTemplates);
    RenderSpecialAbilities();
}

void TinkrelLoadoutViewController_V2::RenderSpecialAbilities()
{
    // Stops at the shorter list: with four entries and three views, entries 0 to 2 are drawn and
    // entry 3 is not.
    for (size_t i = 0; i < m_tinkrelData.size() && i < m_tinkrelUISlots.size(); ++i) {
        if (m_tinkrelUISlots[i])
            m_tinkrelUISlots[i]->SetTinkrel(m_tinkrelData[i], TinkrelSlotList::LevelOf(m_tinkrelData[i], *m_inventory));
    }
    Relayout();
}

void TinkrelLoadoutViewController_V2::OpenTinkrelSwap(int index)
{
    if (index < 0 || index >= std::ssize(m_tinkrelData))
        return;
    // The swap screen is prepared with the card details, so it is presented only when they arrive,
    // not on the tap itself.
    m_dynamicStringTemplateManager->GetInventoryTinkrelCombatCardDetails(
        {this, [this, index](const TinkrelCards& details) {
             Present<TinkrelSwappingViewController_V2>(
                 true, {this, [character = m_character, index, details](TinkrelSwappingViewController_V2& screen) {
                            screen.Prepare(character, index, details);
                        }});
         }});
}

void TinkrelLoadoutViewController_V2::OpenTinkrelSocketUpgrade(int index)
{
    if (index < 0 || index >= std::ssize(m_tinkrelData))
        return;
    // The entry is captured as a copy, so the screen gets the slot as it was when tapped even if a
    // reply rebuilds the list.
    Present<TinkrelSocketUpgradeViewController_V2>(
        true, {this, [character = m_character, entry = m_tinkrelData[size_t(index)]](
                         TinkrelSocketUpgradeViewController_V2& screen) { screen.Prepare(character, entry); }});
}

void TinkrelLoadoutViewController_V2::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Signals without a loadout, or for another character, are ignored, as are all of them while
    // m_characterData is null.
    if (signal.Loadout && m_characterData && signal.Loadout->Character() == m_characterData->Character)
        ConfigureViews();
}

void TinkrelLoadoutViewController_V2::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal)
{
    // Replaces the data that the loadout handler compares against; it does not redraw the slots.
    m_characterData = signal.Template->GetContactCharacterData(m_character);
}

} // namespace Tavro
