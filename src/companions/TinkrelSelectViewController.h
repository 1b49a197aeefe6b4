/*
 * Declares the companion picker's screen, which keeps three kinds of state: what Prepare was
 * given, the list last built, and the record chosen from it. The filter is asked during a list
 * build, the confirm callback runs on the equip tap and the cancel callback on Dismiss. The screen
 * also listens for view controllers unloading, to refresh the stored card slot.
 */
#pragma once

#include "companions/TinkrelInfo.h"
#include "companions/api/ITinkrelSelectScreen.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/ISignalListener.h"
#include "signals/UISignals.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IContactGameMasterTemplates;
class IInventory;
class ITinkrelGameMasterTemplates;
class TinkrelLoadoutScrollView;
class TinkrelSortDropdownView;
class UIButton;
struct ContactCharacterData;
struct RefreshLoadoutsResult;

/// Picks one of the player's companions for a combat-card slot of a robot: a tap chooses, the equip button confirms.
class TinkrelSelectViewController final : public UIViewController,
                                          public ITinkrelSelectScreen,
                                          public ISignalListener<ViewControllerWillUnloadSignal> {
public:
    static void Describe(TypeBuilder<TinkrelSelectViewController>& type);

    /// Without a filter every companion is listed.
    void Prepare(IDynamicStringTemplateManager::TinkrelCards tinkrelCombatCardDetails,
                 Callback<bool(TinkrelType)> shouldShowTinkrelCallback,
                 Callback<void(const TinkrelInventoryRecord&)> confirmCallback, CharacterLoadoutCombatCardSlot cardSlot,
                 Protos::Common::Character character, Callback<> cancelledCallback) override;
    /// Runs the cancel callback, when one was given, also after a choice.
    void Dismiss() override;
    using UIViewController::Dismiss;
    // Accepts each companion; the scroll view uses it as its selectable predicate while the view
    // is enabled, so narrowing the list is left to the filter callback.
    bool IsTinkrelSelectable(const TinkrelInfo& /*tinkrel*/) const { return true; }
    /// The contact of the first robot, in the loadouts' order, that carries the companion.
    bool GetTinkrelOwner(TinkrelType tinkrel, ContactCharacterData& owner) const;

    void OnSignalFired(const ViewControllerWillUnloadSignal& signal) override;

    // The entries in the order shown; a list build replaces the contents behind the reference.
    const std::vector<TinkrelInfo>& Tinkrels() const { return m_tinkrels; }
    // Empty until the first tap in the list.
    const std::optional<TinkrelInventoryRecord>& SelectedTinkrel() const { return m_selectedTinkrel; }

private:
    void ViewIsEnabled() override;
    void ViewIsDisabled() override;
    void ConfigureViews() override;
    // Reads the inventory anew each time, so it serves the first build, a change of sort mode and
    // a loadout refresh alike.
    void ConfigureTinkrelScrollView();
    void ConfigureSelectedTinkrel();
    void OnDidSelectTinkrel(const TinkrelInfo& tinkrel);
    void OnEquipDidTap();
    void OnLoadoutsRefreshed(const RefreshLoadoutsResult& result);

    Ref<SceneObject> m_container;
    Ref<Nerin::UITextView> m_tinkrelDescriptionTextView;
    Ref<UIButton> m_equipButton;
    Ref<SceneObject> m_emptyListText;
    Ref<TinkrelSortDropdownView> m_sortDropdown;
    Ref<TinkrelLoadoutScrollView> m_tinkrelScrollView;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IInventory> m_inventory;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<IContactGameMasterTemplates> m_contactTemplates;

    // Its CombatCardSlot is the key by which the same slot is found again in a refreshed loadout.
    CharacterLoadoutCombatCardSlot m_cardSlot;
    Protos::Common::Character m_cardSlotCharacter{};
    // Looked up by companion kind, both for the list entries and for the description of the
    // choice.
    IDynamicStringTemplateManager::TinkrelCards m_tinkrelCombatCardDetails;
    Callback<bool(TinkrelType)> m_shouldShowTinkrelCallback;
    Callback<void(const TinkrelInventoryRecord&)> m_confirmCallback;
    Callback<> m_cancelledCallback;
    std::optional<TinkrelInventoryRecord> m_selectedTinkrel;
    std::vector<TinkrelInfo> m_tinkrels;
};

} // namespace Tavro
