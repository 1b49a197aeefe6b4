/*
 * Measures and places children in equal cells. Measure turns the child count and the constraint
 * into a size, and Arrange gives widths in the horizontal pass, then heights and all positions in
 * the vertical one. Both count cells and lines through the same helpers, and a line runs along the
 * start axis.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void GridLayout::Describe(TypeBuilder<GridLayout>& type)
{
    type.Field<&GridLayout::m_cellSize>("cellSize")
        .Field<&GridLayout::m_spacing>("spacing")
        .Field<&GridLayout::m_startCorner>("startCorner")
        .Field<&GridLayout::m_startAxis>("startAxis")
        .Field<&GridLayout::m_constraint>("constraint")
        .Field<&GridLayout::m_count>("count");
}

void GridLayout::SetConstraint(GridConstraint constraint, int count)
{
    Change(m_constraint, constraint);
    Change(m_count, count);
}

SizeRequest GridLayout::Measure(Axis axis)
{
    const auto length = [&](int cells) { return Padding().Total(axis) + LengthOf(cells, axis); };
    if (m_constraint != GridConstraint::Flexible) {
        // With 7 children and 3 fixed columns, the width is that of 3 cells and the height that of
        // 7 / 3, rounded up to 3.
        const bool isCounted = (m_constraint == GridConstraint::FixedColumnCount) == (axis == Axis::Horizontal);
        const float size = length(isCounted ? ConstraintCount() : LinesFor(ConstraintCount()));
        return {size, size};
    }
    // One column is the least, and a nearly square grid is preferred: 10 children ask for 4
    // columns.
    if (axis == Axis::Horizontal)
        return {length(1), length(Math::CeilToInt(std::sqrt(Children().size())))};
    // Reads the width that the horizontal pass has already set, so the order of the axes matters.
    const float height = length(LinesFor(CellsThatFit(Axis::Horizontal)));
    return {height, height};
}

void GridLayout::Arrange(Axis axis)
{
    // Positions wait for the second pass, when both sides of the group are known.
    if (axis == Axis::Horizontal) {
        // Widths cannot wait, because the children's own groups are arranged later in this same
        // pass.
        for (const Ref<RectTransform>& child : Children())
            PlaceChild(*child, axis, 0, m_cellSize.x);
        return;
    }
    const int count = static_cast<int>(Children().size());
    // Caps the unbounded result of CellsThatFit, and stays at 1 with no children so that LinesFor
    // never divides by zero.
    const int perLine = Math::Clamp(CellsPerLine(), 1, std::max(count, 1));
    const int lines = LinesFor(perLine);
    const auto place = [&](RectTransform& child, Axis on, float start, int cell, int cells) {
        // The corner's number is two bits: 1 mirrors the columns and 2 the rows. This relies on
        // the order of GridCorner.
        const bool isMirrored = static_cast<int>(m_startCorner) & (on == Axis::Horizontal ? 1 : 2);
        const auto steps = static_cast<float>(isMirrored ? cells - 1 - cell : cell);
        PlaceChild(child, on, start + steps * Along(m_cellSize + m_spacing, on), Along(m_cellSize, on));
    };
    const float firstLine = StartOffset(Across(m_startAxis), LengthOf(lines, Across(m_startAxis)));
    for (int i = 0; i < count; ++i) {
        RectTransform& child = *At(Children(), i);
        const int line = i / perLine;
        place(child, m_startAxis, LineOffset(std::min(perLine, count - line * perLine), perLine), i % perLine, perLine);
        place(child, Across(m_startAxis), firstLine, line, lines);
    }
}

float GridLayout::LineOffset(int /*cells*/, int fullCells) const
{
    // A short last line starts where the full ones do; an override may use its own cell count
    // instead.
    return StartOffset(m_startAxis, LengthOf(fullCells, m_startAxis));
}

float GridLayout::LengthOf(int cells, Axis axis) const
{
    // Three cells of 100 with gaps of 10 take 330 - 10 = 320.
    return cells == 0 ? 0 : static_cast<float>(cells) * Along(m_cellSize + m_spacing, axis) - Along(m_spacing, axis);
}

int GridLayout::CellsThatFit(Axis axis) const
{
    constexpr float TOLERANCE = 0.001f;
    const float step = Along(m_cellSize + m_spacing, axis);
    // One gap is added because the last cell has none after it: 320 without padding gives 330 /
    // 110 = 3. The tolerance keeps a rounding error from losing that third cell.
    const float room = Along(GetRectTransform().Size() + m_spacing, axis) - Padding().Total(axis) + TOLERANCE;
    return step <= 0 ? INT32_MAX : std::max(1, Math::FloorToInt(room / step));
}

int GridLayout::LinesFor(int cellsPerLine) const
{
    return Math::CeilToInt(static_cast<double>(Children().size()) / cellsPerLine);
}

int GridLayout::CellsPerLine() const
{
    if (m_constraint == GridConstraint::Flexible)
        return CellsThatFit(m_startAxis);
    // When the fixed count runs across the lines, the line length follows from it: 7 children in 2
    // rows, filled row by row, go 4 to a line.
    const bool isCounted = (m_constraint == GridConstraint::FixedColumnCount) == (m_startAxis == Axis::Horizontal);
    return isCounted ? ConstraintCount() : LinesFor(ConstraintCount());
}

} // namespace Engine
