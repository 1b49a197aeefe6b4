#include "engine/ui/widgets/RecyclingList.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Engine {

namespace {

/// Spans the parent across the axis, between the margins, and hangs from its left or top edge along it.
void Hang(RectTransform& rect, Axis axis, float start, float length, Insets margins)
{
    if (axis == Axis::Vertical) {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetOffsets({margins.left, -start - length}, {-margins.right, -start});
    } else {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetOffsets({start, margins.bottom}, {start + length, -margins.top});
    }
}

} // namespace

void RecycledCell::Describe(TypeBuilder<RecycledCell>& type)
{
    type.NoMembers();
}

void RecyclingList::Describe(TypeBuilder<RecyclingList>& type)
{
    type.Field<&RecyclingList::m_spacing>("spacing").Field<&RecyclingList::m_padding>("padding");
}

void RecyclingList::SetSource(Ref<IRecyclingSource> source)
{
    m_source = std::move(source);
    m_pendingReload = 0;
}

void RecyclingList::ReloadData(float fraction)
{
    m_pendingReload = fraction;
    Update();
}

void RecyclingList::RefreshShownCells()
{
    for (const Ref<RecycledCell>& cell : std::vector(m_shown)) {
        if (cell && cell->m_isShown)
            cell->RefreshCellView();
    }
}

Ref<RecycledCell> RecyclingList::ObtainCell(const Ref<RecycledCell>& cellTemplate)
{
    // The latest freed first: after a reload the items in view get back the cells that showed them, so their
    // pictures stay instead of loading again.
    const auto free = std::ranges::find_if(m_free.rbegin(), m_free.rend(),
                                           [&](const auto& cell) { return cell && cell->m_template == cellTemplate; });
    const bool isNew = free == m_free.rend();
    const Ref<RecycledCell> cell =
        isNew ? Instantiate(cellTemplate, Ref(&GetScrollRect().Content().GetTransform())) : *free;
    if (!isNew)
        m_free.erase(std::next(free).base());
    cell->m_template = cellTemplate;
    cell->GetSceneObject().SetActive(true);
    if (isNew)
        CellInstantiated(*this, *cell);
    return cell;
}

void RecyclingList::ClearRecycledCells()
{
    for (const Ref<RecycledCell>& cell : m_free) {
        if (cell)
            Destroy(cell->GetSceneObject());
    }
    m_free.clear();
}

Ref<RecycledCell> RecyclingList::CellAt(int dataIndex) const
{
    const auto found =
        std::ranges::find_if(m_shown, [&](const auto& cell) { return cell && cell->m_dataIndex == dataIndex; });
    return found == m_shown.end() ? nullptr : *found;
}

ScrollRect& RecyclingList::GetScrollRect()
{
    if (!m_scrollRect)
        m_scrollRect = GetSceneObject().GetOrAddComponent<ScrollRect>();
    return *m_scrollRect;
}

float RecyclingList::ScrollPosition()
{
    return Along(GetScrollRect().Offset(), GetAxis());
}

void RecyclingList::SetScrollPosition(float position)
{
    Update();
    ScrollRect& scroll = GetScrollRect();
    scroll.StopMovement();
    scroll.SetOffset(Vector2::One() * Math::Clamp(position, 0, Along(scroll.Range(), GetAxis())));
    Update();
}

void RecyclingList::JumpTo(int dataIndex)
{
    Update();
    SetScrollPosition(At(m_extents, dataIndex).start - m_padding.Leading(GetAxis()));
}

float RecyclingList::CellStart(int dataIndex)
{
    Update();
    return At(m_extents, dataIndex).start;
}

int RecyclingList::FirstInView()
{
    Update();
    return m_first;
}

void RecyclingList::OnAwake()
{
    GetScrollRect().ValueChanged += {this, [this](Vector2) { Update(); }};
    GetScrollRect().Viewport().SizeChanged += {this, &RecyclingList::OnViewportResized};
    m_viewportLength = Along(GetScrollRect().Viewport().Size(), GetAxis());
}

void RecyclingList::OnViewportResized()
{
    // A list read to its end stays at its end when its view shrinks, so that whatever takes the room, such as a
    // warning under a chat, does not hide the newest items. When its view grows past its end, it stands at its end
    // at once: springing back would count as scrolling, and a chat would not follow a message that came meanwhile.
    ScrollRect& scroll = GetScrollRect();
    const Axis axis = GetAxis();
    const float viewport = Along(scroll.Viewport().Size(), axis);
    const float shrunk = std::exchange(m_viewportLength, viewport).value_or(viewport) - viewport;
    const float range = Along(scroll.Range(), axis);
    const bool keepsEnd = shrunk > 0 && range > 0 && ScrollPosition() >= range - shrunk - 0.5f;
    const bool isPastEnd = shrunk < 0 && ScrollPosition() > range;
    if (!m_pendingReload) // The source may not have woken yet.
        Update();
    if (keepsEnd || isPastEnd)
        SetScrollPosition(Along(scroll.Range(), axis));
}

Axis RecyclingList::GetAxis()
{
    return GetScrollRect().Scrolls(Axis::Horizontal) ? Axis::Horizontal : Axis::Vertical;
}

void RecyclingList::Update()
{
    // A source or a listener may ask for a reload from within; that waits for the next update.
    if (!IsActiveAndEnabled() || std::exchange(m_isUpdating, true))
        return;
    Guarded([this] {
        if (const auto fraction = std::exchange(m_pendingReload, std::nullopt))
            Reload(*fraction);
        ShowCellsInView();
    });
    m_isUpdating = false;
}

void RecyclingList::Reload(float fraction)
{
    RecycleOutside(0, 0);
    m_first = m_end = 0;
    m_extents.clear();

    const Axis axis = GetAxis();
    double position = m_padding.Leading(axis);
    for (int i = 0, count = m_source ? m_source->GetNumberOfCells(*this) : 0; i < count; ++i) {
        const double start = position + (i > 0 ? m_spacing : 0);
        position = start + std::max(m_source->GetCellViewSize(*this, i), 0.f);
        m_extents.push_back({static_cast<float>(start), static_cast<float>(position)});
    }

    ScrollRect& scroll = GetScrollRect();
    scroll.SetScrolls(Across(axis), false);
    scroll.Content().SetPivot({0, 1});
    Hang(scroll.Content(), axis, 0, static_cast<float>(position) + m_padding.Total(axis) - m_padding.Leading(axis), {});
    scroll.StopMovement();
    scroll.SetOffset(scroll.Range() * Math::Clamp01(fraction));
}

void RecyclingList::ShowCellsInView()
{
    const float viewStart = ScrollPosition();
    const float viewEnd = viewStart + Along(GetScrollRect().Viewport().Size(), GetAxis());
    const auto first =
        static_cast<int>(std::ranges::upper_bound(m_extents, viewStart, {}, &Extent::end) - m_extents.begin());
    const auto end =
        static_cast<int>(std::ranges::lower_bound(m_extents, viewEnd, {}, &Extent::start) - m_extents.begin());

    RecycleOutside(first, end);
    const int oldFirst = std::exchange(m_first, first);
    const int oldEnd = std::exchange(m_end, end);
    for (int i = first; i < end && m_source && !m_pendingReload; ++i) {
        if (i < oldFirst || i >= oldEnd)
            Show(i);
    }
}

void RecyclingList::Show(int dataIndex)
{
    const Ref<RecycledCell> cell = m_source->GetCellView(*this, dataIndex, dataIndex);
    if (!cell)
        return;
    cell->m_dataIndex = dataIndex;
    cell->m_isShown = true;
    m_shown.push_back(cell);
    Place(*cell);
    CellVisibilityChanged(*cell);
}

void RecyclingList::Place(RecycledCell& cell)
{
    const Extent extent = At(m_extents, cell.m_dataIndex);
    Hang(RectTransform::Of(cell), GetAxis(), extent.start, extent.end - extent.start, m_padding);
}

void RecyclingList::RecycleOutside(int first, int end)
{
    std::vector<Ref<RecycledCell>> freed;
    for (size_t i = m_shown.size(); i-- > 0;) {
        const Ref<RecycledCell> cell = m_shown[i];
        if (cell && cell->m_dataIndex >= first && cell->m_dataIndex < end)
            continue;
        m_shown.erase(m_shown.begin() + static_cast<ptrdiff_t>(i));
        if (cell)
            freed.push_back(cell);
    }
    // Highest item first, so that the lowest is taken again first.
    std::ranges::stable_sort(freed, std::greater<>(), [](const auto& cell) { return cell->m_dataIndex; });
    for (const Ref<RecycledCell>& cell : freed) {
        m_free.push_back(cell);
        cell->m_isShown = false;
        cell->GetSceneObject().SetActive(false);
        CellVisibilityChanged(*cell);
    }
}

} // namespace Engine
