/*
 * Declares a picker screen that receives its context in one Prepare call: the slot view, a filter,
 * an optional restriction and the callbacks for choosing and cancelling. No other public method
 * takes these inputs, so a presenter calls Prepare before it relies on the list. The current
 * choice is kept as an optional that starts out empty. A result goes out through callbacks, which
 * spares the screen any knowledge of its presenter's type.
 */
#pragma once

#include "characters/api/mods/CharacterModItemDetails.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/ISignalListener.h"
#include "signals/UISignals.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class BotItemSlotView;
class CharacterModItemScrollView;
class CharacterSocketRankHeader;
class ICharacterLoadoutManager;
class ICharacterModItemRestrictionTemplates;
class IInventory;
class UIButton;
class UIDropdownView;

/// The owned boost cores that may go into one slot of a robot, sorted as the player picks; it hands the chosen one to
/// its presenter, which equips it and closes the screen.
class CharacterModItemSelectionViewController final : public UIViewController,
                                                      public ISignalListener<ViewControllerWillUnloadSignal> {
public:
    using Restriction = Protos::CharacterLoadout::CharacterModItemSlotRestriction;
    using ItemFilter = Callback<bool(int64_t)>;
    using ItemSelected = Callback<void(UIViewController&, std::shared_ptr<CharacterModItem>)>;

    enum class SortMode { Alphabetical, Rarity };

    struct SortModeMetadata {
        static void Describe(TypeBuilder<SortModeMetadata>& type);

        // The field shares its type's name. The initializer still reaches the enum, because a name
        // before :: is looked up among types and namespaces, not among fields.
        SortMode SortMode = SortMode::Alphabetical;
        std::string DisplayNameID;
    };

    static void Describe(TypeBuilder<CharacterModItemSelectionViewController>& type);

    // The filter answers for one int64_t at a time, and the selection callback receives this
    // controller along with the item, so the receiver can act on the screen. Pass std::nullopt for
    // a slot without a restriction; the cancel callback may be left empty.
    void Prepare(Ref<BotItemSlotView> slotView, ItemFilter shouldShowItemCallback, ItemSelected itemSelectedCallback,
                 std::optional<Restriction> restrictionType, Callback<> cancelledCallback);
    /// Runs the cancel callback, when one was given, then closes.
    void Dismiss() override;
    using UIViewController::Dismiss;

    void OnSignalFired(const ViewControllerWillUnloadSignal& signal) override;

    // Returns a reference to the live field, so the value changes with the selection and ends with
    // the controller; copy it to keep it. Check that it holds an item before reading one.
    const std::optional<CharacterModItemDetails>& SelectedItem() const { return m_selectedItem; }

private:
    void ViewDidLoad() override;
    void ViewIsEnabled() override;
    void ViewIsDisabled() override;
    void ConfigureViews() override;

    // Builds a new list by value and is const, so sorting cannot disturb the controller's own
    // state.
    std::vector<CharacterModItemDetails> GetSortedDetails() const;
    void ShowList();
    void ShowRestriction();
    bool IsModItemSelectable(const CharacterModItemDetails& details) const;
    void OnDidSelectItem(const CharacterModItemDetails& details);
    void OnSortDidSelect(int index);
    void EquipDidTap();
    void OnRefreshedAfterSocketScreen();

    Ref<UIButton> m_equipButton;
    Ref<Nerin::UITextView> m_emptyListText;
    std::string m_restrictionFormatID = "ID_MOD_ITEM_SELECTION_RESTRICTION_FORMAT";
    Ref<Nerin::UITextView> m_restrictionTextView;
    Ref<UIDropdownView> m_sortDropdownView;
    std::vector<SortModeMetadata> m_sortModes;
    Ref<CharacterSocketRankHeader> m_characterSocketRankHeader;
    Ref<CharacterModItemScrollView> m_modItemScrollView;

    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IInventory> m_inventory;
    // Unlike the other service types here, this one has no forward declaration above, so its name
    // has to come from one of the included headers.
    Ref<ICharacterModItemTemplates> m_modItemTemplates;
    Ref<ICharacterModItemRestrictionTemplates> m_modItemRestrictionTemplates;

    ItemFilter m_shouldShowItemCallback;
    ItemSelected m_itemSelectedCallback;
    Callback<> m_cancelledCallback;
    std::optional<Restriction> m_restrictionType;
    Ref<BotItemSlotView> m_slotView;
    CharacterModItemSlot m_currentSlot;
    std::optional<CharacterModItemDetails> m_selectedItem;
};

} // namespace Tavro
