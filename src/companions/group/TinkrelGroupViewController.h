#pragma once

#include "companions/roster/TinkrelsViewController.h"
#include "ui/lists/UIScrollViewBase.h"
#include "ui/navigation/BaseNavigationViewController.h"

#include <memory>

namespace Tavro {

class GenericNavigationViewController;
class IGlobalGameFeatureGateSettings;
class IPlayerManager;
class RelicItemInventoryRecord;

/// One tab of the collection hub's bar, as authored; its screen is the hub itself.
struct TinkrelGroupTab {
    static void Describe(TypeBuilder<TinkrelGroupTab>& type);

    int MenuIndex = 0;
    std::string MenuName; ///< String ids, as is the description.
    std::string MenuDescription;
};

/// The collection hub: the player's companions as cards, and on a second tab the relics waiting to be walked open.
/// A companion opens its details, a relic its own.
class TinkrelGroupViewController final : public TinkrelViewControllerBase,
                                         public ISignalListener<TinkrelRecordDidUpdateSignal>,
                                         public ISignalListener<RelicItemDidEquipToUnlockerSignal>,
                                         public ISignalListener<RelicItemRecordDidUpdateSignal>,
                                         public ISignalListener<RelicItemDidGetUsedSignal>,
                                         public ISignalListener<RelicItemDidGetRemovedSignal>,
                                         public ISignalListener<RelicItemProgressDetailsDidGetSignal> {
public:
    enum class TinkrelTabView : int32_t { Tinkrels, Relics, RelicUnlockers };
    using RelicRecord = std::shared_ptr<RelicItemInventoryRecord>;

    static void Describe(TypeBuilder<TinkrelGroupViewController>& type);

    void OnSignalFired(const TinkrelRecordDidUpdateSignal&) override
    {
        m_isTinkrelDataDirty = false;
        GenerateTinkrelGrids();
    }
    void OnSignalFired(const RelicItemDidEquipToUnlockerSignal&) override { RebuildRelics(); }
    void OnSignalFired(const RelicItemRecordDidUpdateSignal&) override { RebuildRelics(); }
    void OnSignalFired(const RelicItemDidGetUsedSignal&) override { RebuildRelics(); }
    void OnSignalFired(const RelicItemDidGetRemovedSignal&) override { RebuildRelics(); }
    void OnSignalFired(const RelicItemProgressDetailsDidGetSignal&) override { RebuildRelics(); }

    TinkrelTabView CurrentTabView() const { return m_currentTabView; }
    const std::vector<Ref<TinkrelCardGridView>>& CardGridViews() const { return m_cardGridViews; }
    const std::vector<RelicRecord>& Relics() const { return m_relics; }
    /// Opened ones first, the largest walk first; then those being walked, the nearest first; then the rest, the
    /// largest walk first. Ties keep the inventory's order.
    static std::vector<RelicRecord> OrderRelics(std::vector<RelicRecord> relics, double totalKmWalked);

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override { UpdateDisplay(); }
    void UpdateDisplay();
    void UpdateActiveTab();
    void OnNavigationTapped(int index);
    void GenerateTinkrelGrids();
    void OnCardDetails(const TinkrelCards& details, std::vector<TinkrelInfo> tinkrels, uint32_t build);
    void OnSelectTinkrel(const TinkrelInventoryRecord& record) override;
    void ConfigureRelicData();
    void RebuildRelics();
    void OnSelectRelic(const RelicRecord& record);

    Ref<GenericNavigationViewController> m_navigation;
    NavigationUIData NavigationDataOf(size_t tab);

    std::vector<TinkrelGroupTab> m_navigationData;
    std::string m_relicsDisabledTitle = "ID_MODAL_TITLE_DISABLE_RELICS";
    std::string m_relicsDisabledDescription = "ID_MODAL_DESCRIPTION_DISABLE_RELICS";
    std::string m_emptyRelicDescription = "ID_RELICS_EMPTY_LIST";
    std::string m_emptyTinkrelDescription = "ID_TINKRELS_EMPTY_LIST";
    Ref<SceneObject> m_tinkrelsScrollViewHolder;
    Ref<Nerin::UITextView> m_titleTextView;
    // The inventory's list of relics, held by the list's base: which cells it shows is the list's own affair.
    Ref<UIScrollViewBase<RelicRecord>> m_relicScrollView;
    Ref<IGlobalGameFeatureGateSettings> m_gameFeatureGateSettings;
    Ref<IPlayerManager> m_playerManager;

    bool m_isRelicDataDirty = true;
    bool m_isTinkrelDataDirty = true;
    TinkrelTabView m_currentTabView = TinkrelTabView::Tinkrels;
    std::vector<Ref<TinkrelCardGridView>> m_cardGridViews;
    std::vector<RelicRecord> m_relics;
    uint32_t m_buildRequest = 0;
};

} // namespace Tavro
