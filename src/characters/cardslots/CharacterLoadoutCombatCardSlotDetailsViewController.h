/*
 * Declares the screen that manages a single combat-card slot and follows changes of its
 * character's loadout. A caller hands over a slot model with Prepare before presenting the screen,
 * and the view callbacks then draw it. Actions go out through the injected managers, and their
 * effect comes back through the loadout signal, which replaces the model and redraws. Views and
 * texts come from the template, services from the container.
 */
#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class CardSocketRankHeader;
class CharacterLoadoutCombatCardSlotView;
class CharacterLoadoutCombatCardUpgradeView;
class IContactGameMasterTemplates;
class ICharacterLoadoutManager;
class IInventory;
class IPlayerManager;
class IShopManager;
class ITinkrelGameMasterTemplates;
class ResourceDrawerIconAssetArchive;
class UIButton;
struct EquipTinkrelToCombatCardSlotResult;
struct TinkrelInventoryRecord;
struct UnequipTinkrelFromCombatCardSlotResult;
struct UnlockCharacterCombatCardSlotReplacementResult;

/// One combat-card slot of a robot. A slot that a companion can take is activated here, and takes, swaps or gives
/// back its companion; a special-ability slot shows its card and whether it is at its top level.
class CharacterLoadoutCombatCardSlotDetailsViewController final
    : public UIViewController,
      public ISignalListener<CharacterLoadoutDidUpdateSignal> {
public:
    static constexpr const char* NEED_UPGRADE_POINTS_TOAST = "ID_TOAST_NEED_UPGRADE_POINTS";

    static void Describe(TypeBuilder<CharacterLoadoutCombatCardSlotDetailsViewController>& type);

    void Prepare(CharacterLoadoutCombatCardSlotViewModel viewModel);
    // Starts an asynchronous rebuild of the model, so ViewModel() may still return the old slot
    // right after this call.
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    /// None when the loadout has no such slot or its card is not known.
    void
    GetUpdatedSlotViewModel(const ICharacterLoadout& loadout,
                            Callback<void(const std::optional<CharacterLoadoutCombatCardSlotViewModel>&)> callback);
    // True while the player has not finished the tutorial on equipping a companion. It turns false
    // once ViewDidLoad has completed that tutorial for a replaceable slot.
    bool IsFirstTimePresenting() const;

    const CharacterLoadoutCombatCardSlotViewModel& ViewModel() const { return m_viewModel; }

private:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

    void ShowBasicInformation();
    void ShowReplaceableSlot();
    void ShowSpecialAbilitySlot();
    // Creates the card view when there is none and resets its tap handler each time.
    void ConfigureSlotView();
    void OnActivateTapped();
    void OnActivated(const UnlockCharacterCombatCardSlotReplacementResult& result);
    void ChooseTinkrel();
    void OnTinkrelChosen(const TinkrelInventoryRecord& record);
    // The type is that of the companion just chosen, passed along by the callback.
    void OnEquipped(const EquipTinkrelToCombatCardSlotResult& result, Protos::Tinkrel::TinkrelV3Type type);
    void OnUnequipTapped();
    void OnUnequipped(const UnequipTinkrelFromCombatCardSlotResult& result);
    void ShowError(const std::string& status);

    Ref<CardSocketRankHeader> m_socketRankHeader;
    Ref<Nerin::UITextView> m_tutorialTextView;
    Ref<UIButton> m_activateButton;
    Ref<Image> m_activateCostIconImage;
    Ref<Nerin::UITextView> m_activateCostTextView;
    Ref<UIButton> m_swapButton;
    Ref<Nerin::UITextView> m_acquiredUpgradePointsTextView;
    Ref<Image> m_acquiredUpgradePointsIconImage;
    Ref<UIButton> m_unequipTinkrelButton;
    Ref<CharacterLoadoutCombatCardSlotView> m_cardSlotViewPrefab;
    Ref<Transform> m_cardSlotParentContainer;
    Ref<Nerin::UITextView> m_cardLevelMaxedTextView;
    // Optional in the template and switched off as soon as the view has loaded.
    Ref<CharacterLoadoutCombatCardUpgradeView> m_upgradePreviewView;
    Ref<SceneObject> m_resourcesDrawerView;
    std::string m_swapTinkrelString = "ID_BUTTON_SWAP_CHARACTER_REPLACEABLE_COMBAT_CARD_SLOT";
    std::string m_equipTinkrelString = "ID_BUTTON_EQUIP_TINKREL";
    std::string m_equipTinkrelToastString = "ID_LOADOUT_EQUIPPED_TINKREL_TOAST_FORMAT";

    Ref<IShopManager> m_shopManager;
    Ref<IInventory> m_inventory;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<IPlayerManager> m_playerManager;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    // Set on the template like the views above, not injected, and may be null.
    Ref<ResourceDrawerIconAssetArchive> m_iconAssetArchive;

    // The single source for all that is drawn. An update replaces it whole, so do not keep
    // references into it across callbacks.
    CharacterLoadoutCombatCardSlotViewModel m_viewModel;
    // Made from m_cardSlotViewPrefab under m_cardSlotParentContainer. Null until the first
    // configuration, and again from ViewWillLoad until the next one.
    Ref<CharacterLoadoutCombatCardSlotView> m_cardSlotView;
};

} // namespace Tavro
