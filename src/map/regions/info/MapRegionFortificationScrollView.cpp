/*
 * Shows a region's fortification levels as a scrolling list of cells, each with its badge, health,
 * action and cost. UpdateData hands the view models to the list, and UpdateContent paints one of
 * them into a cell. Taps travel the other way: a cell calls the callbacks in its context, which
 * the scroll view sets in Initialize. Selection, whether from a tap or from scrolling, ends in
 * UpdateSelection, which keeps the chosen index in the context and refreshes the cells.
 */
#include "map/regions/info/MapRegionFortificationScrollView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "map/regions/info/RegionBadges.h"
#include "protocol/common/CorvaneResources.h"
#include "ui/api/screens/IUIPrefabPool.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/driftel/DriftelScroller.h"
#include "ui/progress/ProgressBarUIView.h"

#include <cmath>

namespace Tavro {

// Health is a pair of current and maximum, in that order. An empty cost makes the cell hide its
// action button, whatever the action is.
RegionFortificationViewModel::RegionFortificationViewModel(RegionBadge badge, std::optional<Cost> actionCost,
                                                           ActionType action, int32_t currentLevel, int32_t maxLevel,
                                                           bool isAffordable, bool isInteractable,
                                                           std::optional<std::pair<int32_t, int32_t>> health)
    : Badge(std::move(badge))
    , ActionCost(std::move(actionCost))
    , Action(action)
    , CurrentLevel(currentLevel)
    , MaxLevel(maxLevel)
    , IsAffordable(isAffordable)
    , IsInteractable(isInteractable)
    , Health(health)
{
}

void MapRegionFortificationCell::Describe(TypeBuilder<MapRegionFortificationCell>& type)
{
    using Self = MapRegionFortificationCell;
    // Each reference is optional, so a prefab may leave out parts it does not show. The methods
    // below therefore test a part before they use it.
    type.Field<&Self::m_cellButton>(Optional)
        .Field<&Self::m_actionButton>(Optional)
        .Field<&Self::m_actionButtonImage>(Optional)
        .Field<&Self::m_nameTextView>(Optional)
        .Field<&Self::m_descriptionTextView>(Optional)
        .Field<&Self::m_iconImage>(Optional)
        .Field<&Self::m_tintableImages>(Optional)
        .Field<&Self::m_inactiveColor>(Optional)
        .Field<&Self::m_healthContainer>(Optional)
        .Field<&Self::m_healthBar>(Optional)
        .Field<&Self::m_healthRatioTextView>(Optional)
        .Field<&Self::m_repairSprite>(Optional)
        .Field<&Self::m_upgradeSprite>(Optional)
        .Field<&Self::m_costIcon>(Optional)
        .Field<&Self::m_costTextView>(Optional)
        .Inject(&Self::m_regionBadges, Optional);
}

void MapRegionFortificationCell::Initialize()
{
    if (m_cellButton)
        m_cellButton->OnTap() += {this, &MapRegionFortificationCell::OnCellTapped};
    if (m_actionButton)
        m_actionButton->OnTap() += {this, &MapRegionFortificationCell::OnActionTapped};
}

void MapRegionFortificationCell::OnCellTapped()
{
    // Index is read at the moment of the tap, so the one subscription made in Initialize stays
    // right when the cell comes to show another item.
    if (m_context && m_context->OnCellSelected)
        m_context->OnCellSelected(Index);
}

void MapRegionFortificationCell::OnActionTapped()
{
    // The tap brings no view model with it, so the action sent is the one that UpdateContent
    // stored last.
    if (m_context && m_context->OnCellActionTapped)
        m_context->OnCellActionTapped(m_actionType);
}

// The cell whose index equals the level is current. At the maximum level the cell just below
// counts too: with a maximum of 5, level 3 matches only index 3, while level 5 matches 5 or 4, so
// a list that ends at index 4 still has a current cell.
bool MapRegionFortificationCell::IsCurrentLevel(int32_t level, int32_t maxLevel) const
{
    return Index == level || (level == maxLevel && Index == level - 1);
}

void MapRegionFortificationCell::UpdateContent(const RegionFortificationViewModel& viewModel)
{
    m_actionType = viewModel.Action;
    if (m_nameTextView)
        m_nameTextView->SetText(viewModel.Badge.Name);
    if (m_descriptionTextView)
        m_descriptionTextView->SetText(viewModel.Badge.EffectDescription);

    RegionBadges::BadgeAsset asset;
    if (m_regionBadges && m_regionBadges->TryGetBadgeAsset(viewModel.Badge.Name, asset)) {
        if (m_iconImage)
            m_iconImage->SetSprite(asset.Sprite);
        for (const Ref<Engine::Image>& image : m_tintableImages) {
            // Levels not yet reached are greyed: at level 2 the cells from index 3 up take the
            // inactive colour, and index 2 and below take the badge's own.
            if (image)
                image->SetColor(viewModel.CurrentLevel < Index ? m_inactiveColor : asset.Color);
        }
    }

    const bool isCurrent = IsCurrentLevel(viewModel.CurrentLevel, viewModel.MaxLevel);
    ShowHealth(viewModel, isCurrent);
    // Must run before ShowCost, which hides the action button again when there is no cost.
    ShowAction(viewModel, isCurrent);
    ShowCost(viewModel);
    // Comes after the texts and the button's visibility are set, so the layout is rebuilt from the
    // new content. A cell that is inactive in the hierarchy starts no routine.
    if (m_actionButton && GetSceneObject().IsActiveInHierarchy())
        StartRoutine(RebuildLayout(Ref(&m_actionButton->GetRectTransform())));
}

void MapRegionFortificationCell::ShowHealth(const RegionFortificationViewModel& viewModel, bool isCurrent)
{
    // Only the current level shows health, and a fortification with none left hides the container
    // rather than showing an empty bar.
    if (m_healthContainer)
        m_healthContainer->SetActive(isCurrent && viewModel.Health && viewModel.Health->first != 0);
    // A maximum of zero gives no meaningful ratio, so the bar and the text are left untouched.
    if (!viewModel.Health || viewModel.Health->second == 0)
        return;
    const auto [current, maximum] = *viewModel.Health;
    if (m_healthBar) {
        m_healthBar->SetValue(static_cast<float>(current));
        // The bar keeps its maximum as a float, so it is rounded before it is compared with the
        // whole number, and is set only when it really differs.
        if (std::lround(m_healthBar->MaxValue()) != maximum)
            m_healthBar->SetMaxValue(static_cast<float>(maximum));
    }
    if (m_healthRatioTextView)
        m_healthRatioTextView->SetText("{0}/{1}", current, maximum);
}

void MapRegionFortificationCell::ShowAction(const RegionFortificationViewModel& viewModel, bool isCurrent)
{
    using ActionType = RegionFortificationViewModel::ActionType;
    if (!m_actionButton)
        return;
    // The current cell offers whatever action there is; other cells only an upgrade, and only
    // above the current level. At level 2 with Fortify, indexes 2, 3 and 4 show the button and
    // index 1 does not; with Repair, only index 2 does.
    const bool isShown = isCurrent ? viewModel.Action != ActionType::None
                                   : Index > viewModel.CurrentLevel && viewModel.Action == ActionType::Fortify;
    m_actionButton->GetSceneObject().SetActive(isShown);
    if (!isShown)
        return;
    // An action that the player cannot afford stays visible but cannot be pressed.
    m_actionButton->SetInteractable(viewModel.IsAffordable && viewModel.IsInteractable);
    if (m_actionButtonImage && viewModel.Action != ActionType::None)
        m_actionButtonImage->SetSprite(viewModel.Action == ActionType::Repair ? m_repairSprite : m_upgradeSprite);
}

void MapRegionFortificationCell::ShowCost(const RegionFortificationViewModel& viewModel)
{
    // No cost means nothing to pay for, so the button that ShowAction may have just shown goes
    // away together with the cost icon.
    if (!viewModel.ActionCost) {
        if (m_actionButton)
            m_actionButton->GetSceneObject().SetActive(false);
        if (m_costIcon)
            m_costIcon->SetActive(false);
        return;
    }
    if (!m_costTextView)
        return;
    if (m_costIcon)
        m_costIcon->SetActive(true);
    std::string text;
    bool isFirst = true;
    for (const CostItem& item : viewModel.ActionCost->CostItems) {
        if (!std::exchange(isFirst, false))
            text += ", ";
        // The variant is compared only for map resources, since the same number under another item
        // type need not mean the same thing. An amount of 5 is written as x5.
        const bool isBuildResource =
            item.Type == CostItem::ItemType::MapResource
            && item.TypeVariant == static_cast<int32_t>(Protos::Common::MapResourceType::MAP_RESOURCE_BUILD);
        if (isBuildResource)
            text += "x" + std::to_string(item.Amount);
    }
    m_costTextView->SetText(std::move(text));
}

void MapRegionFortificationScrollView::Describe(TypeBuilder<MapRegionFortificationScrollView>& type)
{
    using Self = MapRegionFortificationScrollView;
    type.Field<&Self::m_scroller>().Inject(&Self::m_prefabPool);
}

Ref<SceneObject> MapRegionFortificationScrollView::CellPrefab() const
{
    const Ref<MapRegionFortificationCell> cell = m_prefabPool->GetCell<MapRegionFortificationCell>();
    // Empty when the pool has no such cell, which keeps the null from being dereferenced.
    return cell ? Ref(&cell->GetSceneObject()) : nullptr;
}

void MapRegionFortificationScrollView::Initialize()
{
    m_context->OnCellSelected = {this, &MapRegionFortificationScrollView::SelectCell};
    m_context->OnCellActionTapped = {this, &MapRegionFortificationScrollView::OnActionTapped};
    m_scroller->OnValueChanged({this, [this](float position) { UpdatePosition(position); }});
    m_scroller->OnSelectionChanged({this, &MapRegionFortificationScrollView::UpdateSelection});
}

void MapRegionFortificationScrollView::UpdateData(std::vector<RegionFortificationViewModel> data)
{
    // The contents are replaced first, so that the count given to the scroller is that of the new
    // list.
    UpdateContents(std::move(data));
    m_scroller->SetTotalCount(ItemCount());
}

void MapRegionFortificationScrollView::SelectCell(int index)
{
    // A negative index, the cell already selected and an empty list are all ignored. The empty
    // check also keeps the clamp below from producing -1.
    if (index < 0 || index == m_context->SelectedIndex || ItemCount() == 0)
        return;
    // An index past the end selects the last cell: 12 in a list of 10 becomes 9.
    index = std::min(index, ItemCount() - 1);
    // Selects before scrolling, so if the scroller then reports the same index, UpdateSelection
    // returns early and the cells are not refreshed twice.
    UpdateSelection(index);
    m_scroller->ScrollTo(static_cast<float>(index), m_scroller->SnapDuration(), m_scroller->SnapEaseType());
}

void MapRegionFortificationScrollView::UpdateSelection(int index)
{
    if (index == m_context->SelectedIndex)
        return;
    // Stored before the refresh, so the cells are redrawn against the new selection.
    m_context->SelectedIndex = index;
    Refresh();
}

} // namespace Tavro
