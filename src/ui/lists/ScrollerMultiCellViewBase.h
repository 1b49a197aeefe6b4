/*
 * Lets one cell of a recycled list stand for several items. Configure hands each inner cell the
 * item at the row's first index plus the cell's own place. Visibility changes are passed down to
 * the inner cells, while their taps are passed up as the row's event, so a listener hears which
 * inner cell was tapped without knowing the row's layout.
 */
#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "ui/lists/ScrollerCellViewBase.h"

namespace Tavro {

/// What one row of a grid shows: the list's items from an index on.
template <class TData>
struct ScrollerRow {
    // Shared, so that a row still showing old items keeps them alive after the list has taken new
    // data.
    std::shared_ptr<const std::vector<TData>> Items;
    int FirstIndex = 0;
};

template <class TData>
class IScrollerMultiCellView : public virtual IScrollerCellVisibilityHandler {
public:
    virtual void Configure(const ScrollerRow<TData>& row) = 0;
};

/// A row of a grid. It shows consecutive items in its cells, and hides those that are left over.
template <class TData, std::derived_from<ScrollerCellViewBase<TData>> TCellView>
class ScrollerMultiCellViewBase : public ScrollerCellViewBase<ScrollerRow<TData>>,
                                  public IScrollerMultiCellView<TData>,
                                  public IScrollerCellTapHandler<TData> {
public:
    static void Describe(TypeBuilder<ScrollerMultiCellViewBase>& type)
    {
        type.template Field<&ScrollerMultiCellViewBase::m_cellViews>();
    }

    ScrollerMultiCellViewBase() { RegisterType<ScrollerMultiCellViewBase>(); }

    // Overrides the Configure of both bases, which take the same parameter. Items must be set,
    // since it is dereferenced for every inner cell present.
    void Configure(const ScrollerRow<TData>& row) override
    {
        ScrollerCellViewBase<ScrollerRow<TData>>::Configure(row);
        for (int i = 0; i < std::ssize(m_cellViews); ++i) {
            const Ref<TCellView>& cell = At(m_cellViews, i);
            if (!cell)
                continue;
            // With 6 items, FirstIndex 4 and three cells, the first two get items 4 and 5, and the
            // third, which would need item 6, is hidden.
            const bool hasItem = row.FirstIndex + i < std::ssize(*row.Items);
            if (hasItem)
                cell->Configure(At(*row.Items, row.FirstIndex + i));
            cell->SetHidden(!hasItem);
        }
    }

    void OnVisibilityChanged(bool isVisible) override
    {
        for (const Ref<TCellView>& cell : m_cellViews) {
            if (cell)
                cell->OnVisibilityChanged(isVisible);
        }
    }

    /// Raised with the inner cell.
    using IScrollerCellTapHandler<TData>::OnCellTapped;

protected:
    void OnAwake() override
    {
        ScrollerCell::OnAwake();
        for (const Ref<TCellView>& cell : m_cellViews) {
            // The using-declaration above makes this the event for TData, not the row's own event
            // for ScrollerRow, which the class also inherits.
            if (cell)
                cell->OnCellTapped += {this, [this](ScrollerCellViewBase<TData>& tapped) { OnCellTapped(tapped); }};
        }
    }

private:
    std::vector<Ref<TCellView>> m_cellViews;
};

} // namespace Tavro
