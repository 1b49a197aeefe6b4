/*
 * Maps a flat list of items onto rows of equal capacity. The recycling list is told the number of
 * rows, and each row gets the shared items together with its first index, so no items are copied
 * for a row. Taps still arrive for single items, because the row raises them for its inner cells.
 */
#pragma once

#include "ui/lists/ScrollerMultiCellViewBase.h"
#include "ui/lists/UIScrollViewBase.h"

namespace Tavro {

/// A list of rows, whose template holds as many cells as a row has items. It reports taps; its selection means nothing.
template <class TData, std::derived_from<IScrollerMultiCellView<TData>> TRowView>
class UIGridScrollViewBase : public UIScrollViewBase<TData> {
public:
    static void Describe(TypeBuilder<UIGridScrollViewBase>& type)
    {
        type.template Field<&UIGridScrollViewBase::m_cellCountPerRow>()
            .template Field<&UIGridScrollViewBase::m_rowViewPrefab>();
    }

    static Tarrow::MemberAttributes Attributes()
    {
        return UIScrollViewBase<TData>::Attributes().Add("m_cellCountPerRow", Tarrow::MinValueAttribute{1});
    }

    UIGridScrollViewBase() { RegisterType<UIGridScrollViewBase>(); }

    int GetNumberOfCells(RecyclingList&) override
    {
        // Rounds up, so that a partly filled row counts: 7 items at 2 per row give (7 + 1) / 2 = 4
        // rows, and no items give 0.
        return (static_cast<int>(this->Data().size()) + CellsPerRow() - 1) / CellsPerRow();
    }

    Ref<RecycledCell> GetCellView(RecyclingList& list, int dataIndex, int /*cellIndex*/) override
    {
        const Ref<RecycledCell> row = list.ObtainCell(m_rowViewPrefab);
        // The index counts rows here: row 3 at 2 per row starts with item 6.
        row.As<IScrollerMultiCellView<TData>>()->Configure({this->SharedData(), dataIndex * CellsPerRow()});
        return row;
    }

protected:
    // GetCellView above uses the row template and does not ask for this one.
    Ref<ScrollerCellViewBase<TData>> GetPrefabForData(const TData&) final
    {
        throw NotSupportedError("A grid has a template for its rows, not for single items");
    }

private:
    // Keeps the divisor in GetNumberOfCells at 1 or more, even if the field holds 0.
    int CellsPerRow() const { return std::max(m_cellCountPerRow, 1); }

    int m_cellCountPerRow = 2;
    Ref<TRowView> m_rowViewPrefab;
};

} // namespace Tavro
