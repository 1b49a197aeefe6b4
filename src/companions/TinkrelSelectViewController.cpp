/*
 * Runs the companion picker: it turns the inventory into a filtered, sorted list, tracks the
 * tapped companion and hands its record to the confirm callback. Prepare stores the filter, card
 * details and callbacks that the later steps read, so it has to come before the views are
 * configured. ConfigureTinkrelScrollView rebuilds only the list and ConfigureSelectedTinkrel only
 * the description area, so sorting or a loadout refresh leaves the choice as it was. The closing
 * of the socket screen starts a loadout refresh that ends in another list rebuild.
 */
#include "companions/TinkrelSelectViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/screens/IBotScreens.h"
#include "companions/TinkrelLoadoutScrollView.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "companions/api/TinkrelTemplate.h"
#include "companions/roster/TinkrelSortDropdownView.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/IInventory.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "robots/loadout/LoadoutResults.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

using Self = TinkrelSelectViewController;

} // namespace

void TinkrelSelectViewController::Describe(TypeBuilder<TinkrelSelectViewController>& type)
{
    // The two template sources are Optional: without m_tinkrelTemplates the list stays empty, and
    // without m_contactTemplates GetTinkrelOwner finds nobody.
    type.Field<&Self::m_container>(Optional)
        .Field<&Self::m_tinkrelDescriptionTextView>()
        .Field<&Self::m_equipButton>()
        .Field<&Self::m_emptyListText>()
        .Field<&Self::m_sortDropdown>()
        .Field<&Self::m_tinkrelScrollView>()
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_tinkrelTemplates, Optional)
        .Inject(&Self::m_contactTemplates, Optional);
}

void TinkrelSelectViewController::Prepare(IDynamicStringTemplateManager::TinkrelCards tinkrelCombatCardDetails,
                                          Callback<bool(TinkrelType)> shouldShowTinkrelCallback,
                                          Callback<void(const TinkrelInventoryRecord&)> confirmCallback,
                                          CharacterLoadoutCombatCardSlot cardSlot, Protos::Common::Character character,
                                          Callback<> cancelledCallback)
{
    m_tinkrelCombatCardDetails = std::move(tinkrelCombatCardDetails);
    m_shouldShowTinkrelCallback = std::move(shouldShowTinkrelCallback);
    m_confirmCallback = std::move(confirmCallback);
    m_cardSlot = std::move(cardSlot);
    m_cardSlotCharacter = character;
    m_cancelledCallback = std::move(cancelledCallback);
}

void TinkrelSelectViewController::ViewIsEnabled()
{
    UIViewController::ViewIsEnabled();
    // Each handler added here is taken off in ViewIsDisabled; otherwise a second enabling would
    // add it again and one tap would run it twice.
    m_equipButton->OnTap() += {this, &Self::OnEquipDidTap};
    // The lambda is tied to this, since RemoveAllOf(*this) later picks the handlers to drop by
    // their owner.
    m_sortDropdown->OnSortModeChanged += {this, [this](TinkrelSort) { ConfigureTinkrelScrollView(); }};
    m_tinkrelScrollView->OnCellTapped += {this, &Self::OnDidSelectTinkrel};
    m_tinkrelScrollView->IsDataSelectablePredicate = {this, &Self::IsTinkrelSelectable};
}

void TinkrelSelectViewController::ViewIsDisabled()
{
    UIViewController::ViewIsDisabled();
    m_equipButton->OnTap().RemoveAllOf(*this);
    m_sortDropdown->OnSortModeChanged.RemoveAllOf(*this);
    m_tinkrelScrollView->OnCellTapped.RemoveAllOf(*this);
    m_tinkrelScrollView->IsDataSelectablePredicate = {};
}

void TinkrelSelectViewController::ConfigureViews()
{
    ConfigureTinkrelScrollView();
    ConfigureSelectedTinkrel();
}

void TinkrelSelectViewController::ConfigureTinkrelScrollView()
{
    std::vector<TinkrelInfo> tinkrels;
    for (const auto& [type, record] : m_inventory->Tinkrels()) {
        // An empty filter lets each record through. With three owned kinds, one refused by the
        // filter and one without a template, the list gets a single entry.
        if (m_shouldShowTinkrelCallback && !m_shouldShowTinkrelCallback(type))
            continue;
        const TinkrelTemplate* tinkrel = m_tinkrelTemplates ? m_tinkrelTemplates->TryGetTinkrel(type) : nullptr;
        if (!tinkrel)
            continue;
        // Card details are extra: a companion without them is still listed, just built without a
        // card.
        if (const TinkrelCombatCardDetails* details = m_tinkrelCombatCardDetails.TryGet(type))
            tinkrels.emplace_back(*tinkrel, record, *details);
        else
            tinkrels.emplace_back(*tinkrel, record);
    }
    m_tinkrels = m_sortDropdown->ApplySort(tinkrels);
    m_tinkrelScrollView->SetData(m_tinkrels);
    m_emptyListText->SetActive(m_tinkrels.empty());
    // An empty list swaps the equip button for the empty text; whether a visible button can be
    // pressed is set separately, by the selection.
    m_equipButton->GetSceneObject().SetActive(!m_tinkrels.empty());
    Relayout();
}

void TinkrelSelectViewController::ConfigureSelectedTinkrel()
{
    if (!m_selectedTinkrel) {
        m_equipButton->SetDisabled(true);
        if (m_container)
            m_container->SetActive(false);
        m_tinkrelDescriptionTextView->SetText("");
        m_tinkrelDescriptionTextView->GetSceneObject().SetActive(false);
        return;
    }
    if (m_container)
        m_container->SetActive(true);
    const TinkrelCombatCardDetails* details = m_tinkrelCombatCardDetails.TryGet(m_selectedTinkrel->TinkrelType);
    if (details && details->CombatCard.Display)
        m_tinkrelDescriptionTextView->SetText(details->CombatCard.Display->BehaviorDescription());
    m_tinkrelDescriptionTextView->GetSceneObject().SetActive(true);
}

void TinkrelSelectViewController::OnDidSelectTinkrel(const TinkrelInfo& tinkrel)
{
    // A second tap on the chosen companion changes nothing, so a tap never clears the choice.
    if (m_selectedTinkrel && m_selectedTinkrel->TinkrelType == tinkrel.TinkrelType())
        return;
    // The record is copied out of the list entry, so the choice outlives a rebuild that replaces
    // m_tinkrels.
    m_selectedTinkrel = tinkrel.Record;
    m_equipButton->SetText(Localized("ID_BUTTON_EQUIP_TINKREL"));
    m_equipButton->SetDisabled(false);
    ConfigureSelectedTinkrel();
}

bool TinkrelSelectViewController::GetTinkrelOwner(TinkrelType tinkrel, ContactCharacterData& owner) const
{
    // Reset first, so a false return leaves an empty owner rather than the caller's old value.
    owner = {};
    if (!m_contactTemplates)
        return false;
    for (const ICharacterLoadoutManager::LoadoutPtr& loadout : m_loadoutManager->Loadouts()) {
        const bool carries = std::ranges::any_of(
            loadout->TinkrelSlots(), [tinkrel](const TinkrelSlot& slot) { return slot.TinkrelType == tinkrel; });
        if (!carries)
            continue;
        // A carrier without a contact is passed over: if robots 1 and 3 carry the companion and
        // only 3 has a contact, 3's contact is returned.
        if (const ContactCharacterData* contact =
                m_contactTemplates->TryGetContactCharacterData(loadout->Character())) {
            owner = *contact;
            return true;
        }
    }
    return false;
}

void TinkrelSelectViewController::OnSignalFired(const ViewControllerWillUnloadSignal& signal)
{
    if (!signal.ViewController.As<ITinkrelSocketDetailsScreen>())
        return;
    m_loadoutManager->RefreshLoadouts({this, &Self::OnLoadoutsRefreshed});
}

void TinkrelSelectViewController::OnLoadoutsRefreshed(const RefreshLoadoutsResult& /*result*/)
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // The refresh result is not read; the loadout itself decides. If the robot or its slot cannot
    // be found, the stored slot and the list stay as they are.
    if (!m_loadoutManager->TryGetCharacterLoadout(m_cardSlotCharacter, loadout) || !loadout)
        return;
    CharacterLoadoutCombatCardSlot slot;
    if (!loadout->TryGetCombatCardSlot(m_cardSlot.CombatCardSlot, slot))
        return;
    // The slot's new rank and replacement, after its socket was changed on the screen that just closed.
    m_cardSlot = slot;
    ConfigureTinkrelScrollView();
}

void TinkrelSelectViewController::OnEquipDidTap()
{
    if (!m_selectedTinkrel)
        return;
    if (m_confirmCallback)
        m_confirmCallback(*m_selectedTinkrel);
    Dismiss(); // A presenter that gave a cancel callback hears of the dismissal after the choice.
}

void TinkrelSelectViewController::Dismiss()
{
    // The callback runs before the base dismissal begins.
    if (m_cancelledCallback)
        m_cancelledCallback();
    UIViewController::Dismiss();
}

} // namespace Tavro
