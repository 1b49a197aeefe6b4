/*
 * Turns a horizontally scrolling list into pages that come to rest one at a time. The controller
 * is the list's data source, supplying the count, width and cell of each tab. Next, Back and the
 * end of a drag only choose m_targetIndex; OnLateUpdate does the moving, a share of the distance
 * per frame. On arrival it reports a changed page through OnSnapped, which moves the lit dot, and
 * clears the target.
 */
#include "platform/social/screens/TabViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/screens/Indicators.h"

#include <algorithm>
#include <cmath>

namespace Veltrix::Platform::CrossGameSocial {

namespace {

/// Closer than this, the list is on the page.
constexpr float RestingDistance = 0.5f;

} // namespace

void TabViewController::Describe(TypeBuilder<TabViewController>& type)
{
    type.Field<&TabViewController::m_scroller>("scroller")
        .Field<&TabViewController::m_selectedTabIndicator>("selectedTabIndicator")
        .Field<&TabViewController::m_cellViewWidth>("cellViewWidth", Optional)
        .Method<&TabViewController::Next>()
        .Method<&TabViewController::Back>();
}

void TabViewController::Initialize(std::vector<TabBlueprint> tabBlueprints, int startingTabIndex, float tabWidth)
{
    m_tabBlueprints = std::move(tabBlueprints);
    m_cellViewWidth = tabWidth;
    m_selectedTabIndicator->Initialize(int(m_tabBlueprints.size()), startingTabIndex);
    // The source must be set before the reload, which needs the tabs and width stored above.
    m_scroller->SetSource(this);
    m_scroller->ReloadData(0);
    m_targetIndex.reset();
    m_snappedIndex = 0;
}

void TabViewController::OnScreenResize(float newWidth)
{
    m_cellViewWidth = newWidth;
    // The relative position survives a change of width: with three pages as wide as the view, 0.5
    // is the middle page before and after.
    m_scroller->ReloadData(m_scroller->GetScrollRect().NormalizedPosition().x);
}

void TabViewController::Next()
{
    // Counting from a pending target lets quick presses add up: two presses on page 0 aim for page
    // 2, though the list has barely moved.
    const int from = m_targetIndex.value_or(PageAt(m_scroller->GetScrollRect().Offset().x));
    // With no tabs the inner max turns -1 into 0, so the target stays at 0.
    m_targetIndex = std::min(from + 1, std::max(GetNumberOfCells(*m_scroller) - 1, 0));
}

void TabViewController::Back()
{
    const int from = m_targetIndex.value_or(PageAt(m_scroller->GetScrollRect().Offset().x));
    m_targetIndex = std::max(from - 1, 0);
}

int TabViewController::GetNumberOfCells(RecyclingList&)
{
    return int(m_tabBlueprints.size());
}

float TabViewController::GetCellViewSize(RecyclingList&, int)
{
    return m_cellViewWidth;
}

Ref<RecycledCell> TabViewController::GetCellView(RecyclingList& list, int dataIndex, int)
{
    const TabBlueprint& blueprint = m_tabBlueprints.at(size_t(dataIndex));
    const Ref<RecycledCell> cell = list.ObtainCell(blueprint.TabPrefab);
    if (!cell)
        return nullptr;
    cell->GetSceneObject().SetName(fmt::format("Cell {}", dataIndex));
    // Runs each time a cell is requested, so a reused cell is filled for this tab.
    if (blueprint.TabInitializer)
        blueprint.TabInitializer(cell);
    return cell;
}

void TabViewController::OnSnapped(int dataIndex)
{
    m_selectedTabIndicator->SetIndex(dataIndex);
}

int TabViewController::PageAt(float offset) const
{
    // Besides the division by zero, this avoids a clamp whose upper bound, -1, would lie below its
    // lower one.
    if (m_tabBlueprints.empty() || m_cellViewWidth <= 0)
        return 0;
    return std::clamp(int(std::lround(offset / m_cellViewWidth)), 0, int(m_tabBlueprints.size()) - 1);
}

void TabViewController::OnLateUpdate()
{
    if (!m_scroller || m_tabBlueprints.empty() || m_cellViewWidth <= 0)
        return;
    ScrollRect& scroll = m_scroller->GetScrollRect();
    if (scroll.IsDragging()) {
        // A finger on the list overrides a page turn in progress.
        m_targetIndex.reset();
        m_wasDragging = true;
        return;
    }
    const float offset = scroll.Offset().x;
    // The exchange makes the release count for one frame only.
    if (std::exchange(m_wasDragging, false)) {
        // A flick turns one page on in its direction; a slow release rests on the nearest page.
        const float speed = scroll.Velocity().x;
        // At width 300 and offset 390 the page is 1.3: a forward flick picks 2, a backward flick
        // or a slow release picks 1.
        const float page = offset / m_cellViewWidth;
        const float chosen = std::abs(speed) <= SettleSpeed * m_cellViewWidth ? std::round(page)
                             : speed > 0                                      ? std::ceil(page)
                                                                              : std::floor(page);
        m_targetIndex = PageAt(chosen * m_cellViewWidth);
    }
    if (!m_targetIndex) {
        // A fling of the wheel is let run until it slows, then caught on the page it has reached.
        if (std::abs(scroll.Velocity().x) > SettleSpeed * m_cellViewWidth)
            return;
        m_targetIndex = PageAt(offset);
    }
    // The last page may start beyond the furthest offset the list can reach; without the cap it
    // would never count as arrived.
    const float target = std::min(float(*m_targetIndex) * m_cellViewWidth, scroll.Range().x);
    if (std::abs(target - offset) <= RestingDistance) {
        scroll.StopMovement();
        if (offset != target)
            scroll.SetOffset({target, scroll.Offset().y});
        if (m_snappedIndex != m_targetIndex) {
            m_snappedIndex = m_targetIndex;
            OnSnapped(*m_targetIndex);
        }
        m_targetIndex.reset();
        return;
    }
    // The list's own velocity is stopped so that only the easing below moves it.
    scroll.StopMovement();
    // Scaling by frame time keeps the pace even across frame rates. At 60 frames a second the
    // share is SnapStep itself; if that were 0.2, a frame twice as long would cover 1 - 0.8 * 0.8
    // = 0.36 of the distance.
    const float share = 1 - std::pow(1 - SnapStep, Time::UnscaledDeltaTime() * 60);
    scroll.SetOffset({offset + (target - offset) * std::clamp(share, SnapStep, 1.f), scroll.Offset().y});
}

} // namespace Veltrix::Platform::CrossGameSocial
