#pragma once

#include "companions/TinkrelInfo.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "engine/base/OrderedMap.h"
#include "inventory/api/InventorySignals.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IDynamicStringTemplateManager;
class IInventory;
class ITinkrelGameMasterTemplates;
class ITinkrelSettings;
class TinkrelCardGridView;
class TinkrelSortDropdownView;
class UITabsView;
class UIViewFactory;

/// The base of the screens that list the player's companions: the list's root and empty text, and the services.
class TinkrelViewControllerBase : public UIViewController {
public:
    static void Describe(TypeBuilder<TinkrelViewControllerBase>& type);

    /// With a text id, also says it.
    void ToggleEmptyText(bool isOn, const std::string& textID = {});

protected:
    using TinkrelCards = OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelCombatCardDetails>;

    /// Keeps the details, and adds a card cell for each companion, in order, that opens its details when tapped.
    void AddCardCells(const TinkrelCards& details, const std::vector<TinkrelInfo>& tinkrels,
                      std::vector<Ref<TinkrelCardGridView>>& cells);
    /// Opens the companion's details, when its card's details are known; the callback runs after a level-up.
    void PresentDetails(const TinkrelInventoryRecord& record, Callback<> upgradeCallback = {});
    virtual void OnSelectTinkrel(const TinkrelInventoryRecord& record) { PresentDetails(record); }

    Ref<Transform> m_listRoot;
    Ref<Nerin::UITextView> m_emptyListText;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IInventory> m_inventory;
    Ref<ITinkrelSettings> m_settings;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelCombatCardDetails> m_tinkrelCombatCardDetails;
};

/// The roster: every owned companion as a card, under the filter tabs and in the order of the sort dropdown. A tap
/// opens the companion's details.
class TinkrelsViewController final : public TinkrelViewControllerBase,
                                     public ISignalListener<TinkrelRecordDidUpdateSignal>,
                                     public ISignalListener<TinkrelWasRecycledSignal> {
public:
    static void Describe(TypeBuilder<TinkrelsViewController>& type);

    void Prepare(const TinkrelTemplate& tinkrel);
    void OnSignalFired(const TinkrelRecordDidUpdateSignal&) override { ConfigureViews(); }
    void OnSignalFired(const TinkrelWasRecycledSignal&) override { ConfigureViews(); }

    const std::vector<Ref<TinkrelCardGridView>>& CardGridViews() const { return m_cardGridViews; }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void GenerateGrids();
    std::vector<TinkrelInfo> FilteredTinkrels() const;
    void OnCardDetails(const OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelCombatCardDetails>& details,
                       std::vector<TinkrelInfo> sorted, uint32_t build);
    void OnTabSelected(int /*index*/) { GenerateGrids(); }

    Ref<UITabsView> m_tabsView;
    Ref<TinkrelSortDropdownView> m_sortDropdown;
    Ref<Nerin::UITextView> m_tinkrelNameText;
    std::vector<Ref<TinkrelCardGridView>> m_cardGridViews;
    uint32_t m_buildRequest = 0;
};

} // namespace Tavro
