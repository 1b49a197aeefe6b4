/*
 * Shows the owned companions as cards, narrowed by the chosen tab and ordered by the sort
 * dropdown. ConfigureViews sets the tabs and calls GenerateGrids, which a tab change or a new sort
 * mode also calls. GenerateGrids destroys the old cells, filters and sorts the inventory, then
 * asks the template manager for card details; OnCardDetails receives them, at once or later, and
 * adds the cells. m_buildRequest ties a reply to the rebuild that asked for it, and the details
 * that AddCardCells keeps are what PresentDetails reads on a tap.
 */
#include "companions/roster/TinkrelsViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/ITinkrelSettings.h"
#include "companions/details/TinkrelCardGridView.h"
#include "companions/details/TinkrelDetailsViewController.h"
#include "companions/roster/TinkrelSortDropdownView.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/api/IInventory.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/tabs/UITabsView.h"

#include <set>

namespace Tavro {

namespace {

using Self = TinkrelsViewController;

} // namespace

void TinkrelViewControllerBase::Describe(TypeBuilder<TinkrelViewControllerBase>& type)
{
    using Base = TinkrelViewControllerBase;
    type.Field<&Base::m_listRoot>()
        .Field<&Base::m_emptyListText>()
        .Inject(&Base::m_viewFactory)
        .Inject(&Base::m_inventory)
        .Inject(&Base::m_settings)
        .Inject(&Base::m_tinkrelTemplates)
        .Inject(&Base::m_dynamicStringTemplateManager)
        .Inject(&Base::m_characterLoadoutManager);
}

// Showing the text with an empty id leaves the words that were set before.
void TinkrelViewControllerBase::ToggleEmptyText(bool isOn, const std::string& textID)
{
    m_emptyListText->GetSceneObject().SetActive(isOn);
    if (isOn && !textID.empty())
        m_emptyListText->SetText(Localized(textID));
}

void TinkrelViewControllerBase::AddCardCells(const TinkrelCards& details, const std::vector<TinkrelInfo>& tinkrels,
                                             std::vector<Ref<TinkrelCardGridView>>& cells)
{
    // The whole map is replaced, not merged, so a tap finds details only for the kinds in the
    // latest set.
    m_tinkrelCombatCardDetails = details;
    for (const TinkrelInfo& tinkrel : tinkrels) {
        const Ref<TinkrelCardGridView> cell = m_viewFactory->Create<TinkrelCardGridView>(m_listRoot);
        if (!cell)
            continue;
        // A kind without details still gets a cell, with the cell's own defaults. They are set
        // before ConfigureView so that they are in place while it runs.
        if (const TinkrelCombatCardDetails* found = details.TryGet(tinkrel.TinkrelType()))
            cell->TinkrelCombatCardDetails = *found;
        cell->ConfigureView(tinkrel.Record);
        // The tap comes after this call, when the list passed in may be gone, so the handler holds
        // its own copy of the record.
        const TinkrelInventoryRecord record = tinkrel.Record;
        cell->OnTap() += {this, [this, record] { OnSelectTinkrel(record); }};
        cells.push_back(cell);
    }
}

void TinkrelViewControllerBase::PresentDetails(const TinkrelInventoryRecord& record, Callback<> upgradeCallback)
{
    const TinkrelCombatCardDetails* details = m_tinkrelCombatCardDetails.TryGet(record.TinkrelType);
    if (!details)
        return;
    // The details are captured by value because a later AddCardCells replaces the map that the
    // pointer leads into.
    Present<TinkrelDetailsViewController>(
        true, {this, [record, details = *details, upgradeCallback](TinkrelDetailsViewController& screen) {
                   screen.Prepare(record, details, upgradeCallback);
               }});
}

void TinkrelsViewController::Describe(TypeBuilder<TinkrelsViewController>& type)
{
    type.Field<&Self::m_tabsView>()
        .Field<&Self::m_sortDropdown>()
        .Field<&Self::m_tinkrelNameText>(Optional)
        .Method<&Self::OnTabSelected>();
}

void TinkrelsViewController::Prepare(const TinkrelTemplate& tinkrel)
{
    if (m_tinkrelNameText)
        m_tinkrelNameText->SetText(Localized(tinkrel.Name));
}

void TinkrelsViewController::ViewWillLoad()
{
    TinkrelViewControllerBase::ViewWillLoad();
    // Both handlers are registered with this object as owner, which is how ViewWillUnload finds
    // them again. The sort mode passed is ignored, as GenerateGrids sorts through the ApplySort
    // overload that takes none.
    m_tabsView->OnSelect += {this, &Self::OnTabSelected};
    m_sortDropdown->OnSortModeChanged += {this, [this](TinkrelSort) { GenerateGrids(); }};
}

void TinkrelsViewController::ViewWillUnload()
{
    TinkrelViewControllerBase::ViewWillUnload();
    m_tabsView->OnSelect.RemoveAllOf(*this);
    m_sortDropdown->OnSortModeChanged.RemoveAllOf(*this);
}

void TinkrelsViewController::ConfigureViews()
{
    std::vector<std::string> tabs;
    for (const TinkrelFilter& filter : m_settings->Filters())
        tabs.push_back(filter.DisplayName);
    // The display names double as keys: the selected tab's text is read back from TabsData and
    // given to GetFilterByName, so both must use the same names.
    m_tabsView->SetTabs(std::move(tabs), m_settings->MenuTabIcons());
    GenerateGrids();
}

std::vector<TinkrelInfo> TinkrelsViewController::FilteredTinkrels() const
{
    std::vector<TinkrelInfo> tinkrels;
    // An owned kind that has no template is left out of the list.
    for (const auto& [type, record] : m_inventory->Tinkrels()) {
        if (const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(type))
            tinkrels.emplace_back(*tinkrel, record);
    }
    // The index is checked at both ends before use: with three tabs, 0 to 2 pick a tab, while -1
    // or 3 would read outside the vector.
    const int selected = m_tabsView->SelectedIndex();
    const std::vector<std::string>& tabs = m_tabsView->TabsData();
    const TinkrelFilter filter =
        m_settings->GetFilterByName(selected >= 0 && selected < std::ssize(tabs) ? tabs[size_t(selected)] : "");
    switch (filter.Mode) {
    case TinkrelFilterMode::All:
        return tinkrels;
    case TinkrelFilterMode::CurrentlyEquipped: {
        // Gathers the kinds in the slots of all loadouts. The set only removes from the owned
        // list, so a slot whose kind is not owned adds no card.
        std::set<Protos::Tinkrel::TinkrelV3Type> equipped;
        for (const auto& loadout : m_characterLoadoutManager->Loadouts()) {
            for (const TinkrelSlot& slot : loadout->TinkrelSlots())
                equipped.insert(slot.TinkrelType);
        }
        std::erase_if(tinkrels, [&](const TinkrelInfo& tinkrel) { return !equipped.contains(tinkrel.TinkrelType()); });
        return tinkrels;
    }
    default:
        // A mode not handled above lists nothing, and GenerateGrids then shows the empty text.
        return {};
    }
}

void TinkrelsViewController::GenerateGrids()
{
    for (const Ref<TinkrelCardGridView>& cell : m_cardGridViews) {
        if (cell)
            Destroy(&cell->GetSceneObject());
    }
    m_cardGridViews.clear();
    // Counted up before the empty check, so that an empty list also outdates requests under way.
    // If build 4 waits for its reply and build 5 finds nothing, the reply to 4 no longer matches
    // and adds no cards under the empty text.
    const uint32_t build = ++m_buildRequest;
    const std::vector<TinkrelInfo> tinkrels = FilteredTinkrels();
    if (tinkrels.empty()) {
        const int selected = m_tabsView->SelectedIndex();
        const std::vector<std::string>& tabs = m_tabsView->TabsData();
        const TinkrelFilter filter =
            m_settings->GetFilterByName(selected >= 0 && selected < std::ssize(tabs) ? tabs[size_t(selected)] : "");
        // Set directly rather than by ToggleEmptyText, which would keep the last filter's words
        // when this filter has none.
        m_emptyListText->SetText(filter.EmptyName.empty() ? std::string() : Localized(filter.EmptyName));
        m_emptyListText->GetSceneObject().SetActive(true);
        Relayout();
        return;
    }
    ToggleEmptyText(false);
    std::vector<TinkrelInfo> sorted = m_sortDropdown->ApplySort(tinkrels);
    // The callback can run inside this call when the manager answers from its cache, so the old
    // cells must be cleared and the build number raised before it. The sorted list travels with
    // the request and keeps its order until the reply.
    m_dynamicStringTemplateManager->GetInventoryTinkrelCombatCardDetails(
        {this, [this, sorted = std::move(sorted), build](const TinkrelCards& details) {
             OnCardDetails(details, sorted, build);
         }});
}

void TinkrelsViewController::OnCardDetails(const TinkrelCards& details, std::vector<TinkrelInfo> sorted, uint32_t build)
{
    // Several rebuilds may be under way at once: only the newest makes cells, so that none is listed twice.
    if (build != m_buildRequest)
        return;
    // GenerateGrids emptied m_cardGridViews when this build began, so the cells are added to an
    // empty list.
    AddCardCells(details, sorted, m_cardGridViews);
    Relayout();
}

} // namespace Tavro
