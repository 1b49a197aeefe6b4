#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Puts the children into cells of one size, line by line.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { Change(m_cellSize, size); }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { Change(m_spacing, spacing); }
    GridCorner StartCorner() const { return m_startCorner; }
    void SetStartCorner(GridCorner corner) { Change(m_startCorner, corner); }
    Axis StartAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis) { Change(m_startAxis, axis); }
    GridConstraint Constraint() const { return m_constraint; }
    /// At least 1.
    int ConstraintCount() const { return std::max(m_count, 1); }
    void SetConstraint(GridConstraint constraint, int count);

    SizeRequest Measure(Axis axis) override;

protected:
    void Arrange(Axis axis) override;

    /// Where the line of that many cells begins. The last line may be shorter than the full ones.
    virtual float LineOffset(int cells, int fullCells) const;
    /// The length of that many cells and the gaps between them.
    float LengthOf(int cells, Axis axis) const;

private:
    int CellsThatFit(Axis axis) const;
    int LinesFor(int cellsPerLine) const;
    int CellsPerLine() const;

    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing;
    GridCorner m_startCorner = GridCorner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_count = 2;
};

} // namespace Engine
