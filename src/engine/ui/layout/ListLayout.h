#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Stacks the children in a column or a row. Along it each gets the size it prefers and its share of what is
/// left over; across it, those with no size of their own are stretched.
class ListLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<ListLayout>& type);

    Axis GetAxis() const { return m_axis; }
    void SetAxis(Axis axis) { Change(m_axis, axis); }
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { Change(m_spacing, spacing); }
    /// Whether children with no size of their own share the whole length equally.
    void SetExpandsChildren(bool expands) { Change(m_expands, expands); }
    void SetStretchesChildren(bool stretches) { Change(m_stretches, stretches); }

    SizeRequest Measure(Axis axis) override;

protected:
    void Arrange(Axis axis) override;

private:
    SizeRequest ShareOf(const RectTransform& child) const;
    float TotalSpacing() const;
    void ArrangeAlong();
    void ArrangeAcross();

    Axis m_axis = Axis::Vertical;
    float m_spacing = 0;
    bool m_expands = false;
    bool m_stretches = true;
};

} // namespace Engine
