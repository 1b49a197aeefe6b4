/*
 * Spreads a small pool of reused cells over a track from 0 to 1 and gives each the item that falls
 * on it. A position counted in items becomes the place and index of the first cell; the pool then
 * grows until it reaches the end of the track, and its cells are filled, moved or hidden. The
 * derived template supplies the item count and the filling.
 */
#include "ui/kit/driftel/DriftelScrollView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Nerin {

namespace {

/// Keeps the pool finite for a list with no interval.
constexpr float MIN_CELL_INTERVAL = 0.001f;

// Negative indices wrap too: with size 5, -1 gives (-1 + 5) % 5 = 4. A size of 0 gives 0 instead
// of a division by zero.
int Circular(int index, int size)
{
    return size < 1 ? 0 : (index % size + size) % size;
}

} // namespace

void DriftelScrollViewBase::Describe(TypeBuilder<DriftelScrollViewBase>& type)
{
    using Self = DriftelScrollViewBase;
    type.Field<&Self::m_cellInterval>()
        .Field<&Self::m_scrollOffset>()
        .Field<&Self::m_loop>()
        .Field<&Self::m_cellContainer>(Optional);
}

void DriftelScrollViewBase::InitializeOnce()
{
    if (!std::exchange(m_initialized, true))
        Initialize();
}

float DriftelScrollViewBase::Interval() const
{
    return std::max(MIN_CELL_INTERVAL, m_cellInterval);
}

void DriftelScrollViewBase::UpdatePosition(float position, bool forceRefresh)
{
    InitializeOnce();
    m_currentPosition = position;
    // At position 3, interval 0.2 and offset 0.5 the track starts at 3 - 2.5 = 0.5 items, so item
    // 1 comes first, at (1 - 0.5) * 0.2 = 0.1, and item 3 lands on 0.5.
    const float trackStart = position - m_scrollOffset / Interval();
    const float firstPosition = (std::ceil(trackStart) - trackStart) * Interval();
    if (firstPosition + static_cast<float>(m_pool.size()) * Interval() < 1)
        ResizePool(firstPosition);
    UpdateCells(firstPosition, Math::CeilToInt(trackStart), forceRefresh);
}

void DriftelScrollViewBase::ResizePool(float firstPosition)
{
    const int missing = Math::CeilToInt((1 - firstPosition) / Interval()) - static_cast<int>(m_pool.size());
    for (int i = 0; i < missing && !m_hasUnusableCellPrefab; ++i) {
        const Ref<SceneObject> copy = Instantiate(CellPrefab(), Ref(&CellContainer()));
        const Ref<DriftelCellBase> cell = TakeCell(*copy);
        // Every later copy would lack the cell too, and each would stay on screen outside the pool.
        if (!cell) {
            DestroyImmediate(copy);
            m_hasUnusableCellPrefab = true;
            continue;
        }
        cell->GetTransform().SetSiblingIndex(i);
        cell->Initialize();
        cell->SetVisible(false);
        m_pool.push_back(cell);
        OnCellCreated(*cell);
    }
}

void DriftelScrollViewBase::UpdateCells(float firstPosition, int firstIndex, bool forceRefresh)
{
    const int poolSize = static_cast<int>(m_pool.size());
    for (int i = 0; i < poolSize; ++i) {
        // The slot follows the item index, so an item keeps its cell while the pool keeps its
        // size, and a plain move refills just the cells that change item or were hidden.
        DriftelCellBase& cell = *At(m_pool, Circular(firstIndex + i, poolSize));
        const int index = m_loop ? Circular(firstIndex + i, ItemCount()) : firstIndex + i;
        const float position = firstPosition + static_cast<float>(i) * Interval();
        if (index < 0 || index >= ItemCount() || position > 1) {
            cell.SetVisible(false);
            continue;
        }
        if (forceRefresh || cell.Index != index || !cell.IsVisible()) {
            cell.Index = index;
            cell.SetVisible(true);
            ShowItem(cell, index);
        }
        cell.GetTransform().SetSiblingIndex(i);
        cell.UpdatePosition(position);
    }
}

} // namespace Nerin
