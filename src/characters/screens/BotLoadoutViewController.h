/*
 * Declares a loadout screen that combines bound views, injected services and a little state of its
 * own: the character, its contact data, the slot views and the last tab. Both signal overloads
 * feed that state, and only the loadout update leads to a redraw.
 */
#pragma once

#include "characters/api/screens/IBotLoadoutView.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class BotItemSlotView;
class CharacterHalvorn;
class CharacterLoadoutViewController;
class CharacterRankProgressBar;
class ICharacterLoadoutGameMasterTemplates;
class ICharacterLoadoutManager;
class ICharacterModItemTemplates;
class IInventory;
class IPlayerProgressionManager;
class ProgressBarUIView;
class UIButton;
class UITabsView;
struct EquipCharacterModItemResult;
struct UnequipCharacterModItemResult;

/// The older loadout of one robot: its model, level and ranks over two tabs, its combat-card slots and its
/// boost-core sockets, where cores go in and out and sockets are activated.
class BotLoadoutViewController final
    : public UIViewController,
      public IBotLoadoutView,
      public ISignalListener<CharacterLoadoutDidUpdateSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>> {
public:
    // The tab view's index is cast to this type, so Loadout must be tab 0 and Boosts tab 1.
    // Reordering the values without the tabs would show the wrong content.
    enum class LoadoutTabs { Loadout, Boosts };

    static constexpr const char* ACTIVATION_TITLE_ID = "ID_MODAL_TITLE_CONFIRM_BOT_MOD_ITEM_ACTIVATION";
    // Formatted with two arguments, the type and the amount of the first cost item.
    static constexpr const char* ACTIVATION_DESCRIPTION_ID = "ID_MODAL_CONFIRM_BOT_MOD_ITEM_ACTIVATION_FORMATTER";
    static constexpr const char* NOT_AFFORDABLE_TOAST = "ID_TOAST_NOT_AFFORDABLE";

    static void Describe(TypeBuilder<BotLoadoutViewController>& type);

    void Prepare(Protos::Common::Character character) override;
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal) override;

    // Empty until the sockets are first configured, which happens when the boosts tab is shown.
    const std::vector<Ref<BotItemSlotView>>& ItemSlotViews() const { return m_itemSlotViews; }
    const Ref<CharacterHalvorn>& BotHalvorn() const { return m_botHalvorn; }

private:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

    void ConfigureRobotData();
    void OnTabSelected(int index);
    void ConfigureSockets();
    void OnSocketTapped(Ref<BotItemSlotView> slotView);
    void OpenEquippedCore(const Ref<BotItemSlotView>& slotView);
    void OpenCoreSelection(const Ref<BotItemSlotView>& slotView);
    void OfferActivation(const Ref<BotItemSlotView>& slotView);
    // The selection screen comes in as a reference and is wrapped in a Ref for the reply, which
    // may arrive after it has closed.
    void OnCoreChosen(Ref<BotItemSlotView> slotView, UIViewController& selection,
                      std::shared_ptr<CharacterModItem> item);
    void OnBotInfoTapped();
    void ShowError(const std::string& status);

    Ref<UIButton> m_botInfoButton;
    std::vector<Ref<CharacterRankProgressBar>> m_characterRankProgressBars;
    Ref<ProgressBarUIView> m_xpBar;
    Ref<Nerin::UITextView> m_levelTextView;
    Ref<Transform> m_slotsRootRectTransform;
    // Instantiated under m_slotsRootRectTransform once for each slot view that is lacking.
    Ref<BotItemSlotView> m_itemSlotViewPrefab;
    Ref<CharacterLoadoutViewController> m_loadoutViewController;
    Ref<CharacterHalvorn> m_botHalvorn;
    Ref<UITabsView> m_tabsView;
    Ref<SceneObject> m_boostsView;
    Ref<SceneObject> m_loadoutView;

    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<ICharacterModItemTemplates> m_modItemTemplates;
    Ref<IInventory> m_inventory;

    // While empty, level and XP are not updated and loadout signals are ignored.
    std::optional<ContactCharacterData> m_characterData;
    // The view at position i belongs to the template's slot i, so views are added and removed only
    // at the end.
    std::vector<Ref<BotItemSlotView>> m_itemSlotViews;
    // If this is CHARACTER_UNSET when the views are configured, the current buddy is adopted.
    Protos::Common::Character m_character{};
    // Starts on the loadout tab and then follows OnTabSelected.
    int m_lastTabSelected = int(LoadoutTabs::Loadout);
};

} // namespace Tavro
