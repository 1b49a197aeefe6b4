/*
 * Shows one character's level, XP and model, and lets the player fill, empty and activate its item
 * sockets. ConfigureViews is the common redraw: it fills in the character data and then runs the
 * handler of the last chosen tab, which builds either the embedded loadout or the sockets. A
 * tapped socket leads to item details, item selection or an activation prompt, and each of these
 * sends its request to the loadout manager. The screen does not edit the loadout itself; it
 * redraws when a loadout update for its character is signalled.
 */
#include "characters/screens/BotLoadoutViewController.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/mods/CharacterModItem.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "characters/api/templates/ICharacterModItemTemplates.h"
#include "characters/boostcores/CharacterModItemDetailsViewController.h"
#include "characters/boostcores/CharacterModItemSelectionViewController.h"
#include "characters/loadoutscreen/CharacterLoadoutViewController.h"
#include "characters/screens/BotDetailsViewController.h"
#include "characters/screens/BotItemSlotView.h"
#include "characters/screens/CharacterRankProgressBar.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "robots/art/CharacterHalvorn.h"
#include "robots/loadout/LoadoutResults.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/tabs/UITabsView.h"

namespace Tavro {

using Self = BotLoadoutViewController;

void BotLoadoutViewController::Describe(TypeBuilder<BotLoadoutViewController>& type)
{
    type.Field<&Self::m_botInfoButton>(Optional)
        .Field<&Self::m_characterRankProgressBars>(Optional)
        .Field<&Self::m_xpBar>(Optional)
        .Field<&Self::m_levelTextView>(Optional)
        .Field<&Self::m_slotsRootRectTransform>()
        .Field<&Self::m_itemSlotViewPrefab>()
        .Field<&Self::m_loadoutViewController>()
        .Field<&Self::m_botHalvorn>(Optional)
        .Field<&Self::m_tabsView>()
        .Field<&Self::m_boostsView>()
        .Field<&Self::m_loadoutView>()
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_loadoutTemplates)
        .Inject(&Self::m_modItemTemplates)
        .Inject(&Self::m_inventory);
}

// Stores the character and its data and sets up the rank bars. The remaining views are filled by
// ConfigureViews, which calls this itself when no character was set.
void BotLoadoutViewController::Prepare(Protos::Common::Character character)
{
    m_signalBus->Fire(NotificationsShouldHideSignal{});
    m_character = character;
    m_characterData = m_contactTemplates->GetContactCharacterData(character);
    // The bound list may hold empty entries, so each bar is checked.
    for (const Ref<CharacterRankProgressBar>& bar : m_characterRankProgressBars)
        if (bar)
            bar->Initialize(character);
}

void BotLoadoutViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    if (m_botInfoButton)
        m_botInfoButton->OnTap() += {this, &Self::OnBotInfoTapped};
    m_tabsView->OnSelect += {this, &Self::OnTabSelected};
}

void BotLoadoutViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    // No reply is handled here; the screen redraws through OnSignalFired when a loadout update for
    // its character is fired.
    m_loadoutManager->RefreshLoadouts({});
}

void BotLoadoutViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    if (m_botInfoButton)
        m_botInfoButton->OnTap().RemoveAllOf(*this);
    m_tabsView->OnSelect.RemoveAllOf(*this);
}

void BotLoadoutViewController::ConfigureViews()
{
    // Opened by content alone, the screen shows the buddy, as the loadout screens do.
    if (m_character == Protos::Common::Character::CHARACTER_UNSET)
        Prepare(m_loadoutManager->BuddyCharacter().Character);
    if (m_botHalvorn)
        m_botHalvorn->Configure(m_character, CharacterModelUIState::Loadout);
    ConfigureRobotData();
    m_tabsView->Select(m_lastTabSelected);
    // Called directly as well, so the tab's content is rebuilt whether or not Select raises
    // OnSelect for a tab that is already chosen.
    OnTabSelected(m_lastTabSelected);
}

void BotLoadoutViewController::ConfigureRobotData()
{
    const auto info = m_progressionManager->TryGetProgressionInfo(m_character);
    // With either the contact data or the progression missing, the level, rank bars and XP bar
    // keep what they last showed.
    if (!m_characterData || !info)
        return;
    if (m_levelTextView)
        m_levelTextView->SetText(std::to_string(info->CurrentLevel));
    // The rank bars follow the level too: a level that arrives after the screen opened would leave them on the old one.
    for (const Ref<CharacterRankProgressBar>& bar : m_characterRankProgressBars)
        if (bar)
            bar->Refresh();
    // Passes the total XP and the next level's requirement as they are. With 150 XP and a
    // requirement of 200 the bar receives 150 and 200, with no threshold subtracted.
    if (m_xpBar)
        m_xpBar->Set(float(info->CurrentXP), float(info->NextLevelXPRequirement()), true);
}

void BotLoadoutViewController::OnTabSelected(int index)
{
    // Remembered so that a redraw, for instance after a core was equipped, returns to the same
    // tab.
    m_lastTabSelected = index;
    switch (LoadoutTabs(index)) {
    case LoadoutTabs::Boosts:
        m_boostsView->SetActive(true);
        m_loadoutView->SetActive(false);
        ConfigureSockets();
        break;
    case LoadoutTabs::Loadout:
        m_loadoutView->SetActive(true);
        m_boostsView->SetActive(false);
        // The embedded controller gets its parent first and is then prepared with the current
        // character, on each redraw of this tab as well as on a tap.
        m_loadoutViewController->SetParentViewController(this);
        m_loadoutViewController->Prepare(m_character);
        break;
    }
}

void BotLoadoutViewController::ConfigureSockets()
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    const CharacterLoadoutTemplate* loadoutTemplate = m_loadoutTemplates->TryGetLoadout(m_character);
    // Sockets need both the template and the player's loadout. If one is absent, the existing slot
    // views stay untouched.
    if (!loadoutTemplate || !m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    const auto& templateSlots = loadoutTemplate->ModItemSlots;
    // Slot views are reused between redraws and only the difference is created or destroyed. With
    // 2 views and a template of 4 slots, two are added; with 6 views, the last two go.
    while (m_itemSlotViews.size() < templateSlots.size()) {
        const Ref<BotItemSlotView> view =
            Instantiate(m_itemSlotViewPrefab, Placement{.parent = m_slotsRootRectTransform});
        // The handler is attached only on creation, so redrawing a reused view cannot make one tap
        // fire twice.
        view->OnTap() += {this, [this, view] { OnSocketTapped(view); }};
        m_itemSlotViews.push_back(view);
    }
    while (m_itemSlotViews.size() > templateSlots.size()) {
        // The scene object has to be destroyed before the pop, while back() still refers to its
        // view.
        Destroy(&m_itemSlotViews.back()->GetSceneObject());
        m_itemSlotViews.pop_back();
    }
    // Sockets pair with the template's slots by position; a reply that holds fewer leaves the rest as they were.
    const auto& sockets = loadout->ModItemSlots();
    for (size_t i = 0; i < templateSlots.size() && i < sockets.size(); ++i)
        m_itemSlotViews[i]->ConfigureSlot(m_character, sockets[i], templateSlots[i]);
    // Runs after the loops because the number of children and their contents may have changed.
    Relayout();
}

void BotLoadoutViewController::OnSocketTapped(Ref<BotItemSlotView> slotView)
{
    if (!slotView)
        return;
    // The item is checked first, so a filled socket opens its details whatever IsActive says.
    // Activation is offered only for a socket that is both empty and inactive.
    if (slotView->Slot().HasItem())
        OpenEquippedCore(slotView);
    else if (slotView->Slot().IsActive())
        OpenCoreSelection(slotView);
    else
        OfferActivation(slotView);
}

void BotLoadoutViewController::OpenEquippedCore(const Ref<BotItemSlotView>& slotView)
{
    // A shared copy keeps this item alive and fixed for the callbacks, even if the slot view is
    // configured with another socket while the details are open.
    const std::shared_ptr<CharacterModItem> item = slotView->Slot().Item;
    // Despite its name, this callback asks the manager to unequip the item from the slot.
    const auto destroy = Callback<>(this, [this, item, slotView] {
        m_loadoutManager->UnequipCharacterModItem(m_character, item->Id, slotView->LoadoutSlotTemplate().TemplateID,
                                                  {this, [this](const UnequipCharacterModItemResult& result) {
                                                       // Success needs no action here; a failure is shown
                                                       // as a toast with the name of the status.
                                                       if (result.Status
                                                           != UnequipCharacterModItemResultStatus::Success)
                                                           ShowError(EnumName(result.Status));
                                                   }});
    });
    Present<CharacterModItemDetailsViewController>(
        true, {this, [item, slotView, destroy](CharacterModItemDetailsViewController& details) {
                   details.Configure(item, slotView, destroy);
               }});
}

void BotLoadoutViewController::OpenCoreSelection(const Ref<BotItemSlotView>& slotView)
{
    const auto restriction = slotView->SlotRestriction();
    // Decides by inventory id whether an item may be offered for this socket. It reads the
    // inventory and loadout each time it is called, not when the screen opens.
    const auto fits = Callback<bool(int64_t)>(this, [this, restriction](int64_t id) {
        const auto* item = m_inventory->CharacterModItems().TryGet(id);
        // TryGet yields a pointer to a pointer, so both levels are checked. An unknown id or a
        // missing template leaves found null and the item is refused.
        const CharacterModItemTemplate* found =
            item && *item ? m_modItemTemplates->TryGetTemplate((*item)->TemplateId) : nullptr;
        if (!found || !found->SupportsRestriction(restriction))
            return false;
        ICharacterLoadoutManager::LoadoutPtr loadout;
        // Without a loadout there are no sockets to compare with, so an item that meets the
        // restriction is accepted.
        if (!m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
            return true;
        // Leaves out items already socketed on this character. The comparison uses the item's own
        // id, not its template: if items 7 and 8 share a template and 7 is socketed, 8 is still
        // offered.
        return std::ranges::none_of(loadout->ModItemSlots(), [id](const CharacterModItemSlot& socket) {
            return socket.Item && socket.Item->Id == id;
        });
    });
    const auto chosen = CharacterModItemSelectionViewController::ItemSelected(
        this, [this, slotView](UIViewController& selection, std::shared_ptr<CharacterModItem> item) {
            OnCoreChosen(slotView, selection, std::move(item));
        });
    Present<CharacterModItemSelectionViewController>(
        true, {this, [slotView, fits, chosen, restriction](CharacterModItemSelectionViewController& selection) {
                   selection.Prepare(slotView, fits, chosen, restriction, {});
               }});
}

void BotLoadoutViewController::OnCoreChosen(Ref<BotItemSlotView> slotView, UIViewController& selection,
                                            std::shared_ptr<CharacterModItem> item)
{
    // A missing item or slot sends no request, and the selection screen stays open.
    if (!item || !slotView)
        return;
    // The reply may come later, so the selection screen is held as a Ref and tested again there.
    // It is dismissed only on success; after a failure it stays open under the error toast and
    // another item can be picked.
    m_loadoutManager->EquipCharacterModItem(
        m_character, item->Id, slotView->LoadoutSlotTemplate().TemplateID,
        {this, [this, slotView, item, screen = Ref(&selection)](const EquipCharacterModItemResult& result) {
             if (!result.DidSucceed()) {
                 ShowError(EnumName(result.Status));
                 return;
             }
             m_signalBus->Fire(CharacterModItemEquipmentDidChangeSignal{m_character, item});
             if (screen)
                 screen->Dismiss();
             if (slotView)
                 slotView->PlaySelectedAnimation();
         }});
}

void BotLoadoutViewController::OfferActivation(const Ref<BotItemSlotView>& slotView)
{
    const auto& costItems = slotView->LoadoutSlotTemplate().ActivationCost.CostItems;
    // A slot without cost items gets no prompt. This also guards the front() call below, which
    // needs at least one element.
    if (costItems.empty())
        return;
    if (!m_inventory->CanAffordCost(costItems)) {
        m_signalBus->Fire(ShowUIToastSignal{Localized(NOT_AFFORDABLE_TOAST), UIToastType::Warning});
        return;
    }
    const CostItem& first = costItems.front();
    // Copied because the confirmation runs later, when the slot view may already show another
    // socket.
    const std::string templateId = slotView->Slot().TemplateID;
    Present<AlertModalViewController>(
        true,
        AlertModalViewController::With({
            .Title = Localized(ACTIVATION_TITLE_ID),
            .Description = Localized(ACTIVATION_DESCRIPTION_ID, {EnumName(first.Type), std::to_string(first.Amount)}),
            .Callback = {this,
                         [this, templateId] {
                             // The reply is ignored; the socket's new state appears with the next
                             // loadout update signal.
                             m_loadoutManager->ActivateCharacterModItemSlot(m_character, templateId, {});
                         }},
        }));
}

void BotLoadoutViewController::OnBotInfoTapped()
{
    // The character is copied at the tap, so the details do not depend on a later change of
    // m_character.
    Present<BotDetailsViewController>(true, {this, [character = m_character](BotDetailsViewController& details) {
                                                 details.Prepare(character, false);
                                             }});
}

void BotLoadoutViewController::ShowError(const std::string& status)
{
    m_signalBus->Fire(ShowUIToastSignal{status, UIToastType::Error});
}

void BotLoadoutViewController::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Updates for other characters and signals without a loadout are ignored, as is any update
    // that arrives while this character has no contact data.
    if (m_characterData && signal.Loadout && signal.Loadout->Character() == m_character)
        ConfigureViews();
}

void BotLoadoutViewController::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal)
{
    // Replaces only the stored data; the views follow at the next ConfigureViews.
    m_characterData = signal.Template->GetContactCharacterData(m_character);
}

} // namespace Tavro
