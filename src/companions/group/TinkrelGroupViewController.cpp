/*
 * Shows the player's companions and relics on two tabs of one screen. Choosing a tab stores it and
 * runs UpdateActiveTab, which fills the matching list, shows it and hides the other. Companion
 * cells are built in two steps: the inventory is matched with templates, then a request for card
 * details brings the data for the cells. Each rebuild raises a shared number that its reply must
 * still match. Relics need no request: they are sorted into groups and handed to the scroll view,
 * with a flag that spares needless rebuilds.
 */
#include "companions/group/TinkrelGroupViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/details/TinkrelCardGridView.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/relics/IRelicItemDetailsScreen.h"
#include "inventory/api/relics/RelicItemInventoryRecord.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"

namespace Tavro {

namespace {

using Self = TinkrelGroupViewController;

// A relic without walking progress counts as 0 km, which puts it behind those with a positive
// distance wherever the largest comes first.
double RequiredKm(const Self::RelicRecord& relic)
{
    const PacewellRelicUnlockProgress* walking = relic->PacewellRelicUnlockProgress();
    return walking ? walking->RequiredKmWalked() : 0;
}

bool IsEquipped(const Self::RelicRecord& relic)
{
    const PacewellRelicUnlockProgress* walking = relic->PacewellRelicUnlockProgress();
    return walking && walking->IsEquippedToRelicUnlocker();
}

} // namespace

void TinkrelGroupTab::Describe(TypeBuilder<TinkrelGroupTab>& type)
{
    type.Field<&TinkrelGroupTab::MenuIndex>()
        .Field<&TinkrelGroupTab::MenuName>()
        .Field<&TinkrelGroupTab::MenuDescription>();
}

void TinkrelGroupViewController::Describe(TypeBuilder<TinkrelGroupViewController>& type)
{
    type.Field<&Self::m_navigation>()
        .Field<&Self::m_navigationData>()
        .Field<&Self::m_relicsDisabledTitle>(Optional)
        .Field<&Self::m_relicsDisabledDescription>(Optional)
        .Field<&Self::m_emptyRelicDescription>(Optional)
        .Field<&Self::m_emptyTinkrelDescription>(Optional)
        .Field<&Self::m_tinkrelsScrollViewHolder>()
        .Field<&Self::m_titleTextView>(Optional)
        .Field<&Self::m_relicScrollView>()
        .Inject(&Self::m_gameFeatureGateSettings, Optional)
        .Inject(&Self::m_playerManager);
}

// The index is not checked here, so callers must keep it below the size of m_navigationData.
// UpdateDisplay tests for an empty list before it passes 0, and OnNavigationTapped tests the
// range.
NavigationUIData TinkrelGroupViewController::NavigationDataOf(size_t tab)
{
    const TinkrelGroupTab& data = m_navigationData[tab];
    return {.Parent = Ref<UIViewController>(this),
            .MenuIndex = data.MenuIndex,
            .MenuName = data.MenuName,
            .MenuDescription = data.MenuDescription};
}

void TinkrelGroupViewController::ViewWillLoad()
{
    TinkrelViewControllerBase::ViewWillLoad();
    m_navigation->OnNavigationTapped += {this, &Self::OnNavigationTapped};
    m_relicScrollView->OnCellTapped += {this, &Self::OnSelectRelic};
}

void TinkrelGroupViewController::ViewWillUnload()
{
    TinkrelViewControllerBase::ViewWillUnload();
    m_navigation->OnNavigationTapped.RemoveAllOf(*this);
    m_relicScrollView->OnCellTapped.RemoveAllOf(*this);
}

void TinkrelGroupViewController::UpdateDisplay()
{
    if (!m_navigationData.empty())
        m_navigation->Prepare(NavigationDataOf(0));
    UpdateActiveTab();
}

void TinkrelGroupViewController::UpdateActiveTab()
{
    switch (m_currentTabView) {
    case TinkrelTabView::Relics:
        ConfigureRelicData();
        m_relicScrollView->GetSceneObject().SetActive(true);
        m_tinkrelsScrollViewHolder->SetActive(false);
        ToggleEmptyText(m_relics.empty(), m_emptyRelicDescription);
        break;
    case TinkrelTabView::Tinkrels:
        // The flag starts true, so the first visit builds the cells, and clearing it lets later
        // visits just show the holder again. A record signal calls GenerateTinkrelGrids directly
        // and does not depend on this flag.
        if (std::exchange(m_isTinkrelDataDirty, false))
            GenerateTinkrelGrids();
        m_tinkrelsScrollViewHolder->SetActive(true);
        m_relicScrollView->GetSceneObject().SetActive(false);
        ToggleEmptyText(m_inventory->Tinkrels().empty(), m_emptyTinkrelDescription);
        break;
    // RelicUnlockers and values outside the enum end here: both lists stay as they are and no
    // layout is done.
    default:
        return;
    }
    Relayout();
}

void TinkrelGroupViewController::OnNavigationTapped(int index)
{
    // The index is stored before any range check. The enum has int32_t as its fixed underlying
    // type, so an unknown value can be held, and UpdateActiveTab ignores it.
    m_currentTabView = TinkrelTabView(index);
    if (index >= 0 && index < std::ssize(m_navigationData))
        m_navigation->Prepare(NavigationDataOf(size_t(index)));
    UpdateActiveTab();
}

void TinkrelGroupViewController::GenerateTinkrelGrids()
{
    // The scene objects are destroyed while the vector still leads to them; clearing it first
    // would leave no way to reach the old cells from here.
    for (const Ref<TinkrelCardGridView>& cell : m_cardGridViews) {
        if (cell)
            Destroy(&cell->GetSceneObject());
    }
    m_cardGridViews.clear();
    // With two rebuilds in a row numbered 5 and 6, the reply that carries 5 fails the comparison
    // in OnCardDetails, and the one that carries 6 adds the cells.
    const uint32_t build = ++m_buildRequest;
    std::vector<TinkrelInfo> tinkrels;
    for (const auto& [type, record] : m_inventory->Tinkrels()) {
        if (const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(type))
            tinkrels.emplace_back(*tinkrel, record);
    }
    // Reached also when the inventory has companions but none has a template. The build number has
    // already been raised, so a reply still due for an earlier, fuller list cannot add cells
    // beneath the empty text.
    if (tinkrels.empty()) {
        m_emptyListText->SetText("Empty");
        m_emptyListText->GetSceneObject().SetActive(true);
        return;
    }
    m_emptyListText->GetSceneObject().SetActive(false);
    // The gathered list moves into the callback, so the reply is paired with the companions
    // collected for this request and the inventory is not walked again.
    m_dynamicStringTemplateManager->GetInventoryTinkrelCombatCardDetails(
        {this, [this, tinkrels = std::move(tinkrels), build](const TinkrelCards& details) {
             OnCardDetails(details, tinkrels, build);
         }});
}

void TinkrelGroupViewController::OnCardDetails(const TinkrelCards& details, std::vector<TinkrelInfo> tinkrels,
                                               uint32_t build)
{
    // One delta may update several companions: only the newest rebuild makes cells, so that none is listed twice.
    if (build != m_buildRequest)
        return;
    AddCardCells(details, tinkrels, m_cardGridViews);
    Relayout();
}

void TinkrelGroupViewController::OnSelectTinkrel(const TinkrelInventoryRecord& record)
{
    PresentDetails(record, {this, &Self::UpdateDisplay});
}

// Splits the relics into three groups, sorts each and joins them. For example, opened relics of 5
// and 10 km give 10, 5. Walked ones of 5 km with 1 done and 10 km with 7 done have 4 and 3 left,
// giving 10, 5. Waiting ones of 2 and 7 km give 7, 2. The result is 10, 5, 10, 5, 7, 2.
std::vector<Self::RelicRecord> TinkrelGroupViewController::OrderRelics(std::vector<RelicRecord> relics,
                                                                       double totalKmWalked)
{
    std::vector<RelicRecord> opened, walking, waiting;
    for (RelicRecord& relic : relics) {
        // Tested before the equipped state, so a relic that is already unlocked counts as opened
        // even while it is still equipped.
        if (relic->IsUnlocked(totalKmWalked))
            opened.push_back(std::move(relic));
        else if (IsEquipped(relic))
            walking.push_back(std::move(relic));
        else
            waiting.push_back(std::move(relic));
    }
    const auto byRequired = [](const RelicRecord& relic) { return RequiredKm(relic); };
    std::ranges::stable_sort(opened, std::ranges::greater(), byRequired);
    // Sorted by the distance left, smallest first. IsEquipped is true only for relics with walking
    // progress, so the 0 km fallback of RequiredKm never enters this subtraction.
    std::ranges::stable_sort(walking, {}, [totalKmWalked](const RelicRecord& relic) {
        return RequiredKm(relic) - relic->PacewellUnlockProgressKmWalked(totalKmWalked);
    });
    std::ranges::stable_sort(waiting, std::ranges::greater(), byRequired);
    opened.insert(opened.end(), walking.begin(), walking.end());
    opened.insert(opened.end(), waiting.begin(), waiting.end());
    return opened;
}

void TinkrelGroupViewController::ConfigureRelicData()
{
    // Skips the work only when the Relics tab is current and nothing has changed. RebuildRelics
    // sets the flag first to get past this check, so a relic signal renews the list on whichever
    // tab is current.
    if (m_currentTabView == TinkrelTabView::Relics && !m_isRelicDataDirty)
        return;
    std::vector<RelicRecord> relics;
    for (const auto& [id, relic] : m_inventory->RelicItems())
        relics.push_back(relic);
    m_relics = OrderRelics(std::move(relics), m_playerManager->TotalKmWalked());
    m_relicScrollView->SetData(m_relics);
    m_isRelicDataDirty = false;
}

void TinkrelGroupViewController::RebuildRelics()
{
    m_isRelicDataDirty = true;
    ConfigureRelicData();
}

void TinkrelGroupViewController::OnSelectRelic(const RelicRecord& record)
{
    // The settings are optional; without them relics count as enabled.
    if (m_gameFeatureGateSettings && m_gameFeatureGateSettings->IsRelicsFeatureDisabled()) {
        OnAccessingDisabledFeatureModal(m_relicsDisabledTitle, m_relicsDisabledDescription);
        return;
    }
    // The record is captured by value, and this shared pointer keeps the relic alive until the
    // screen has been prepared, even if the inventory drops it meanwhile.
    Present<IRelicItemDetailsScreen>(true,
                                     {this, [record](IRelicItemDetailsScreen& screen) { screen.Prepare(record); }});
}

} // namespace Tavro
