/*
 * Builds the inventory grid for the selected tab and opens the matching details screen when a cell
 * is tapped. Refresh reads the tab's filter mode, gathers the cells and passes them to ShowCells,
 * which gives them to the scroll view together with the state of the empty text. Tab and sort
 * changes refresh at once, while a dirty flag defers other rebuilds to OnLateUpdate. The Gifts tab
 * differs in that its cells arrive later through a callback. While a selection configuration is
 * enabled, taps collect cell indexes to report instead of opening screens.
 */
#include "inventory/screens/InventoryViewController.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "characters/api/boostcores/IBoostCoreDetailsScreen.h"
#include "characters/api/templates/ICharacterModItemTemplates.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/audio/AudioAssetManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "inventory/relics/RelicUnlockerItemDetailsViewController.h"
#include "inventory/screens/InventoryScrollView.h"
#include "inventory/screens/ItemDetailsViewController.h"
#include "inventory/screens/ResourceItemDetailsViewController.h"
#include "social/api/gifting/GiftingResults.h"
#include "social/api/gifting/IGiftScreens.h"
#include "social/api/gifting/IGiftingManager.h"
#include "store/api/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/dropdowns/UIDropdownView.h"
#include "ui/views/UILocalizedTextView.h"
#include "ui/views/UIRedDotView.h"
#include "widgets/items/ItemImageView.h"

#include <algorithm>

namespace Tavro {

namespace {

using Kind = InventoryItemCellInfo::ItemType;
using Currency = InventoryItemCellInfo::CurrencyType;
using Corvane::SharedProtos::Relic::RelicUnlockerType;

constexpr const char* GIFTING_TITLE = "ID_MODAL_TITLE_DISABLE_GIFTING";
constexpr const char* GIFTING_DESCRIPTION = "ID_MODAL_DESCRIPTION_DISABLE_GIFTING";
constexpr const char* RELICS_TITLE = "ID_MODAL_TITLE_DISABLE_RELICS";
constexpr const char* RELICS_DESCRIPTION = "ID_MODAL_DESCRIPTION_DISABLE_RELICS";

bool IsCategory(const IItemInventoryRecord& record, ItemCategory category)
{
    return record.ItemData().Category == category;
}

/// Whether two cells stand for the same thing.
bool IsSameThing(const InventoryItemCellInfo& a, const InventoryItemCellInfo& b)
{
    // Amounts and red dots are ignored, so a cell still matches after its count has changed.
    // Records compare by pointer, and a missing optional on either side never matches: two Quorite
    // cells without records are different things.
    if (a.Type != b.Type)
        return false;
    switch (a.Type) {
    case Kind::Generic:
        return a.InventoryRecord == b.InventoryRecord;
    case Kind::ModItem:
        return a.ModItem && b.ModItem && a.ModItem->Item == b.ModItem->Item;
    case Kind::Quorite:
        return a.QuoriteRecord && b.QuoriteRecord && a.QuoriteRecord->QuoriteType == b.QuoriteRecord->QuoriteType;
    case Kind::Currency:
        return a.Currency == b.Currency;
    case Kind::Gift:
        return a.GiftItem && b.GiftItem && a.GiftItem->ID == b.GiftItem->ID && a.GiftItem->Type == b.GiftItem->Type;
    case Kind::RelicUnlocker:
        return a.RelicUnlockerRecord == b.RelicUnlockerRecord;
    case Kind::None:
        return true;
    }
    return false;
}

} // namespace

void InventoryNavigationData::Describe(TypeBuilder<InventoryNavigationData>& type)
{
    type.Field<&InventoryNavigationData::MenuIndex>()
        .Field<&InventoryNavigationData::MenuName>()
        .Field<&InventoryNavigationData::MenuDescription>()
        .Field<&InventoryNavigationData::FilterMode>();
}

void ItemToRedDotProvider::Describe(TypeBuilder<ItemToRedDotProvider>& type)
{
    type.Field<&ItemToRedDotProvider::Filter>().Field<&ItemToRedDotProvider::Provider>();
}

// Injected members marked Optional can stay null and are tested before each use; m_inventory and
// m_settings are used untested, so the screen can't work without them.
void InventoryViewController::Describe(TypeBuilder<InventoryViewController>& type)
{
    using Self = InventoryViewController;
    type.Field<&Self::m_tabs>()
        .Field<&Self::m_redDotProviders>()
        .Field<&Self::m_boostCoreFragmentRedDotProvider>(Optional)
        .Field<&Self::m_navigationBar>()
        .Field<&Self::m_sortDropdown>()
        .Field<&Self::m_confirmButton>()
        .Field<&Self::m_emptyListText>()
        .Field<&Self::m_scrollView>()
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_settings)
        .Inject(&Self::m_shopManager, Optional)
        .Inject(&Self::m_giftingManager, Optional)
        .Inject(&Self::m_modItemTemplates, Optional)
        .Inject(&Self::m_playerManager, Optional)
        .Inject(&Self::m_featureGates, Optional)
        .Inject(&Self::m_audioAssetManager, Optional)
        .Method<&Self::OnConfirmDidTap>();
}

void InventoryViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // If two entries name the same filter, the later one wins.
    for (const ItemToRedDotProvider& entry : m_redDotProviders)
        m_providersByFilter.insert_or_assign(int32_t(entry.Filter), entry);
    m_confirmButton->OnTap() += {this, &InventoryViewController::OnConfirmDidTap};
    m_sortDropdown->DidSelect += {this, &InventoryViewController::OnSortDidSelect};
    m_scrollView->OnCellTapped += {this, &InventoryViewController::OnCellTapped};
    m_navigationBar->OnNavigationTapped += {this, &InventoryViewController::OnDidTapNavigationIcon};
    if (m_shopManager)
        m_shopManager->RefreshStore(true);
}

void InventoryViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_confirmButton->OnTap().RemoveAllOf(*this);
    m_navigationBar->OnNavigationTapped.RemoveAllOf(*this);
    m_scrollView->OnCellTapped.RemoveAllOf(*this);
}

void InventoryViewController::ConfigureViews()
{
    m_navigationBar->Prepare(NavigationDataOf(0));
    std::vector<std::string> sorts;
    for (const InventorySort& sort : m_settings->Sorts())
        sorts.push_back(Localized(sort.StringID)); // The dropdown shows its texts as they are.
    // Has to come before Refresh, because SortMode reads the dropdown's selected index to order
    // the cells.
    m_sortDropdown->Configure(std::move(sorts), 0, false);
    Relayout();
    Refresh();
    UpdateConfirmButton();
}

void InventoryViewController::OnLateUpdate()
{
    // The flag is cleared before the rebuild, so several marks in one frame cost a single Refresh.
    if (std::exchange(m_isDirty, false))
        Refresh();
}

void InventoryViewController::OnSignalFired(const GlobalFeatureGateSettingsDidUpdateSignal& signal)
{
    if (signal.FeatureGate == FeatureGate::Relics || signal.FeatureGate == FeatureGate::Gifts)
        MarkDirty();
}

// The grid's own data is the only list of cells read here; indexes handed to OnItemDidSelect are
// positions in it.
const std::vector<InventoryItemCellInfo>& InventoryViewController::Cells() const
{
    return m_scrollView->Data();
}

// Rebuilds at once instead of waiting for the next late update.
void InventoryViewController::UpdateItemCells()
{
    Refresh();
}

// The index must lie within m_tabs. OnDidTapNavigationIcon checks it before calling, whereas
// ConfigureViews passes 0 and so counts on at least one tab.
NavigationUIData InventoryViewController::NavigationDataOf(int tab)
{
    const InventoryNavigationData& data = At(m_tabs, tab);
    return {.Parent = Ref<UIViewController>(this),
            .MenuIndex = data.MenuIndex,
            .MenuName = data.MenuName,
            .MenuDescription = data.MenuDescription};
}

// Building the grid.

void InventoryViewController::Refresh()
{
    // Cleared first, so a direct call also settles a pending rebuild, and a mark made during this
    // one survives to the next late update.
    m_isDirty = false;
    const InventoryFilterMode mode = At(m_tabs, m_selectedTab).FilterMode;
    const auto records = m_inventory->ItemRecords();
    const auto gifts = m_inventory->SendOnlyGiftItems();
    // A null gift list counts as no gifts.
    const size_t giftCount = gifts ? gifts->size() : 0;
    std::vector<std::shared_ptr<IItemInventoryRecord>> chosen;
    // Keeps the inventory's order; BuildGenericList sorts the chosen records afterwards.
    const auto choose = [&](auto predicate) {
        for (const auto& record : records) {
            if (predicate(*record))
                chosen.push_back(record);
        }
    };
    switch (mode) {
    case InventoryFilterMode::Cores:
        // Whether the empty text shows depends on the mods owned, not on the number of cells
        // built.
        ShowCells(m_inventory->CharacterModItems().empty() ? CellList() : BuildCoresList(),
                  m_inventory->CharacterModItems().empty());
        return;
    case InventoryFilterMode::Kits:
        choose([](const IItemInventoryRecord& record) { return IsCategory(record, ItemCategory::Potion); });
        break;
    case InventoryFilterMode::Amplifiers:
        choose([](const IItemInventoryRecord& record) { return IsCategory(record, ItemCategory::Cartridge); });
        break;
    case InventoryFilterMode::Gifts:
        // No request is made without gifts. Otherwise the callback fills the grid, which keeps its
        // earlier cells until then.
        if (giftCount == 0)
            ShowCells({}, true);
        else
            BuildGiftsList();
        return;
    case InventoryFilterMode::All:
        // The full list holds a Rereviv cell even for a player who owns nothing, so its size can't
        // decide this. With 0 records and 0 gifts the empty text appears beside that cell.
        ShowCells(BuildFullList(), records.size() + giftCount == 0);
        return;
    default:
        // Takes the records that neither the Kits nor the Amplifiers tab would show.
        choose([](const IItemInventoryRecord& record) {
            return !IsCategory(record, ItemCategory::Potion) && !IsCategory(record, ItemCategory::Cartridge);
        });
        break;
    }
    CellList cells = BuildGenericList(chosen);
    const bool isEmpty = cells.empty();
    ShowCells(std::move(cells), isEmpty);
}

// The caller decides what counts as empty, because an empty list doesn't always mean the player
// owns nothing: a failed gift request passes no cells and false.
void InventoryViewController::ShowCells(CellList cells, bool isEmpty)
{
    m_emptyListText->GetSceneObject().SetActive(isEmpty);
    if (isEmpty)
        m_emptyListText->SetText(m_settings->GetFilterByType(m_selectedFilterMode).EmptyStringID);
    m_scrollView->SetData(std::move(cells));
}

// Sorts a copy of the records by the dropdown's mode, then makes one cell for each. The mode None
// keeps the order given.
InventoryViewController::CellList
InventoryViewController::BuildGenericList(const std::vector<std::shared_ptr<IItemInventoryRecord>>& records) const
{
    std::vector<std::shared_ptr<IItemInventoryRecord>> sorted = records;
    switch (SortMode()) {
    case InventorySortMode::Quantity: {
        // Small keys are sorted, and the records moved once: each amount is read once, not at every comparison.
        std::vector<std::pair<int32_t, int32_t>> order;
        order.reserve(sorted.size());
        for (size_t i = 0; i < sorted.size(); ++i)
            order.emplace_back(sorted[i]->Amount(), int32_t(i));
        // Largest amount first: amounts 5, 2 and 9 give the pairs (5,0), (2,1) and (9,2), which
        // end up as 9, 5, 2. The sort isn't stable, so records of equal amount may come in either
        // order.
        std::ranges::sort(order, [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::shared_ptr<IItemInventoryRecord>> ordered;
        ordered.reserve(sorted.size());
        // Each index occurs once, so no record is moved from twice.
        for (const auto& [amount, index] : order)
            ordered.push_back(std::move(sorted[size_t(index)]));
        sorted = std::move(ordered);
        break;
    }
    case InventorySortMode::Alphabet: {
        // Each name is localized once, not once for each comparison.
        std::vector<std::pair<std::string, std::shared_ptr<IItemInventoryRecord>>> named;
        named.reserve(sorted.size());
        // The record is still intact while its name is read: std::move is only a cast, and the
        // pointer is taken inside emplace_back, after Localized has returned.
        for (auto& record : sorted)
            named.emplace_back(Localized(record->ItemData().Name), std::move(record));
        // The projection compares names alone; records with equal names may come in either order.
        std::ranges::sort(named, std::less(), [](const auto& entry) -> const std::string& { return entry.first; });
        for (size_t i = 0; i < named.size(); ++i)
            sorted[i] = std::move(named[i].second);
        break;
    }
    case InventorySortMode::None:
        break;
    }
    CellList cells;
    cells.reserve(sorted.size());
    // Only the first kit and the first amplifier get a red dot provider, so a tab's dot isn't
    // repeated on all its items. Because this runs after the sort, the dot sits on the topmost
    // one: kits A and B followed by amplifier C leave A and C with a provider and B without.
    bool hasKitBadge = false;
    bool hasAmplifierBadge = false;
    for (const auto& record : sorted) {
        Ref<RedDotConditionProvider> provider;
        if (!hasKitBadge && IsCategory(*record, ItemCategory::Potion)) {
            hasKitBadge = true;
            provider = ProviderFor(InventoryFilterMode::Kits);
        } else if (!hasAmplifierBadge && IsCategory(*record, ItemCategory::Cartridge)) {
            hasAmplifierBadge = true;
            provider = ProviderFor(InventoryFilterMode::Amplifiers);
        }
        cells.emplace_back(record, provider);
    }
    return cells;
}

// Joins the sections in a fixed order: Quorite, Rereviv, item records, gifts, relic unlockers. The
// sort mode moves only the item records within their section.
InventoryViewController::CellList InventoryViewController::BuildFullList() const
{
    CellList cells;
    for (const auto& [type, record] : m_inventory->Quorite())
        cells.emplace_back(record);
    const auto balance = m_shopManager ? m_shopManager->TryGetCurrencyBalance(Currency::REREVIV) : std::nullopt;
    // The cell is added even when the shop manager or the balance is missing, and then shows 0.
    cells.emplace_back(Currency::REREVIV, balance.value_or(0));
    CellList items = BuildGenericList(m_inventory->ItemRecords());
    std::ranges::move(items, std::back_inserter(cells));
    // All gifts share one cell here: four gifts give a single cell with the amount 4. Its default
    // GiftItem names no particular gift, which is how PresentFor knows to open the gift picker
    // rather than a postcard.
    if (const auto gifts = m_inventory->SendOnlyGiftItems(); gifts && !gifts->empty())
        cells.emplace_back(GiftItem(), int32_t(gifts->size()), ProviderFor(InventoryFilterMode::Gifts));
    if (!m_inventory->RelicUnlockerItems().empty())
        AddRelicUnlockerCells(cells);
    return cells;
}

// Folds the unlockers into at most two cells, each represented by the first record met in its
// group. Those of type 1 are all counted, the others only while no relic is equipped. Three of
// type 1 and two others, one of them holding a relic, give cells with the amounts 3 and 1.
void InventoryViewController::AddRelicUnlockerCells(CellList& cells) const
{
    std::shared_ptr<RelicUnlockerItemInventoryRecord> firstOfType1, firstOther;
    int32_t type1Count = 0, otherCount = 0;
    for (const auto& [id, unlocker] : m_inventory->RelicUnlockerItems()) {
        if (unlocker->RelicUnlockerType() == RelicUnlockerType::RELIC_UNLOCKER_TYPE_1) {
            firstOfType1 = firstOfType1 ? firstOfType1 : unlocker;
            ++type1Count;
        } else if (!unlocker->EquippedRelic().Exists) {
            firstOther = firstOther ? firstOther : unlocker;
            ++otherCount;
        }
    }
    if (firstOfType1)
        cells.emplace_back(firstOfType1, type1Count);
    if (firstOther)
        cells.emplace_back(firstOther, otherCount);
}

// Lists the character mods, sorted only in Alphabet mode; the other modes, Quantity included, keep
// the inventory's order.
InventoryViewController::CellList InventoryViewController::BuildCoresList() const
{
    std::vector<std::shared_ptr<CharacterModItem>> mods;
    for (const auto& [id, mod] : m_inventory->CharacterModItems())
        mods.push_back(mod);
    const auto templateOf = [this](const CharacterModItem& mod) {
        return m_modItemTemplates ? m_modItemTemplates->TryGetTemplate(mod.TemplateId) : nullptr;
    };
    if (SortMode() == InventorySortMode::Alphabet) {
        std::vector<std::pair<std::string, std::shared_ptr<CharacterModItem>>> named;
        for (auto& mod : mods) {
            // Looked up before the mod is moved into the list. Without a template the name is
            // empty and sorts ahead of the rest, but such a mod gets no cell below.
            const auto* found = templateOf(*mod);
            named.emplace_back(found ? Localized(found->Display.Name) : std::string(), std::move(mod));
        }
        // Only two known templates compare; an unknown one keeps its place among them.
        std::ranges::stable_sort(named, std::less(),
                                 [](const auto& entry) -> const std::string& { return entry.first; });
        for (size_t i = 0; i < named.size(); ++i)
            mods[i] = std::move(named[i].second);
    }
    CellList cells;
    bool hasCoreBadge = false;
    bool hasFragmentBadge = false;
    for (const auto& mod : mods) {
        // Cores and fragments have separate red dots: cores use the provider of the Cores filter,
        // fragments their own optional one.
        Ref<RedDotConditionProvider> provider;
        if (!mod->IsFragment && !hasCoreBadge) {
            hasCoreBadge = true;
            provider = ProviderFor(InventoryFilterMode::Cores);
        } else if (mod->IsFragment && !hasFragmentBadge) {
            hasFragmentBadge = true;
            provider = m_boostCoreFragmentRedDotProvider;
        }
        // The cell's details need a template, so a mod without one is left out.
        if (const auto* found = templateOf(*mod))
            cells.emplace_back(CharacterModItemDetails{mod, *found}, provider);
    }
    return cells;
}

void InventoryViewController::BuildGiftsList()
{
    // Refresh calls this only when there are gifts, so the grid is cleared without claiming that
    // the player has none.
    if (!m_giftingManager) {
        ShowCells({}, false);
        return;
    }
    // Numbers the requests so that only the newest answer is used. If two refreshes send requests
    // 1 and 2, the answer to 1 finds m_giftsRequest at 2 and is dropped, whichever arrives first.
    const int request = ++m_giftsRequest;
    m_giftingManager->GetSendOnlyGiftsDisplayInfo(
        {this, [this, request](const GetSendOnlyGiftDisplayInfoResult& result) {
             if (request == m_giftsRequest)
                 OnGiftsDisplayInfo(result);
         }});
}

// Groups the gifts into cells, places first and relics after them. Two gifts from one place, one
// from another and three of the same relic give cells with the amounts 2, 1 and 3.
void InventoryViewController::OnGiftsDisplayInfo(const GetSendOnlyGiftDisplayInfoResult& result)
{
    if (!result.GiftItems) {
        ShowCells({}, false);
        return;
    }
    const std::vector<GiftItem>& gifts = *result.GiftItems;
    // A place gift without place data reads as untitled, which spares the comparisons below a null
    // check.
    const auto titleOf = [](const GiftItem& gift) { return gift.PoiGift ? gift.PoiGift->PoiTitle : std::string(); };
    CellList cells;
    std::vector<std::string> titles;
    for (const GiftItem& gift : gifts) {
        // The first gift of a title opens its group and is the one the cell carries; later ones
        // are only counted.
        if (gift.Type != GiftItemType::PoiGift || std::ranges::count(titles, titleOf(gift)) > 0)
            continue;
        titles.push_back(titleOf(gift));
        // Only gifts from places count: a relic gift, which has no title, would swell an untitled place gift.
        const auto sameTitle = std::ranges::count_if(gifts, [&](const GiftItem& other) {
            return other.Type == GiftItemType::PoiGift && titleOf(other) == titleOf(gift);
        });
        if (gift.PoiGift)
            cells.emplace_back(gift, int32_t(sameTitle), Ref<RedDotConditionProvider>());
    }
    std::vector<Corvane::SharedProtos::Relic::Relic> relics;
    for (const GiftItem& gift : gifts) {
        // Relics group by their enum value, since they have no title to compare.
        if (gift.Type != GiftItemType::Relic || std::ranges::count(relics, gift.Relic) > 0)
            continue;
        relics.push_back(gift.Relic);
        const auto sameRelic = std::ranges::count_if(gifts, [&](const GiftItem& other) {
            return other.Type == GiftItemType::Relic && other.Relic == gift.Relic;
        });
        cells.emplace_back(gift, int32_t(sameRelic), Ref<RedDotConditionProvider>());
    }
    ShowCells(std::move(cells), false);
}

InventorySortMode InventoryViewController::SortMode() const
{
    const auto& sorts = m_settings->Sorts();
    const int index = m_sortDropdown->SelectedIndex();
    // An index outside the settings' list, such as -1 or 3 with three sorts, means no sorting
    // instead of a read out of range.
    return index >= 0 && index < std::ssize(sorts) ? sorts[size_t(index)].SortMode : InventorySortMode::None;
}

// Returns null for a filter without an entry, and the cell then shows no dot.
Ref<RedDotConditionProvider> InventoryViewController::ProviderFor(InventoryFilterMode filter) const
{
    const ItemToRedDotProvider* entry = m_providersByFilter.TryGet(int32_t(filter));
    return entry ? entry->Provider : nullptr;
}

// Taps.

void InventoryViewController::OnCellTapped(const InventoryItemCellInfo& info)
{
    const auto& cells = Cells();
    // The tap delivers the cell's content, not its position, so the index is searched for; -1
    // means that the grid no longer holds it.
    const auto found = std::ranges::find_if(cells, [&](const auto& cell) { return IsSameThing(cell, info); });
    const int index = found == cells.end() ? -1 : int(found - cells.begin());
    // The callback keeps its own copy of the info, so opening the screen doesn't depend on the
    // grid's data staying unchanged.
    OnItemDidSelect(index, {this, [this, info] { PresentFor(info); }});
}

// Opens the screen for a cell's kind. Each lambda captures what it needs by value, because the
// info reference may be gone when the screen gets prepared.
void InventoryViewController::PresentFor(const InventoryItemCellInfo& info)
{
    using ResourceType = ResourceDrawerItemType;
    switch (info.Type) {
    case Kind::Generic:
        Present<ItemDetailsViewController>(
            true,
            {this, [record = info.InventoryRecord](ItemDetailsViewController& screen) { screen.Prepare(record); }});
        break;
    case Kind::Quorite:
        if (info.QuoriteRecord)
            Present<ResourceItemDetailsViewController>(true, {this, [info](ResourceItemDetailsViewController& screen) {
                                                                  screen.Prepare(ResourceType::Quorite, info.Amount,
                                                                                 info.QuoriteRecord->QuoriteType);
                                                              }});
        break;
    case Kind::Currency:
        Present<ResourceItemDetailsViewController>(
            true, {this, [info](ResourceItemDetailsViewController& screen) {
                       // A currency has no Quorite type, so a default one fills the parameter.
                       screen.Prepare(ResourceType::Rereviv, info.Amount, Corvane::SharedProtos::Common::QuoriteType{});
                   }});
        break;
    case Kind::Gift:
        // The merged cell is tested first, as OnGiftsAction checks the gifts gate itself and also
        // completes the tutorial.
        if (info.GiftItem && info.GiftItem->Type == GiftItemType::None)
            OnGiftsAction();
        else if (m_featureGates && m_featureGates->IsGiftsFeatureDisabled())
            OnAccessingDisabledFeatureModal(GIFTING_TITLE, GIFTING_DESCRIPTION);
        else if (info.GiftItem)
            Present<IGiftPostcardScreen>(
                true, {this, [gift = *info.GiftItem, amount = info.Amount](IGiftPostcardScreen& card) {
                           card.Prepare(gift, amount, true, GiftsModalPresentLocation::Inventory);
                       }});
        break;
    case Kind::RelicUnlocker:
        // The gate is read at the tap, so a cell built before the feature was disabled leads to
        // the notice too.
        if (m_featureGates && m_featureGates->IsRelicsFeatureDisabled())
            OnAccessingDisabledFeatureModal(RELICS_TITLE, RELICS_DESCRIPTION);
        else if (info.RelicUnlockerRecord)
            Present<RelicUnlockerItemDetailsViewController>(
                true, {this, [info](RelicUnlockerItemDetailsViewController& screen) {
                           screen.Prepare(*info.RelicUnlockerRecord);
                       }});
        break;
    case Kind::ModItem:
        if (!info.ModItem)
            break;
        Present<IBoostCoreDetailsScreen>(
            true, {this, [item = info.ModItem->Item](IBoostCoreDetailsScreen& screen) { screen.Prepare(item); }});
        // Fragments and whole cores have separate tutorials, and opening one completes only its
        // own.
        if (m_playerManager)
            m_playerManager->CompleteTutorial(info.ModItem->Item->IsFragment ? PlayerTutorialType::BoostCoreFragment
                                                                             : PlayerTutorialType::BoostCore);
        break;
    case Kind::None:
        break;
    }
}

void InventoryViewController::OnGiftsAction()
{
    if (m_featureGates && m_featureGates->IsGiftsFeatureDisabled())
        OnAccessingDisabledFeatureModal(GIFTING_TITLE, GIFTING_DESCRIPTION);
    else
        Present<IGiftsModalScreen>(true, {this, [](IGiftsModalScreen& picker) {
                                              picker.Prepare(true, GiftsModalPresentLocation::Inventory);
                                          }});
    // Either way the player has now met gifts.
    if (m_playerManager)
        m_playerManager->CompleteTutorial(PlayerTutorialType::SendableGift);
}

void InventoryViewController::OnDidTapNavigationIcon(int index)
{
    // NavigationDataOf and the access below need a valid index; any other tap leaves the tab as it
    // was.
    if (index < 0 || index >= std::ssize(m_tabs))
        return;
    m_navigationBar->Prepare(NavigationDataOf(index));
    // Tab and filter mode must change together and before Refresh: the tab decides which cells are
    // built, the filter mode which empty text ShowCells uses.
    m_selectedTab = index;
    m_selectedFilterMode = m_tabs[size_t(index)].FilterMode;
    Refresh();
}

void InventoryViewController::OnSortDidSelect(int)
{
    Refresh();
}

void InventoryViewController::OnTabDidSelect(int)
{
    Refresh();
}

// Selection.

void InventoryViewController::OnItemDidSelect(int index, Callback<> onPresent)
{
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::ButtonClick);
    // Outside selection mode a tap simply opens the item, and no index is recorded.
    if (!m_selectionConfiguration || !m_selectionConfiguration->Enabled()) {
        if (onPresent)
            onPresent();
        return;
    }
    const int32_t amount = m_selectionConfiguration->SelectionAmount();
    // Tapping a chosen cell again takes it out of the selection.
    if (const auto found = std::ranges::find(m_selectedIndexes, index); found != m_selectedIndexes.end()) {
        m_selectedIndexes.erase(found);
    } else {
        // When the selection is full, the newest choice gives way: with an amount of 2 and cells 0
        // and 3 chosen, tapping 5 leaves 0 and 5. The empty test keeps pop_back off an empty
        // vector when the amount is 0.
        if (std::ssize(m_selectedIndexes) >= amount && !m_selectedIndexes.empty())
            m_selectedIndexes.pop_back();
        m_selectedIndexes.push_back(index);
    }
    const bool isFull = std::ssize(m_selectedIndexes) == amount;
    // Without a confirm step the tap that completes the selection reports it and closes the
    // screen; with an amount of 1 that is the first tap.
    if (isFull && !m_selectionConfiguration->ShouldConfirm()) {
        if (m_selectionConfiguration->OnSelect)
            m_selectionConfiguration->OnSelect(m_selectedIndexes);
        Dismiss();
        return;
    }
    UpdateConfirmButton();
}

void InventoryViewController::OnConfirmDidTap()
{
    // The number of chosen cells isn't tested here; UpdateConfirmButton shows the button only when
    // it matches the amount.
    if (!m_selectionConfiguration || !m_selectionConfiguration->Enabled() || !m_selectionConfiguration->ShouldConfirm())
        return;
    if (m_selectionConfiguration->OnSelect)
        m_selectionConfiguration->OnSelect(m_selectedIndexes);
    Dismiss();
}

void InventoryViewController::UpdateConfirmButton()
{
    const bool isEnabled = m_selectionConfiguration && m_selectionConfiguration->Enabled();
    // The order matters: isEnabled is false for a missing configuration, so it is never
    // dereferenced. With an amount of 2 the button stays hidden at one choice, appears at two and
    // hides again when one is taken back.
    const bool isFull = isEnabled && std::ssize(m_selectedIndexes) == m_selectionConfiguration->SelectionAmount();
    m_confirmButton->GetSceneObject().SetActive(isFull);
}

} // namespace Tavro
