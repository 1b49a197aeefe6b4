/*
 * Changes the companion in a chosen slot, with a controller that gathers the data and a cell for
 * each companion listed. ConfigureViews starts a chain of callbacks: card details, then deck
 * details, then OnDeckDetails, which rebuilds m_tinkrelData, fills the slot views and rebuilds the
 * list. A tapped cell sends its equip or swap request itself, while taking a companion out goes
 * through the controller. The result handlers only raise toasts; a changed loadout is drawn when
 * its signal arrives. m_selectedSlotTinkrelIndex, an index into m_tinkrelData, ties the slot
 * views, the text and the list together.
 */
#include "companions/loadout/TinkrelSwappingViewController_V2.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/loadout/TinkrelSlotUIView_V2.h"
#include "companions/roster/TinkrelSortDropdownView.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/screens/ILoadoutHeader.h"
#include "robots/loadout/LoadoutResults.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"
#include "widgets/cards/CombatCardView.h"

namespace Tavro {

namespace {

using Self = TinkrelSwappingViewController_V2;
using Cell = TinkrelListCellView_V2;

/// The seconds that a refused tap keeps the cell's outline red.
constexpr float REFUSED_FLASH_SECONDS = 1;

} // namespace

void TinkrelListCellView_V2::Describe(TypeBuilder<TinkrelListCellView_V2>& type)
{
    type.Field<&Cell::m_button>()
        .Field<&Cell::m_descriptionTextView>(Optional)
        .Field<&Cell::m_cardNameText>(Optional)
        .Field<&Cell::m_unselectedBG>(Optional)
        .Field<&Cell::m_selectedBG>(Optional)
        .Field<&Cell::m_selectedBadge>(Optional)
        .Field<&Cell::m_disabledBG>(Optional)
        .Field<&Cell::m_disabledOverlay>(Optional)
        .Field<&Cell::m_cardView>(Optional)
        .Field<&Cell::m_cardOutline>(Optional)
        .Field<&Cell::m_equipTinkrelToastString>()
        .Field<&Cell::m_defaultSelectionOutlineColor>()
        .Inject(&Cell::m_loadoutManager)
        .Inject(&Cell::m_inventory)
        .Inject(&Cell::m_tinkrelTemplates)
        .Inject(&Cell::m_signalBus);
}

void TinkrelListCellView_V2::OnAwake()
{
    Nerin::UIView::OnAwake();
    m_button->OnTap() += {this, &Cell::OnDidTapTinkrelCell};
}

void TinkrelListCellView_V2::OnDestroy()
{
    if (m_button)
        m_button->OnTap().RemoveAllOf(*this);
    Nerin::UIView::OnDestroy();
}

// Stores everything before ConfigureData, which draws from the stored info and flags. selectedSlot
// is empty when no slot is chosen.
void TinkrelListCellView_V2::Prepare(std::optional<CharacterLoadoutCombatCardSlotViewModel> selectedSlot,
                                     TinkrelInfo tinkrel, int slotIndex, bool isLocked, bool isEquipped)
{
    m_selectedSlotViewModel = std::move(selectedSlot);
    m_tinkrelInfo = std::move(tinkrel);
    m_slotIndex = slotIndex;
    m_isLocked = isLocked;
    m_isEquipped = isEquipped;
    ConfigureData();
}

void TinkrelListCellView_V2::ConfigureData()
{
    if (!m_tinkrelInfo || !m_tinkrelInfo->CombatCardDetails)
        return;
    const CombatCard& card = m_tinkrelInfo->CombatCardDetails->CombatCard;
    if (m_cardView)
        m_cardView->SetCard(card, m_tinkrelInfo->Level());
    if (card.Display) {
        if (m_cardNameText)
            m_cardNameText->SetText(card.Display->NameID);
        if (m_descriptionTextView)
            m_descriptionTextView->SetText(card.Display->BehaviorDescription());
    }
    // Locked and equipped cells look the same, and both refuse a tap in OnDidTapTinkrelCell.
    for (const Ref<SceneObject>& disabled : {m_disabledBG, m_disabledOverlay}) {
        if (disabled)
            disabled->SetActive(m_isLocked || m_isEquipped);
    }
}

// Fires OnCellSelected only when selecting. Since deselecting is silent, a listener may call
// SelectCell(false) on a cell without setting off a loop.
void TinkrelListCellView_V2::SelectCell(bool isSelected)
{
    if (m_selectedBadge)
        m_selectedBadge->SetActive(isSelected);
    if (m_selectedBG)
        m_selectedBG->SetActive(isSelected);
    if (m_unselectedBG)
        m_unselectedBG->SetActive(!isSelected);
    if (isSelected)
        OnCellSelected(*this);
}

void TinkrelListCellView_V2::OnSetSelectable(bool isSelectable)
{
    m_button->SetInteractable(isSelectable);
}

void TinkrelListCellView_V2::OnDidTapTinkrelCell()
{
    if (m_isLocked || m_isEquipped) {
        // Stops a flash that is still running, so that its end can't reset the colour early: with
        // refused taps at 0 and 0.6 seconds, the outline stays red until about 1.6 seconds.
        m_ColorChangeRoutine.Stop();
        m_ColorChangeRoutine = StartRoutine(FlashOutline());
        return;
    }
    SelectCell(true);
    if (!m_selectedSlotViewModel) {
        Toast("ERROR_TINKREL_NOT_EQUIPPED", true);
        return;
    }
    SwapTinkrelCards();
}

// Runs as a coroutine that suspends at the wait and restores the normal colour when it resumes. If
// it is stopped in between, that last step doesn't run, and the flash started in its place
// restores the colour.
Routine TinkrelListCellView_V2::FlashOutline()
{
    if (!m_cardOutline)
        co_return;
    m_cardOutline->SetColor(Color::Red());
    co_await WaitSeconds(REFUSED_FLASH_SECONDS);
    m_cardOutline->SetColor(m_defaultSelectionOutlineColor);
}

// Relies on OnDidTapTinkrelCell having checked m_selectedSlotViewModel, which is dereferenced here
// without a test.
void TinkrelListCellView_V2::SwapTinkrelCards()
{
    const CharacterLoadoutCombatCardSlotViewModel& slot = *m_selectedSlotViewModel;
    const auto equipped = TinkrelSlotList::TinkrelIn(slot.Slot);
    const auto type = m_tinkrelInfo->TinkrelType();
    // A slot that already holds an owned companion needs a swap: one call names the companion
    // going out and the one coming in, with the same robot and slot on both sides, and each half
    // has its own result handler. An empty slot, or one whose companion has no inventory record,
    // gets a plain equip.
    if (equipped && m_inventory->TryGetTinkrelRecord(*equipped)) {
        m_loadoutManager->SwapTinkrelCardSlots(slot.Character, *equipped, slot.Slot, slot.Character, type, slot.Slot,
                                               {this, &Cell::HandleUnequipResult}, {this, &Cell::HandleEquipResult});
        return;
    }
    m_loadoutManager->EquipTinkrelToCombatCardSlot(slot.Character, type, slot.Slot, {this, &Cell::HandleEquipResult});
}

// Reports only a failure. The success toast comes from the equip half, so a swap isn't announced
// twice.
void TinkrelListCellView_V2::HandleUnequipResult(const UnequipTinkrelFromCombatCardSlotResult& result)
{
    if (!result.DidSucceed())
        Toast(Engine::EnumName(result.Status), true);
}

void TinkrelListCellView_V2::HandleEquipResult(const EquipTinkrelToCombatCardSlotResult& result)
{
    if (!result.DidSucceed()) {
        Toast(Engine::EnumName(result.Status), true);
        return;
    }
    // The companion's name is localised first and then inserted into the localised format. Without
    // a template there is no name to show, and the success stays silent.
    if (const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(m_tinkrelInfo->TinkrelType()))
        Toast(Localized(m_equipTinkrelToastString, {Localized(tinkrel->Name)}), false);
}

void TinkrelListCellView_V2::Toast(std::string message, bool isError)
{
    m_signalBus->Fire(ShowUIToastSignal{std::move(message), isError ? UIToastType::Error : UIToastType::Info});
}

void TinkrelSwappingViewController_V2::Describe(TypeBuilder<TinkrelSwappingViewController_V2>& type)
{
    type.Field<&Self::m_headerViewController>(Optional)
        .Field<&Self::m_selectedName>(Optional)
        .Field<&Self::m_selectedDescription>(Optional)
        .Field<&Self::m_scrollViewContent>()
        .Field<&Self::m_emptyListText>()
        .Field<&Self::m_tinkrelUISlots>()
        .Field<&Self::m_sortDropdown>()
        .Inject(&Self::m_combatTemplates, Optional)
        .Inject(&Self::m_dynamicStringTemplateManager)
        .Inject(&Self::m_combatCardSlotGameMasterTemplates)
        .Inject(&Self::m_contactTemplates, Optional)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_tinkrelTemplates)
        .Inject(&Self::m_viewFactory);
}

// Only stores the state; drawing waits for ConfigureViews. The details given here are the ones
// that ConfigureTinkrelScrollView looks up for the cells.
void TinkrelSwappingViewController_V2::Prepare(Protos::Common::Character character, int selectedSlotIndex,
                                               TinkrelCards details)
{
    m_character = character;
    if (m_contactTemplates)
        m_characterData = m_contactTemplates->GetContactCharacterData(character);
    m_selectedSlotTinkrelIndex = selectedSlotIndex;
    m_tinkrelCombatCardDetails = std::move(details);
}

void TinkrelSwappingViewController_V2::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // A new sort order needs no new card or deck details, so only the list is rebuilt.
    m_sortDropdown->OnSortModeChanged += {this, [this](TinkrelSort) { ConfigureTinkrelScrollView(); }};
    for (const Ref<TinkrelSlotUIView_V2>& view : m_tinkrelUISlots) {
        if (!view)
            continue;
        view->OnDidTapUnequipButton += {this, &Self::UnequipTinkrel};
        view->OnDidTapSwappingButton += {this, &Self::SlotSwap};
    }
}

void TinkrelSwappingViewController_V2::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    // The answer isn't handled here; the screen reacts to CharacterLoadoutDidUpdateSignal instead.
    m_loadoutManager->RefreshLoadouts({});
}

void TinkrelSwappingViewController_V2::ViewWillUnload()
{
    // Undoes ViewWillLoad: the cells go first, together with their handlers, and then the handlers
    // on the dropdown and the slot views, so that none of them calls into an unloaded screen.
    ClearTinkrelScrollView();
    m_sortDropdown->OnSortModeChanged.RemoveAllOf(*this);
    for (const Ref<TinkrelSlotUIView_V2>& view : m_tinkrelUISlots) {
        if (!view)
            continue;
        view->OnDidTapUnequipButton.RemoveAllOf(*this);
        view->OnDidTapSwappingButton.RemoveAllOf(*this);
    }
    UIViewController::ViewWillUnload();
}

void TinkrelSwappingViewController_V2::ConfigureViews()
{
    if (m_headerViewController)
        m_headerViewController->Prepare(BotLoadoutSubMenu::Tinkrels, m_character);
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // The loadout is fetched here only to see whether there is one. OnDeckDetails fetches it again
    // for its own use.
    if (!m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    m_dynamicStringTemplateManager->GetInventoryTinkrelCombatCardDetails({this, &Self::OnCardDetails});
}

void TinkrelSwappingViewController_V2::OnCardDetails(const TinkrelCards& details)
{
    m_dynamicStringTemplateManager->GetCharacterLoadoutCombatDeckDetails(
        m_character, true, {this, [this, details](const std::optional<CharacterLoadoutCombatDeckDetail>& deck) {
                                OnDeckDetails(details, deck);
                            }});
}

void TinkrelSwappingViewController_V2::OnDeckDetails(const TinkrelCards& details,
                                                     const std::optional<CharacterLoadoutCombatDeckDetail>& deck)
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // A deck for another robot than the current one is dropped, since Prepare may have changed
    // m_character after the request was made.
    if (!deck || deck->Character != m_character || !m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    m_tinkrelData = TinkrelSlotList::Build(details, *loadout, *deck, *m_combatCardSlotGameMasterTemplates);
    // Entries and views are paired by position, up to the shorter of the two: with 2 entries and 3
    // views, the third view isn't touched. The m_index of a view must match its place here,
    // because SlotSwap uses it as an index into the same list.
    for (size_t i = 0; i < m_tinkrelData.size() && i < m_tinkrelUISlots.size(); ++i) {
        if (!m_tinkrelUISlots[i])
            continue;
        m_tinkrelUISlots[i]->SetTinkrel(m_tinkrelData[i], TinkrelSlotList::LevelOf(m_tinkrelData[i], *m_inventory));
        m_tinkrelUISlots[i]->SetTinkrelSelected(int(i) == m_selectedSlotTinkrelIndex);
    }
    if (const CharacterLoadoutCombatCardSlotViewModel* selected = SelectedSlot(); selected && selected->Card.Display) {
        if (m_selectedName)
            m_selectedName->SetText(selected->Card.Display->NameID);
        if (m_selectedDescription)
            m_selectedDescription->SetText(selected->Card.Display->BehaviorDescription());
    }
    ConfigureTinkrelScrollView();
}

// Gives null when the index lies outside the list, as it does before the first OnDeckDetails, when
// m_tinkrelData is empty. The pointer leads into that vector, so it must not be kept across a
// rebuild of the data.
const CharacterLoadoutCombatCardSlotViewModel* TinkrelSwappingViewController_V2::SelectedSlot() const
{
    return m_selectedSlotTinkrelIndex >= 0 && m_selectedSlotTinkrelIndex < std::ssize(m_tinkrelData)
               ? &m_tinkrelData[size_t(m_selectedSlotTinkrelIndex)]
               : nullptr;
}

// Removes the handler before destroying each cell's scene object. m_currentlySelectedCell is reset
// as well, as it would otherwise still refer to a destroyed cell.
void TinkrelSwappingViewController_V2::ClearTinkrelScrollView()
{
    for (const Ref<Cell>& cell : m_cells) {
        if (!cell)
            continue;
        cell->OnCellSelected.RemoveAllOf(*this);
        Destroy(&cell->GetSceneObject());
    }
    m_cells.clear();
    m_currentlySelectedCell = nullptr;
}

// Builds the list anew each time: it gathers the owned companions that have a template, sorts
// them, and only then replaces the old cells with new ones.
void TinkrelSwappingViewController_V2::ConfigureTinkrelScrollView()
{
    std::vector<TinkrelInfo> tinkrels;
    for (const auto& [type, record] : m_inventory->Tinkrels()) {
        const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(type);
        if (!tinkrel)
            continue;
        if (const TinkrelCombatCardDetails* details = m_tinkrelCombatCardDetails.TryGet(type))
            tinkrels.emplace_back(*tinkrel, record, *details);
        else
            tinkrels.emplace_back(*tinkrel, record);
    }
    const std::vector<TinkrelInfo> sorted = m_sortDropdown->ApplySort(tinkrels);
    ClearTinkrelScrollView();
    const CharacterLoadoutCombatCardSlotViewModel* selected = SelectedSlot();
    const auto selectedTinkrel = selected ? TinkrelSlotList::TinkrelIn(selected->Slot) : std::nullopt;
    for (const TinkrelInfo& tinkrel : sorted) {
        const Ref<Cell> cell = m_viewFactory->Create<Cell>(m_scrollViewContent);
        if (!cell)
            continue;
        // The card is compared with those of all listed slots, not just the chosen one, so a
        // companion in slot 2 is also refused while slot 0 is being changed.
        const bool isEquipped = tinkrel.CombatCardDetails && std::ranges::any_of(m_tinkrelData, [&](const auto& entry) {
                                    return entry.Card.Card() == tinkrel.CombatCardDetails->CombatCard.Card();
                                });
        cell->Prepare(selected ? std::optional(*selected) : std::nullopt, tinkrel, m_selectedSlotTinkrelIndex, false,
                      isEquipped);
        // An empty optional equals no companion type, so no cell is marked when the chosen slot
        // holds no companion.
        if (selectedTinkrel == tinkrel.TinkrelType()) {
            cell->SelectCell(true);
            m_currentlySelectedCell = cell;
        }
        // Subscribed after the SelectCell above, so that marking the companion already in the slot
        // doesn't reach OnCellSelected.
        cell->OnCellSelected += {this, &Self::OnCellSelected};
        m_cells.push_back(cell);
    }
    m_emptyListText->SetActive(sorted.empty());
    Relayout();
}

void TinkrelSwappingViewController_V2::OnCellSelected(TinkrelListCellView_V2& /*cell*/)
{
    if (m_currentlySelectedCell)
        m_currentlySelectedCell->SelectCell(false);
}

// Runs the whole chain again, so the slot views, the text and the list all change together in
// OnDeckDetails.
void TinkrelSwappingViewController_V2::SlotSwap(int index)
{
    m_selectedSlotTinkrelIndex = index;
    ConfigureViews();
}

// Does nothing for an empty slot or for a companion without an inventory record. The slot isn't
// cleared here; the redraw waits for the loadout signal.
void TinkrelSwappingViewController_V2::UnequipTinkrel()
{
    const CharacterLoadoutCombatCardSlotViewModel* selected = SelectedSlot();
    const auto equipped = selected ? TinkrelSlotList::TinkrelIn(selected->Slot) : std::nullopt;
    if (!equipped || !m_inventory->TryGetTinkrelRecord(*equipped))
        return;
    m_loadoutManager->UnequipTinkrelFromCombatCardSlot(selected->Character, *equipped, selected->Slot,
                                                       {this, &Self::OnUnequipped});
}

void TinkrelSwappingViewController_V2::OnUnequipped(const UnequipTinkrelFromCombatCardSlotResult& result)
{
    if (!result.DidSucceed())
        m_signalBus->Fire(ShowUIToastSignal{Engine::EnumName(result.Status), UIToastType::Error});
}

void TinkrelSwappingViewController_V2::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Updates for other robots are ignored, and so are all updates while m_characterData is empty.
    if (signal.Loadout && m_characterData && signal.Loadout->Character() == m_characterData->Character)
        ConfigureViews();
}

void TinkrelSwappingViewController_V2::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal)
{
    // The contact data is looked up again, because the stored copy came from the templates before
    // this update.
    m_characterData = signal.Template->GetContactCharacterData(m_character);
    ConfigureViews();
}

} // namespace Tavro
