/*
 * Makes one row of a grid act as a single cell of the list. Initialize fills the row with copies
 * of the context's cell template, and later calls for content and position are passed on to those
 * cells. The shared context must hold the template and the column count before Initialize runs.
 */
#pragma once

#include "ui/kit/driftel/DriftelGridViewCell.h"

namespace Nerin {

/// One row of a grid: a cell of the list, which holds a cell for each column.
template <class TItemData, std::derived_from<IDriftelCellGroupContext> TContext>
class DriftelCellGroup : public DriftelCell<std::vector<TItemData>, TContext> {
public:
    void Initialize() override
    {
        m_cells = InstantiateCells();
        for (const Ref<Cell>& cell : Cells()) {
            if (cell) {
                cell->SetContext(this->m_context);
                cell->Initialize();
            }
        }
    }

    void UpdateContent(const std::vector<TItemData>& contents) override
    {
        // Cells are numbered among all items: row 2 of a four-column grid starts at 8. If it holds
        // two items, cells 8 and 9 are filled and 10 and 11 hidden.
        const int firstIndex = this->Index * this->m_context->GetGroupCount();
        for (size_t i = 0; i < Cells().size(); ++i) {
            if (Cell* cell = Cells()[i].Get()) {
                cell->Index = firstIndex + static_cast<int>(i);
                cell->SetVisible(i < contents.size());
                if (i < contents.size())
                    cell->UpdateContent(contents[i]);
            }
        }
    }

    void UpdatePosition(float position) override
    {
        // Every column gets the same position along the list; a cell finds its place across from
        // its Index.
        for (const Ref<Cell>& cell : Cells()) {
            if (cell)
                cell->UpdatePosition(position);
        }
    }

protected:
    using Cell = DriftelCell<TItemData, TContext>;

    virtual const std::vector<Ref<Cell>>& Cells() const { return m_cells; }

    /// A template without the cell component leaves empty slots.
    virtual std::vector<Ref<Cell>> InstantiateCells()
    {
        std::vector<Ref<Cell>> cells;
        // The column count is read once per row, so a later change adds no cells here.
        for (int i = 0; i < this->m_context->GetGroupCount(); ++i) {
            const Ref<SceneObject> object = Instantiate(this->m_context->CellTemplate, Ref(&this->GetTransform()));
            cells.push_back(object->GetComponent<Cell>());
        }
        return cells;
    }

private:
    std::vector<Ref<Cell>> m_cells;
};

} // namespace Nerin
