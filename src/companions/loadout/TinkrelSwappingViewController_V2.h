/*
 * Splits the work between a controller, which creates and destroys the cells, and cells that act
 * on their own once prepared. The controller gives each cell the chosen slot and one companion;
 * the cell sends the equip or swap request and tells the controller through OnCellSelected that it
 * is now selected. Both signals that the controller listens to lead back to ConfigureViews, so the
 * data and the list are rebuilt from one place.
 */
#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "companions/TinkrelInfo.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombatCardView;
class ILoadoutHeader;
class ICharacterLoadoutCombatCardSlotGameMasterTemplates;
class ICharacterLoadoutManager;
class ICombatGameMasterTemplates;
class IDynamicStringTemplateManager;
class IInventory;
class ITinkrelGameMasterTemplates;
class SignalBus;
class TinkrelSlotUIView_V2;
class TinkrelSortDropdownView;
class UIButton;
class UIViewFactory;
struct EquipTinkrelToCombatCardSlotResult;
struct UnequipTinkrelFromCombatCardSlotResult;

/// One owned companion in the swapping list: its card, and whether it is chosen; an equipped or locked one refuses.
class TinkrelListCellView_V2 final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<TinkrelListCellView_V2>& type);

    // A cell needs this before it is tapped, because the request is built from the slot and
    // companion stored here.
    void Prepare(std::optional<CharacterLoadoutCombatCardSlotViewModel> selectedSlot, TinkrelInfo tinkrel,
                 int slotIndex, bool isLocked, bool isEquipped);
    void SelectCell(bool isSelected);
    // Changes only whether the button reacts; the locked and equipped flags stay as Prepare set
    // them.
    void OnSetSelectable(bool isSelectable);
    // Dereferences m_tinkrelInfo without a test, so it may be called only after Prepare.
    const TinkrelInfo& Tinkrel() const { return *m_tinkrelInfo; }
    bool IsEquipped() const { return m_isEquipped; }

    // Fires when the cell becomes selected, by a tap or by code, and never when it is deselected.
    Event<TinkrelListCellView_V2&> OnCellSelected;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void ConfigureData();
    void OnDidTapTinkrelCell();
    Routine FlashOutline();
    void SwapTinkrelCards();
    void HandleUnequipResult(const UnequipTinkrelFromCombatCardSlotResult& result);
    void HandleEquipResult(const EquipTinkrelToCombatCardSlotResult& result);
    void Toast(std::string message, bool isError);

    Ref<UIButton> m_button;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<Nerin::UITextView> m_cardNameText;
    Ref<SceneObject> m_unselectedBG;
    Ref<SceneObject> m_selectedBG;
    Ref<SceneObject> m_selectedBadge;
    Ref<SceneObject> m_disabledBG;
    Ref<SceneObject> m_disabledOverlay;
    Ref<CombatCardView> m_cardView;
    Ref<Engine::Image> m_cardOutline;
    std::string m_equipTinkrelToastString = "ID_LOADOUT_EQUIPPED_TINKREL_TOAST_FORMAT";
    // The colour that the outline returns to after a refused tap.
    Color m_defaultSelectionOutlineColor = Color::White();
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IInventory> m_inventory;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<SignalBus> m_signalBus;

    std::optional<TinkrelInfo> m_tinkrelInfo;
    int m_slotIndex = -1;
    // Empty when the controller had no chosen slot; a tap then raises an error toast and sends no
    // request.
    std::optional<CharacterLoadoutCombatCardSlotViewModel> m_selectedSlotViewModel;
    bool m_isLocked = false;
    bool m_isEquipped = false;
    // Kept so that a second refused tap can stop the flash of the first.
    RoutineHandle m_ColorChangeRoutine;
};

/// Puts a companion into one companion slot of a robot, replaces it, or takes it out: the robot's slots with one
/// chosen, its card's text, and every owned companion below, in the sort dropdown's order.
class TinkrelSwappingViewController_V2 final
    : public UIViewController,
      public ISignalListener<CharacterLoadoutDidUpdateSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>> {
public:
    using TinkrelCards = OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelCombatCardDetails>;

    static void Describe(TypeBuilder<TinkrelSwappingViewController_V2>& type);

    void Prepare(Protos::Common::Character character, int selectedSlotIndex, TinkrelCards details);
    // Takes a position among the listed slots, as sent by the tapped slot view, and not a slot
    // number of the loadout.
    void SlotSwap(int index);
    void UnequipTinkrel();
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal) override;

    const std::vector<Ref<TinkrelListCellView_V2>>& Cells() const { return m_cells; }
    int SelectedSlotIndex() const { return m_selectedSlotTinkrelIndex; }

private:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnCardDetails(const TinkrelCards& details);
    void OnDeckDetails(const TinkrelCards& details, const std::optional<CharacterLoadoutCombatDeckDetail>& deck);
    void ConfigureTinkrelScrollView();
    void ClearTinkrelScrollView();
    void OnCellSelected(TinkrelListCellView_V2& cell);
    void OnUnequipped(const UnequipTinkrelFromCombatCardSlotResult& result);
    const CharacterLoadoutCombatCardSlotViewModel* SelectedSlot() const;

    Ref<ILoadoutHeader> m_headerViewController;
    Ref<Nerin::UITextView> m_selectedName;
    Ref<Nerin::UITextView> m_selectedDescription;
    Ref<Transform> m_scrollViewContent;
    Ref<SceneObject> m_emptyListText;
    // Matched by position with m_tinkrelData. Null entries are skipped but still take up their
    // position.
    std::vector<Ref<TinkrelSlotUIView_V2>> m_tinkrelUISlots;
    Ref<TinkrelSortDropdownView> m_sortDropdown;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<ICharacterLoadoutCombatCardSlotGameMasterTemplates> m_combatCardSlotGameMasterTemplates;
    // May be null, in which case Prepare skips the lookup of m_characterData.
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IInventory> m_inventory;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<UIViewFactory> m_viewFactory;

    // Set only by Prepare, and read when the cells of the list are built.
    TinkrelCards m_tinkrelCombatCardDetails;
    // Replaced as a whole by OnDeckDetails and empty until its first run. Slots that don't allow a
    // replacement have no entry.
    std::vector<CharacterLoadoutCombatCardSlotViewModel> m_tinkrelData;
    std::optional<ContactCharacterData> m_characterData;
    Protos::Common::Character m_character{};
    // Stored without a range check by Prepare and SlotSwap; SelectedSlot tests it against
    // m_tinkrelData at each use.
    int m_selectedSlotTinkrelIndex = 0;
    // The cell whose companion sat in the chosen slot when the list was built, or null. It is
    // reset whenever m_cells is cleared.
    Ref<TinkrelListCellView_V2> m_currentlySelectedCell;
    std::vector<Ref<TinkrelListCellView_V2>> m_cells;
};

} // namespace Tavro
