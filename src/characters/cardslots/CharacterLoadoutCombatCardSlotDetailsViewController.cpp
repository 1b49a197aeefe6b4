/*
 * Runs the detail screen of one combat-card slot, drawing everything from m_viewModel. Prepare
 * stores the model, ViewDidLoad draws it, and button taps send requests to the loadout manager.
 * The result handlers only show toasts or refresh the balance; they do not change the slot. The
 * new state arrives with the loadout update signal, for which the screen rebuilds its view model
 * through asynchronous lookups and then runs ConfigureViews again.
 */
#include "characters/cardslots/CharacterLoadoutCombatCardSlotDetailsViewController.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/cardslots/CardSocketRankHeader.h"
#include "characters/cardslots/CharacterLoadoutCombatCardSlotView.h"
#include "characters/cardslots/CharacterLoadoutCombatCardUpgradeView.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/ITinkrelSelectScreen.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelTemplate.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "robots/loadout/LoadoutResults.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "store/api/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

namespace {

using Self = CharacterLoadoutCombatCardSlotDetailsViewController;
using SlotViewModel = CharacterLoadoutCombatCardSlotViewModel;

/// The entry of a price list at the slot's level; the list may be shorter than the levels a reply carries.
std::optional<int32_t> PriceAt(const std::vector<int32_t>& costs, int32_t level)
{
    // With costs {10, 20, 30}, level 2 gives 30, while level 3 and level -1 give none.
    return level >= 0 && level < std::ssize(costs) ? std::optional(costs[size_t(level)]) : std::nullopt;
}

} // namespace

void CharacterLoadoutCombatCardSlotDetailsViewController::Describe(TypeBuilder<Self>& type)
{
    // References marked Optional may be null, so the shop, player, companion template, icon
    // archive and preview members are tested before use. The required ones are used without a
    // test.
    type.Field<&Self::m_socketRankHeader>()
        .Field<&Self::m_tutorialTextView>()
        .Field<&Self::m_activateButton>()
        .Field<&Self::m_activateCostIconImage>()
        .Field<&Self::m_activateCostTextView>()
        .Field<&Self::m_swapButton>()
        .Field<&Self::m_acquiredUpgradePointsTextView>()
        .Field<&Self::m_acquiredUpgradePointsIconImage>()
        .Field<&Self::m_unequipTinkrelButton>()
        .Field<&Self::m_cardSlotViewPrefab>()
        .Field<&Self::m_cardSlotParentContainer>()
        .Field<&Self::m_cardLevelMaxedTextView>()
        .Field<&Self::m_upgradePreviewView>(Optional)
        .Field<&Self::m_resourcesDrawerView>()
        .Field<&Self::m_swapTinkrelString>(Optional)
        .Field<&Self::m_equipTinkrelString>(Optional)
        .Field<&Self::m_equipTinkrelToastString>(Optional)
        .Field<&Self::m_iconAssetArchive>(Optional)
        .Inject(&Self::m_shopManager, Optional)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_contactTemplates, Optional)
        .Inject(&Self::m_playerManager, Optional)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_dynamicStringTemplateManager)
        .Inject(&Self::m_tinkrelTemplates, Optional);
}

bool CharacterLoadoutCombatCardSlotDetailsViewController::IsFirstTimePresenting() const
{
    // Without a player manager this is false, so a true result also means that m_playerManager can
    // be dereferenced.
    return m_playerManager && !m_playerManager->HasCompletedTutorial(PlayerTutorialType::EquipTinkrel);
}

void CharacterLoadoutCombatCardSlotDetailsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_activateButton->OnTap() += {this, &Self::OnActivateTapped};
    m_swapButton->OnTap() += {this, &Self::ChooseTinkrel};
    m_unequipTinkrelButton->OnTap() += {this, &Self::OnUnequipTapped};
    // A card view left from an earlier load is dropped here, handler first, and ConfigureSlotView
    // then makes a fresh one. The pointer has to be cleared, since that method creates a view only
    // when it is null.
    if (m_cardSlotView) {
        m_cardSlotView->OnTap().RemoveAllOf(*this);
        Destroy(&m_cardSlotView->GetSceneObject());
        m_cardSlotView = nullptr;
    }
}

// Must run before the view loads, because ViewDidLoad draws straight from m_viewModel. The rank
// header gets the same model here and keeps its own copy.
void CharacterLoadoutCombatCardSlotDetailsViewController::Prepare(SlotViewModel viewModel)
{
    m_viewModel = std::move(viewModel);
    m_socketRankHeader->Initialize(m_viewModel);
}

void CharacterLoadoutCombatCardSlotDetailsViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    // Comes before the tutorial is marked complete: ShowBasicInformation asks
    // IsFirstTimePresenting whether to show the tutorial text, and marking it first could hide the
    // text on its only showing.
    ConfigureViews();
    if (m_viewModel.Template.IsReplacementEnabled && IsFirstTimePresenting())
        m_playerManager->CompleteTutorial(PlayerTutorialType::EquipTinkrel);
    if (m_upgradePreviewView)
        m_upgradePreviewView->GetSceneObject().SetActive(false);
}

void CharacterLoadoutCombatCardSlotDetailsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Undoes the subscriptions made in ViewWillLoad, which adds them anew at each load; without
    // this a reloaded screen would handle one tap twice.
    for (const Ref<UIButton>& button : {m_activateButton, m_swapButton, m_unequipTinkrelButton})
        button->OnTap().RemoveAllOf(*this);
    if (m_cardSlotView)
        m_cardSlotView->OnTap().RemoveAllOf(*this);
}

// Safe to repeat: it runs at load and again after each accepted loadout update, so every step sets
// state outright instead of adding to it.
void CharacterLoadoutCombatCardSlotDetailsViewController::ConfigureViews()
{
    ShowBasicInformation();
    if (m_viewModel.Template.IsReplacementEnabled)
        ShowReplaceableSlot();
    else
        ShowSpecialAbilitySlot();
    ConfigureSlotView();
    // Last, so that the layout takes in the rows shown or hidden above and a card view that was
    // just created.
    Relayout();
}

void CharacterLoadoutCombatCardSlotDetailsViewController::ShowBasicInformation()
{
    m_tutorialTextView->GetSceneObject().SetActive(m_viewModel.Template.IsReplacementEnabled
                                                   && IsFirstTimePresenting());
    using Currency = Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency;
    // A missing shop manager and an unknown balance both show as 0.
    const int32_t points =
        m_shopManager ? m_shopManager->TryGetCurrencyBalance(Currency::UPGRADE_POINT).value_or(0) : 0;
    m_acquiredUpgradePointsTextView->SetText(std::to_string(points));
    if (!m_iconAssetArchive)
        return;
    // The lookup can fail or yield an empty reference; in both cases the two images keep the
    // sprites they have. The balance and the activation price share one icon.
    if (const auto icon = m_iconAssetArchive->TryGet(ResourceDrawerItemType::Filament); icon && *icon) {
        m_acquiredUpgradePointsIconImage->SetOverrideSprite(*icon);
        m_activateCostIconImage->SetOverrideSprite(*icon);
    }
}

void CharacterLoadoutCombatCardSlotDetailsViewController::ShowReplaceableSlot()
{
    const CharacterLoadoutCombatCardSlot& slot = m_viewModel.Slot;
    m_cardLevelMaxedTextView->GetSceneObject().SetActive(false);
    // An unlocked slot has nothing left to pay for, so the price drawer and the activate button
    // go. Swap and unequip appear only with a companion in place; for an empty slot the way in is
    // a tap on the card view, set up in ConfigureSlotView.
    if (slot.IsReplacementUnlocked) {
        const bool hasTinkrel = slot.Replacement.EquippedTinkrel.has_value();
        m_resourcesDrawerView->SetActive(false);
        m_activateButton->GetSceneObject().SetActive(false);
        m_unequipTinkrelButton->GetSceneObject().SetActive(hasTinkrel);
        m_swapButton->GetSceneObject().SetActive(hasTinkrel);
        m_swapButton->SetText(hasTinkrel ? m_swapTinkrelString : m_equipTinkrelString);
        return;
    }
    m_resourcesDrawerView->SetActive(true);
    // The slot's level is the index into the price list. If the list has no entry there, the price
    // text is left blank and the button still shows.
    const auto price = PriceAt(m_viewModel.Template.UpgradePointCosts, slot.Level);
    m_activateCostTextView->SetText(price ? std::to_string(*price) : std::string());
    m_swapButton->GetSceneObject().SetActive(false);
    m_activateButton->GetSceneObject().SetActive(true);
}

void CharacterLoadoutCombatCardSlotDetailsViewController::ShowSpecialAbilitySlot()
{
    m_resourcesDrawerView->SetActive(false);
    // A special-ability slot takes no companion, so none of the three actions applies. Upgrading
    // it goes through the rank header.
    for (const Ref<UIButton>& button : {m_activateButton, m_swapButton, m_unequipTinkrelButton})
        button->GetSceneObject().SetActive(false);
    // The list holds one price for each step up, so a level equal to its length has no further
    // step: with four prices, level 4 shows the label and level 3 does not.
    m_cardLevelMaxedTextView->GetSceneObject().SetActive(m_viewModel.Slot.Level
                                                         == std::ssize(m_viewModel.Template.UpgradePointCosts));
}

void CharacterLoadoutCombatCardSlotDetailsViewController::ConfigureSlotView()
{
    // The view is kept between configurations and only given new data, so a loadout update does
    // not create another one.
    if (!m_cardSlotView)
        m_cardSlotView = Instantiate(m_cardSlotViewPrefab, Placement{.parent = m_cardSlotParentContainer});
    m_cardSlotView->ConfigureData(m_viewModel);
    // Set at each configuration: a handler made only with the view would be missing once a companion was taken out.
    m_cardSlotView->OnTap().RemoveAllOf(*this);
    const auto& slot = m_viewModel.Slot;
    // A tap opens the picker only while the slot is empty. Once a companion is in it, the swap
    // button leads to the same method.
    if (m_viewModel.Template.IsReplacementEnabled && !slot.Replacement.EquippedTinkrel)
        m_cardSlotView->OnTap() += {this, &Self::ChooseTinkrel};
}

void CharacterLoadoutCombatCardSlotDetailsViewController::OnActivateTapped()
{
    m_loadoutManager->UnlockCombatCardSlotReplacement(m_viewModel.Character, m_viewModel.Slot.CombatCardSlot,
                                                      {this, &Self::OnActivated});
}

void CharacterLoadoutCombatCardSlotDetailsViewController::OnActivated(
    const UnlockCharacterCombatCardSlotReplacementResult& result)
{
    if (!result.DidSucceed())
        m_signalBus->Fire(ShowUIToastSignal{Localized(NEED_UPGRADE_POINTS_TOAST), UIToastType::Warning});
    // Redraws the balance, the icons and the tutorial text, but not the buttons. These change when
    // OnSignalFired receives the updated loadout.
    ShowBasicInformation();
}

// Works in two steps: first the card details of the companions are fetched, then the picker is
// presented with them. Both the empty slot's tap and the swap button end up here.
void CharacterLoadoutCombatCardSlotDetailsViewController::ChooseTinkrel()
{
    m_dynamicStringTemplateManager->GetInventoryTinkrelCombatCardDetails(
        {this, [this](const IDynamicStringTemplateManager::TinkrelCards& cards) {
             // The inner callback holds its own copy of the cards, as the reference is only good
             // for the outer call. Slot and character are read from m_viewModel when the picker is
             // prepared, so an update in between is taken into account.
             Present<ITinkrelSelectScreen>(true, {this, [this, cards](ITinkrelSelectScreen& picker) {
                                                      picker.Prepare(cards, {}, {this, &Self::OnTinkrelChosen},
                                                                     m_viewModel.Slot, m_viewModel.Character, {});
                                                  }});
         }});
}

void CharacterLoadoutCombatCardSlotDetailsViewController::OnTinkrelChosen(const TinkrelInventoryRecord& record)
{
    const auto type = record.TinkrelType;
    const auto& equipped = m_viewModel.Slot.Replacement.EquippedTinkrel;
    // The chosen type is captured because OnEquipped needs it to name the companion in its toast.
    // Both branches below share this callback.
    const auto onEquipped = Callback<void(const EquipTinkrelToCombatCardSlotResult&)>(
        this, [this, type](const EquipTinkrelToCombatCardSlotResult& result) { OnEquipped(result, type); });
    // A swap needs an equipped companion that the inventory still has a record for; otherwise the
    // chosen one is simply equipped.
    if (equipped && m_inventory->TryGetTinkrelRecord(equipped->TinkrelType)) {
        // Both sides name the same character and slot, since one companion leaves the slot that
        // the other enters. The two halves report separately, to OnUnequipped and to onEquipped.
        m_loadoutManager->SwapTinkrelCardSlots(m_viewModel.Character, equipped->TinkrelType, m_viewModel.Slot,
                                               m_viewModel.Character, type, m_viewModel.Slot,
                                               {this, &Self::OnUnequipped}, onEquipped);
        return;
    }
    m_loadoutManager->EquipTinkrelToCombatCardSlot(m_viewModel.Character, type, m_viewModel.Slot, onEquipped);
}

// Success only brings a toast. m_viewModel is left alone until the loadout signal comes.
void CharacterLoadoutCombatCardSlotDetailsViewController::OnEquipped(const EquipTinkrelToCombatCardSlotResult& result,
                                                                     Protos::Tinkrel::TinkrelV3Type type)
{
    if (!result.DidSucceed()) {
        ShowError(EnumName(result.Status));
        return;
    }
    // The toast needs the companion's name, so without the templates or an entry for this type a
    // successful equip passes silently.
    if (const TinkrelTemplate* tinkrel = m_tinkrelTemplates ? m_tinkrelTemplates->TryGetTinkrel(type) : nullptr)
        m_signalBus->Fire(
            ShowUIToastSignal{Localized(m_equipTinkrelToastString, {Localized(tinkrel->Name)}), UIToastType::Info});
}

void CharacterLoadoutCombatCardSlotDetailsViewController::OnUnequipTapped()
{
    // The button may be tapped after the slot was emptied, so the companion is checked again
    // before its type is read.
    const auto& equipped = m_viewModel.Slot.Replacement.EquippedTinkrel;
    if (!equipped)
        return;
    m_loadoutManager->UnequipTinkrelFromCombatCardSlot(m_viewModel.Character, equipped->TinkrelType, m_viewModel.Slot,
                                                       {this, &Self::OnUnequipped});
}

void CharacterLoadoutCombatCardSlotDetailsViewController::OnUnequipped(
    const UnequipTinkrelFromCombatCardSlotResult& result)
{
    // Success needs no message, because the emptied slot is drawn when the loadout update arrives.
    if (!result.DidSucceed())
        ShowError(EnumName(result.Status));
}

void CharacterLoadoutCombatCardSlotDetailsViewController::ShowError(const std::string& status)
{
    // The status is shown as its enum name and is not localized.
    m_signalBus->Fire(ShowUIToastSignal{status, UIToastType::Error});
}

void CharacterLoadoutCombatCardSlotDetailsViewController::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // The signal is fired for loadouts of other characters too, and may carry none; only this
    // screen's character matters.
    if (!signal.Loadout || signal.Loadout->Character() != m_viewModel.Character)
        return;
    GetUpdatedSlotViewModel(*signal.Loadout, {this, [this](const std::optional<SlotViewModel>& model) {
                                                  // Without a complete model the screen keeps showing
                                                  // the last one, which is better than a half-filled
                                                  // slot.
                                                  if (!model)
                                                      return;
                                                  m_viewModel = *model;
                                                  ConfigureViews();
                                              }});
}

// The answer may come later, through up to two nested lookups. Every branch ends in one call of
// the callback, so a new early return must call it as well.
void CharacterLoadoutCombatCardSlotDetailsViewController::GetUpdatedSlotViewModel(
    const ICharacterLoadout& loadout, Callback<void(const std::optional<SlotViewModel>&)> callback)
{
    CharacterLoadoutCombatCardSlot slot;
    if (!loadout.TryGetCombatCardSlot(m_viewModel.Slot.CombatCardSlot, slot)) {
        callback(std::nullopt);
        return;
    }
    // The lambda captures the slot by value and not the loadout, whose reference may no longer be
    // valid when the reply comes.
    m_dynamicStringTemplateManager->GetCharacterLoadoutCombatDeckDetails(
        m_viewModel.Character, true,
        {this, [this, slot, callback](const std::optional<CharacterLoadoutCombatDeckDetail>& deck) {
             if (!deck) {
                 callback(std::nullopt);
                 return;
             }
             // For an equipped companion the card to show is the companion's own, found by type in
             // the inventory details and not in the deck. The deck must still have arrived to get
             // this far.
             if (slot.Replacement.Exists && slot.Replacement.EquippedTinkrel) {
                 const auto type = slot.Replacement.EquippedTinkrel->TinkrelType;
                 m_dynamicStringTemplateManager->GetInventoryTinkrelCombatCardDetails(
                     {this, [this, slot, type, callback](const IDynamicStringTemplateManager::TinkrelCards& cards) {
                          const TinkrelCombatCardDetails* details = cards.TryGet(type);
                          // A companion card carries no next-level card, hence the empty fourth
                          // argument. A type missing from the details gives none.
                          callback(details ? std::optional<SlotViewModel>(
                                                 SlotViewModel(m_viewModel.Character, slot, details->CombatCard,
                                                               std::nullopt, m_viewModel.Template))
                                           : std::nullopt);
                      }});
                 return;
             }
             const CombatCard* card = deck->TryGetCombatCard(slot.CombatCardSlot);
             if (!card) {
                 callback(std::nullopt);
                 return;
             }
             // Looks up the same card one level higher for comparison. At the top level, or when
             // the deck lacks it, the model simply has no next card.
             const CombatCard* next = deck->TryGetCombatCard(card->SlotIdentity()->NextLevelSlot());
             // The template is carried over from the current model, as an update changes the slot
             // and its cards but not what the slot is.
             callback(SlotViewModel(m_viewModel.Character, slot, *card, next ? std::optional(*next) : std::nullopt,
                                    m_viewModel.Template));
         }});
}

} // namespace Tavro
