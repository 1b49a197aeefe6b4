#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "map/tiles/kit/Bezier.h"

#include <optional>

namespace VeltrixLabs::Client {

/// An editable smooth curve through authored points, rebuilt when they change; optionally filled with a mesh.
class BezierComponent final : public Component, public ISpline {
public:
    static void Describe(TypeBuilder<BezierComponent>& type);

    /// From now on the curve is `bezier`, whatever the points say.
    void OverrideBezier(Bezier bezier);

    Vector3 PositionSample(float t) override;
    Vector3 ForwardSample(float t) override;
    bool Closed() override;

    /// Rebuilds the curve, and its fill, when any input changed since the last build.
    void UpdateBezier();
    /// A fingerprint of the inputs: the list, its points and the flags.
    uint32_t PointsHash() const;
    /// The curve, its handles and its forward vectors, for authoring views.
    void DrawGizmos();

    /// Null until the first build.
    const Bezier* Current() const { return m_bezier ? &*m_bezier : nullptr; }

    bool showCurve = false;
    Color splineColor = Color::Red();
    Color tangentColor = Lerp(Color::Red(), Color::Black(), 0.75f);
    Color handleColor = Lerp(Color::Red(), Color::Black(), 0.85f);
    bool showForwardVectors = false;
    bool triangulate = false;
    int32_t triangulateSegments = 16;
    bool reverseCPs = false;
    std::vector<Vector3> points = {{0, 1, 0}, {1, 0, 0}};
    bool continuous = false;

private:
    void OnUpdate() override;
    void UpdateFill();

    uint32_t m_pointsHash = 0;
    std::optional<Bezier> m_bezier;
    bool m_overridden = false;
};

} // namespace VeltrixLabs::Client
