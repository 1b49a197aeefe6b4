#pragma once

#include "engine/ui/layout/GridLayout.h"

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

/// Places its children on an arc around its pivot, counter-clockwise.
class ArcLayoutGroup final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<ArcLayoutGroup>& type);
    static Tarrow::MemberAttributes Attributes();

    Vector3 GetPosition(float angleRad) const { return Vector3{std::cos(angleRad), std::sin(angleRad), 0} * m_radius; }

private:
    void OnEnable() override;
    void Arrange(Axis) override { UpdatePositions(); }

    void UpdatePositions();

    float m_radius = 100;
    float m_angleBetweenElementsDeg = 20;
    float m_arcCenterAngleDeg = 90;
};

/// Turns its children in equal steps of whole degrees, like the spokes of a wheel.
class EvenlyFannedLayoutGroup final : public Component {
public:
    static void Describe(TypeBuilder<EvenlyFannedLayoutGroup>& type);

    int NumCells() const { return static_cast<int>(m_lastKnownChildren.size()); }

private:
    void OnUpdate() override;

    int m_fullFanRotationDegrees = 360;
    std::vector<Ref<Transform>> m_lastKnownChildren;
};

/// A grid whose last, shorter line is aligned on its own.
class GridLayoutGroup final : public GridLayout {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

private:
    float LineOffset(int cells, int) const override { return StartOffset(StartAxis(), LengthOf(cells, StartAxis())); }
};

} // namespace Tavro
