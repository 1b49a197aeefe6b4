/*
 * Feeds a recycling list from a shared, constant vector and keeps one selected index. OnAwake
 * makes this object the list's source and subscribes to its events. The list can then ask for the
 * count, the size and the cells, and GetCellView fills a cell and sets its selection state afresh.
 * Taps come back through the cell's event to OnTapped, which updates the selection before it tells
 * the listeners.
 */
#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "ui/kit/UIView.h"
#include "ui/lists/ScrollerCellViewBase.h"

namespace Tavro {

/// A list of equal cells over a RecyclingList: the one named, or else the one on its object. Only taps change its
/// selection.
template <class TData>
class UIScrollViewBase : public Nerin::UIView, public IRecyclingSource {
public:
    using Cell = ScrollerCellViewBase<TData>;

    static void Describe(TypeBuilder<UIScrollViewBase>& type)
    {
        type.template Field<&UIScrollViewBase::m_scroller>(Optional).template Field<&UIScrollViewBase::m_cellSize>();
    }

    static Tarrow::MemberAttributes Attributes()
    {
        return Tarrow::MemberAttributes().Add("m_cellSize", Tarrow::MinValueAttribute{0});
    }

    const std::vector<TData>& Data() const { return *m_data; }

    /// Shows the items from the start. The selected index stays.
    void SetData(std::vector<TData> items)
    {
        // A new vector replaces the old one instead of changing it, so grid rows that share the
        // old items can still read them.
        m_data = std::make_shared<const std::vector<TData>>(std::move(items));
        if (m_scroller)
            m_scroller->ReloadData();
    }

    std::optional<TData> TryGetSelectedData() const
    {
        // The index can outlive its data: if item 7 was selected and 5 items are set afterwards,
        // there is no selected item.
        if (m_selectedDataIndex < 0 || m_selectedDataIndex >= std::ssize(Data()))
            return std::nullopt;
        return At(Data(), m_selectedDataIndex);
    }

    virtual void RefreshViewableCells()
    {
        if (m_scroller)
            m_scroller->RefreshShownCells();
    }

    int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(Data().size()); }
    float GetCellViewSize(RecyclingList&, int) final { return m_cellSize; }

    Ref<RecycledCell> GetCellView(RecyclingList& list, int dataIndex, int /*cellIndex*/) override
    {
        // A copy, so that the item survives if configuring the cell leads to new data being set.
        const TData item = At(Data(), dataIndex);
        const Ref<Cell> cell = list.ObtainCell(GetPrefabForData(item)).template As<Cell>();
        cell->Configure(item);
        OnCellConfigured(*cell);
        // The item is read back from the cell, so an override of Configure that left out the
        // base's would have the predicate judge a stale item.
        cell->SetSelectable(!IsDataSelectablePredicate || IsDataSelectablePredicate(cell->Data()));
        cell->SetSelected(dataIndex == m_selectedDataIndex);
        return cell;
    }

    /// Also for a cell that cannot be selected.
    Event<const TData&> OnCellTapped;
    /// Without one, every cell can be selected.
    Callback<bool(const TData&)> IsDataSelectablePredicate;

protected:
    UIScrollViewBase() { RegisterType<UIScrollViewBase>(); }

    void OnAwake() override
    {
        if (!m_scroller)
            m_scroller = GetComponent<RecyclingList>();
        if (!m_scroller)
            return;
        m_scroller->SetSource(this);
        m_scroller->CellVisibilityChanged += {this, &UIScrollViewBase::OnCellVisibilityChanged};
        m_scroller->CellInstantiated += {this, &UIScrollViewBase::OnCellInstantiated};
    }

    void OnDestroy() override
    {
        // Detaches from the list, which may sit on another object and outlive this one.
        if (m_scroller)
            m_scroller->SetSource(nullptr);
    }

    virtual Ref<Cell> GetPrefabForData(const TData& item) = 0;
    virtual void OnCellConfigured(Cell& /*cell*/) {}

    const std::shared_ptr<const std::vector<TData>>& SharedData() const { return m_data; }

    Ref<RecyclingList> m_scroller;

private:
    void OnCellVisibilityChanged(RecycledCell& cell)
    {
        if (auto* handler = dynamic_cast<IScrollerCellVisibilityHandler*>(&cell))
            handler->OnVisibilityChanged(cell.IsShown());
    }

    void OnCellInstantiated(RecyclingList&, RecycledCell& cell)
    {
        // Matches both a plain cell and a grid row, whose event carries its inner cells. The
        // subscription belongs here and not in GetCellView, which configures reused cells again
        // and would add a further handler each time.
        if (auto* handler = dynamic_cast<IScrollerCellTapHandler<TData>*>(&cell))
            handler->OnCellTapped += {this, &UIScrollViewBase::OnTapped};
    }

    void OnTapped(Cell& cell)
    {
        // Going from 2 to 5 deselects the cell of item 2, if the list has one, and then stores 5.
        // A tap on another cell that cannot be selected clears the selection to -1. A tap on the
        // selected cell changes nothing but is still reported below.
        if (cell.DataIndex() != m_selectedDataIndex) {
            if (const Ref<Cell> previous = m_scroller->CellAt(m_selectedDataIndex).template As<Cell>())
                previous->SetSelected(false);
            m_selectedDataIndex = cell.IsSelectable() ? cell.DataIndex() : -1;
            if (cell.IsSelectable())
                cell.SetSelected(true);
        }
        // A copy: a listener that sets new data recycles the cell.
        OnCellTapped(TData(cell.Data()));
    }

    std::shared_ptr<const std::vector<TData>> m_data = std::make_shared<const std::vector<TData>>();
    float m_cellSize = 250;
    int m_selectedDataIndex = -1;
};

} // namespace Tavro
