/*
 * Keeps a Bezier in step with authored points and serves samples from it. The three ISpline
 * methods and DrawGizmos call UpdateBezier first, which rebuilds only when PointsHash differs from
 * the stored value, so edits to the public fields take effect on the next use. A rebuild also
 * refreshes or removes the fill mesh on the same scene object. OverrideBezier switches this path
 * off and puts a given curve in its place.
 */
#include "map/tiles/kit/BezierComponent.h"

#include "engine/debug/DebugLines.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <bit>

namespace VeltrixLabs::Client {

namespace {

constexpr float GIZMO_STEP = 0.01f;
constexpr float HANDLE_RADIUS_SHARE = 0.02f;
constexpr float TANGENT_HANDLE_SCALE = 0.75f;
constexpr int SPHERE_SEGMENTS = 12;

void DrawSphere(Vector3 centre, float radius, Color color)
{
    // A sphere as its three great circles.
    for (const Vector3 axis : {Vector3::Up(), Vector3::Right(), Vector3::Forward()}) {
        Vector3 previous = centre;
        // Thirteen points for twelve segments: the last falls on the first and closes the circle.
        // Step 0 only records where the line starts.
        for (int i = 0; i <= SPHERE_SEGMENTS; ++i) {
            const float angle = float(i) / SPHERE_SEGMENTS * 2 * Math::PI;
            // The circle is laid out around the up axis, then turned so that up points along
            // `axis`.
            const Vector3 around = Quaternion::FromToRotation(Vector3::Up(), axis)
                                   * Vector3{std::cos(angle) * radius, 0, std::sin(angle) * radius};
            if (i > 0)
                DebugLines::Draw(previous, centre + around, color, LineView::Gizmos);
            previous = centre + around;
        }
    }
}

} // namespace

void BezierComponent::Describe(TypeBuilder<BezierComponent>& type)
{
    // Lists the authored inputs only; the built curve, its hash and the override flag are working
    // state.
    type.Field<&BezierComponent::showCurve>()
        .Field<&BezierComponent::splineColor>()
        .Field<&BezierComponent::tangentColor>()
        .Field<&BezierComponent::handleColor>()
        .Field<&BezierComponent::showForwardVectors>()
        .Field<&BezierComponent::triangulate>()
        .Field<&BezierComponent::triangulateSegments>()
        .Field<&BezierComponent::reverseCPs>()
        .Field<&BezierComponent::points>()
        .Field<&BezierComponent::continuous>();
}

void BezierComponent::OverrideBezier(Bezier bezier)
{
    m_bezier = std::move(bezier);
    // With this set, UpdateBezier returns before it hashes the points or touches the fill.
    m_overridden = true;
}

Vector3 BezierComponent::PositionSample(float t)
{
    UpdateBezier();
    return m_bezier->PositionSample(t);
}

Vector3 BezierComponent::ForwardSample(float t)
{
    UpdateBezier();
    return m_bezier->ForwardSample(t);
}

bool BezierComponent::Closed()
{
    UpdateBezier();
    return m_bezier->Closed();
}

void BezierComponent::UpdateBezier()
{
    if (m_overridden)
        return;
    const uint32_t hash = PointsHash();
    // The hash alone cannot show that a curve exists, since m_pointsHash starts at 0 and a real
    // hash may be 0 too.
    if (m_bezier && hash == m_pointsHash)
        return;

    // A one-time request: it reorders the authored list itself, then clears its flag so that later
    // builds leave the order alone.
    if (reverseCPs) {
        std::ranges::reverse(points);
        reverseCPs = false;
    }
    // Throws ArgumentError when there are too few points: an open curve needs two, a continuous
    // one needs one, as its start is added again at the end.
    m_bezier = Bezier::ConstructSmoothSpline(points, continuous);
    UpdateFill();
    // The hash of the inputs before the reversal: a reversed list is built once more on the next call.
    m_pointsHash = hash;
}

void BezierComponent::UpdateFill()
{
    // Whatever MeshRenderer the object has is treated as the holder of this fill: it is reused
    // when filling and destroyed when `triangulate` is off.
    const Ref<MeshRenderer> holder = GetComponent<MeshRenderer>();
    if (!triangulate) {
        if (holder)
            DestroyImmediate(holder);
        return;
    }

    // Clamped before the cast, because -1 would turn into 4294967295 samples. The call throws
    // InvalidOperationError unless the curve's ends meet, so a fill normally needs `continuous`.
    const Bezier::Fill fill = m_bezier->Triangulate(uint32_t(std::max(triangulateSegments, 0)));
    auto mesh = std::make_unique<Mesh>();
    mesh->vertices = fill.Vertices;
    mesh->normals = fill.Normals;
    mesh->triangles = fill.Triangles;
    (holder ? holder : GetSceneObject().AddComponent<MeshRenderer>())->SetOwnMesh(std::move(mesh));
}

uint32_t BezierComponent::PointsHash() const
{
    // This is the address of the member, not of its elements, so it stays the same when the vector
    // grows.
    uint32_t hash = uint32_t(std::bit_cast<uintptr_t>(&points)) + uint32_t(triangulateSegments);
    for (const Vector3& point : points)
        hash ^= std::bit_cast<uint32_t>(point.x) ^ std::bit_cast<uint32_t>(point.y) ^ std::bit_cast<uint32_t>(point.z);
    // Each flag has its own bit: continuous with reverseCPs gives 5. XOR ignores the order of the
    // points, so it is the reverseCPs bit that makes a requested reversal count as a change.
    // Colours and display switches are left out because they do not alter the shape.
    hash ^= (continuous ? 1u : 0u) ^ (triangulate ? 2u : 0u) ^ (reverseCPs ? 4u : 0u);
    return hash;
}

void BezierComponent::OnUpdate()
{
    if (showCurve)
        DrawGizmos();
}

void BezierComponent::DrawGizmos()
{
    UpdateBezier();
    const Transform& transform = GetTransform();
    // The curve lives in the component's local space, while the debug lines are drawn from
    // transformed points.
    const auto world = [&](Vector3 local) { return transform.TransformPoint(local); };

    Vector3 previous = world(PositionSample(0));
    for (float t = GIZMO_STEP; t < 1; t += GIZMO_STEP) {
        const Vector3 sample = world(PositionSample(t));
        DebugLines::Draw(previous, sample, splineColor, LineView::Gizmos);
        if (showForwardVectors)
            DebugLines::Draw(sample, sample + ForwardSample(t), Lerp(splineColor, Color::Blue(), 0.25f),
                             LineView::Gizmos);
        previous = sample;
    }
    // The loop stops before t = 1, so a continuous curve still needs the line from its last sample
    // back to the start.
    if (continuous)
        DebugLines::Draw(previous, world(PositionSample(0)), splineColor, LineView::Gizmos);

    float handleSpan = 0;
    for (const Bezier::ControlPoint& controlPoint : m_bezier->ControlPoints()) {
        DebugLines::Draw(world(controlPoint.Point), world(controlPoint.InTangent), tangentColor, LineView::Gizmos);
        DebugLines::Draw(world(controlPoint.Point), world(controlPoint.OutTangent), tangentColor, LineView::Gizmos);
        handleSpan += Distance(world(controlPoint.InTangent), world(controlPoint.OutTangent));
    }
    // Sized from the average distance between a point's two handles, measured after the transform,
    // so the spheres scale with the object. An average of 5 gives 0.1 for points and 0.075 for
    // handles. The total must be complete first, hence the second loop.
    const float radius = HANDLE_RADIUS_SHARE * handleSpan / float(m_bezier->ControlPointCount());
    for (const Bezier::ControlPoint& controlPoint : m_bezier->ControlPoints()) {
        DrawSphere(world(controlPoint.Point), radius, handleColor);
        DrawSphere(world(controlPoint.InTangent), radius * TANGENT_HANDLE_SCALE, handleColor);
        DrawSphere(world(controlPoint.OutTangent), radius * TANGENT_HANDLE_SCALE, handleColor);
    }
}

} // namespace VeltrixLabs::Client
