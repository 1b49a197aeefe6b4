/*
 * Lets the player pick a boost core for a slot. Prepare stores the slot, the filter and the
 * callbacks; the list is then built from the inventory, filtered, sorted by the dropdown's mode
 * and shown. A tap remembers a core, and the equip button passes it to the caller's callback. When
 * the socket details screen unloads, the loadouts are refreshed and the slot is read again, since
 * its level decides which cores can be chosen.
 */
#include "characters/boostcores/CharacterModItemSelectionViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/ICharacterModItemRestrictionTemplates.h"
#include "characters/boostcores/CharacterModItemScrollView.h"
#include "characters/screens/BotItemSlotView.h"
#include "characters/sockets/CharacterSocketDetailsViewController.h"
#include "characters/sockets/CharacterSocketRankHeader.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "robots/loadout/LoadoutResults.h"
#include "ui/controls/UIButton.h"
#include "ui/dropdowns/UIDropdownView.h"
#include "ui/kit/UITextView.h"

#include <algorithm>

namespace Tavro {

void CharacterModItemSelectionViewController::SortModeMetadata::Describe(TypeBuilder<SortModeMetadata>& type)
{
    type.Field<&SortModeMetadata::SortMode>().Field<&SortModeMetadata::DisplayNameID>();
}

void CharacterModItemSelectionViewController::Describe(TypeBuilder<CharacterModItemSelectionViewController>& type)
{
    using Self = CharacterModItemSelectionViewController;
    // The code uses the loadout manager and the inventory without null checks, so they are
    // required. Without the optional item templates the list stays empty, and without the
    // restriction templates only the restriction text is blank.
    type.Field<&Self::m_equipButton>()
        .Field<&Self::m_emptyListText>()
        .Field<&Self::m_restrictionFormatID>(Optional)
        .Field<&Self::m_restrictionTextView>()
        .Field<&Self::m_sortDropdownView>()
        .Field<&Self::m_sortModes>(Optional)
        .Field<&Self::m_characterSocketRankHeader>(Optional)
        .Field<&Self::m_modItemScrollView>()
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_modItemTemplates, Optional)
        .Inject(&Self::m_modItemRestrictionTemplates, Optional);
}

void CharacterModItemSelectionViewController::Prepare(Ref<BotItemSlotView> slotView, ItemFilter shouldShowItemCallback,
                                                      ItemSelected itemSelectedCallback,
                                                      std::optional<Restriction> restrictionType,
                                                      Callback<> cancelledCallback)
{
    m_shouldShowItemCallback = std::move(shouldShowItemCallback);
    m_itemSelectedCallback = std::move(itemSelectedCallback);
    m_cancelledCallback = std::move(cancelledCallback);
    m_restrictionType = restrictionType;
    m_slotView = std::move(slotView);
    // The parameter was moved from just above, so from here on only the member may be used. The
    // slot is kept apart from its view, so that a refresh can replace it later.
    if (m_slotView)
        m_currentSlot = m_slotView->Slot();
    if (m_characterSocketRankHeader && m_slotView)
        m_characterSocketRankHeader->Initialize(m_slotView);
    // Equipping stays off until a tap picks a core that the slot can take.
    m_equipButton->SetDisabled(true);
}

void CharacterModItemSelectionViewController::Dismiss()
{
    // Runs on each call that reaches this override, and before the base class closes the screen.
    if (m_cancelledCallback)
        m_cancelledCallback();
    UIViewController::Dismiss();
}

void CharacterModItemSelectionViewController::ConfigureViews()
{
    // The list decides whether the restriction text is visible, and the next call decides what it
    // says.
    ShowList();
    ShowRestriction();
}

void CharacterModItemSelectionViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    std::vector<std::string> names;
    // The names go in the order of m_sortModes, because GetSortedDetails uses the dropdown's index
    // directly as an index into that list.
    for (const SortModeMetadata& mode : m_sortModes)
        names.push_back(Localized(mode.DisplayNameID));
    m_sortDropdownView->Configure(std::move(names), 0);
    Relayout(); // The dropdown's row takes the width of its new texts at once.
}

void CharacterModItemSelectionViewController::ViewIsEnabled()
{
    UIViewController::ViewIsEnabled();
    // Handlers are added each time the view is enabled and removed when it is disabled, so they do
    // not pile up when the screen is shown again.
    m_equipButton->OnTap() += {this, &CharacterModItemSelectionViewController::EquipDidTap};
    m_sortDropdownView->DidSelect += {this, &CharacterModItemSelectionViewController::OnSortDidSelect};
    m_modItemScrollView->OnCellTapped += {this, &CharacterModItemSelectionViewController::OnDidSelectItem};
    // This is a single slot that is assigned, not an event that is added to, so ViewIsDisabled
    // clears it with an empty value.
    m_modItemScrollView->IsDataSelectablePredicate = {this,
                                                      &CharacterModItemSelectionViewController::IsModItemSelectable};
}

void CharacterModItemSelectionViewController::ViewIsDisabled()
{
    UIViewController::ViewIsDisabled();
    m_equipButton->OnTap().RemoveAllOf(*this);
    m_sortDropdownView->DidSelect.RemoveAllOf(*this);
    m_modItemScrollView->OnCellTapped.RemoveAllOf(*this);
    m_modItemScrollView->IsDataSelectablePredicate = {};
}

std::vector<CharacterModItemDetails> CharacterModItemSelectionViewController::GetSortedDetails() const
{
    std::vector<CharacterModItemDetails> details;
    // Without a filter nothing counts as allowed, so the list is empty rather than complete.
    if (!m_shouldShowItemCallback || !m_modItemTemplates)
        return details;
    for (const auto& [id, item] : m_inventory->CharacterModItems()) {
        if (!item || !m_shouldShowItemCallback(item->Id))
            continue;
        // A core whose template is unknown is left out, as the details are built from the
        // template.
        if (const CharacterModItemTemplate* found = m_modItemTemplates->TryGetTemplate(item->TemplateId))
            details.push_back({item, *found});
    }
    // An index outside the modes, such as when none are set up, keeps the inventory's order. The
    // lower bound has to be tested before the cast to size_t below, which would turn -1 into a
    // huge index.
    const int selected = m_sortDropdownView->SelectedIndex();
    if (selected < 0 || selected >= std::ssize(m_sortModes))
        return details;
    const auto nameOf = [](const CharacterModItemDetails& entry) -> const std::string& { return entry.ItemName(); };
    switch (m_sortModes[size_t(selected)].SortMode) {
    case SortMode::Rarity:
        // The highest rarity comes first, and equal rarities go by name from Z to A. Cores A with
        // rarity 3, C with 1 and B with 3 end up as B, A, C. Entries equal in both keep their
        // inventory order.
        std::ranges::stable_sort(details, [&](const CharacterModItemDetails& a, const CharacterModItemDetails& b) {
            if (a.ItemRarity() != b.ItemRarity())
                return a.ItemRarity() > b.ItemRarity();
            return nameOf(a) > nameOf(b);
        });
        break;
    case SortMode::Alphabetical:
        // Compares plain characters from A to Z, so upper case sorts before lower case: "Zap"
        // comes before "arc".
        std::ranges::stable_sort(details, std::less(), nameOf);
        break;
    }
    return details;
}

void CharacterModItemSelectionViewController::ShowList()
{
    std::vector<CharacterModItemDetails> details = GetSortedDetails();
    // Has to be read before the move below, which leaves the vector's contents unspecified.
    const bool isEmpty = details.empty();
    m_modItemScrollView->SetData(std::move(details));
    // The empty-list text takes the place of the equip button and the restriction text, so exactly
    // one of the two sets is active.
    m_emptyListText->GetSceneObject().SetActive(isEmpty);
    m_equipButton->GetSceneObject().SetActive(!isEmpty);
    m_restrictionTextView->GetSceneObject().SetActive(!isEmpty);
}

void CharacterModItemSelectionViewController::ShowRestriction()
{
    // No restriction, no template service and no entry for the restriction all give null, and so
    // an empty text that clears an earlier one.
    const CharacterModItemRestrictionTemplate* info =
        m_restrictionType && m_modItemRestrictionTemplates
            ? m_modItemRestrictionTemplates->TryGetRestrictionInfo(*m_restrictionType)
            : nullptr;
    m_restrictionTextView->SetText(info ? Localized(m_restrictionFormatID, {Localized(info->DisplayName)})
                                        : std::string());
}

bool CharacterModItemSelectionViewController::IsModItemSelectable(const CharacterModItemDetails& details) const
{
    // The rarity's numeric value is the lowest slot level that takes the core: a slot at level 2
    // accepts rarities 1 and 2 but not 3. Changing the enum's numbers would change which cores
    // fit.
    return m_currentSlot.Level >= int32_t(details.ItemRarity());
}

void CharacterModItemSelectionViewController::OnDidSelectItem(const CharacterModItemDetails& details)
{
    // The details are remembered even when the slot cannot take the core; the disabled button is
    // what holds back the equip.
    m_selectedItem = details;
    m_equipButton->SetDisabled(!IsModItemSelectable(details));
}

void CharacterModItemSelectionViewController::OnSortDidSelect(int)
{
    // The argument is not needed, since the rebuild reads the chosen index from the dropdown
    // itself.
    ShowList();
}

void CharacterModItemSelectionViewController::EquipDidTap()
{
    // The screen passes itself along and does not close here, which leaves it to the callback to
    // dismiss it.
    if (m_selectedItem && m_itemSelectedCallback)
        m_itemSelectedCallback(*this, m_selectedItem->Item);
}

void CharacterModItemSelectionViewController::OnSignalFired(const ViewControllerWillUnloadSignal& signal)
{
    // The signal can come from other screens too; only the socket details screen can have changed
    // the slot's level.
    if (!signal.ViewController.As<CharacterSocketDetailsViewController>())
        return;
    // The slot is read again only in the callback, once the refresh has reported back.
    m_loadoutManager->RefreshLoadouts({this, [this](const RefreshLoadoutsResult&) { OnRefreshedAfterSocketScreen(); }});
}

void CharacterModItemSelectionViewController::OnRefreshedAfterSocketScreen()
{
    if (!m_slotView)
        return;
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // Without a loadout for the character, the old slot and list stay in place.
    if (!m_loadoutManager->TryGetCharacterLoadout(m_slotView->Character(), loadout))
        return;
    // The slot may have been ranked up there, so that more cores fit now.
    for (const CharacterModItemSlot& slot : loadout->ModItemSlots()) {
        // The template id identifies the slot across the refresh, while its level may differ. If
        // it rose from 1 to 2, cores of rarity 2 become selectable.
        if (slot.TemplateID == m_currentSlot.TemplateID)
            m_currentSlot = slot;
    }
    // Setting the data again makes the list reflect the new level.
    ShowList();
}

} // namespace Tavro
