/*
 * Wraps a debug drawer in another that changes how it draws: fading over time, placed by a matrix,
 * or turned to a camera's rotation. Each wrapper shares ownership of the inner drawer and forwards
 * Draw to it after its own step. The extension functions return wrappers as plain drawers, so they
 * can be nested.
 */
#include "foundation/tarrow/debug/DebugDrawModifiers.h"

#include "engine/base/Log.h"
#include "engine/debug/DebugLines.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"

namespace Tarrow {

DebugDrawModifier::DebugDrawModifier(DebugDrawerPtr drawer)
    : m_drawer(std::move(drawer))
{
    // Rejecting null here lets derived classes use the drawer unchecked, even in their own
    // constructors.
    if (!m_drawer)
        throw ArgumentError("There is no drawer to modify");
}

TimedDebugDrawModifier::TimedDebugDrawModifier(DebugDrawerPtr drawer, float lifetime)
    : DebugDrawModifier(std::move(drawer))
    , m_lifetime(lifetime)
    , m_initialAlpha(GetColor().a)
{
    // The lifetime counts from construction, not from the first Draw.
    m_timer.Start();
}

void TimedDebugDrawModifier::Draw()
{
    // Scales the initial alpha, not the current one, so the fade does not compound over draws.
    // With lifetime 2 and initial alpha 0.8, after 0.5 s it is (1 - 0.25) * 0.8 = 0.6. Past the
    // lifetime it stays 0, though the drawer is still called; a lifetime of 0 or less means no
    // fade.
    if (m_lifetime > 0)
        SetColor(GetColor().WithAlpha((1 - Math::Clamp01(m_timer.GetElapsedPercent(m_lifetime))) * m_initialAlpha));
    m_drawer->Draw();
}

TransformDebugDrawModifier::TransformDebugDrawModifier(DebugDrawerPtr drawer, Vector3 position, Quaternion rotation)
    : DebugDrawModifier(std::move(drawer))
    , m_matrix(Matrix4::Trs(position, rotation, Vector3::One()))
{
}

void TransformDebugDrawModifier::Draw()
{
    // Named so that it lives through the Draw below; an unnamed temporary would be destroyed
    // before it.
    const LineMatrixScope placed(m_matrix);
    m_drawer->Draw();
}

BillboardDebugDrawModifier::BillboardDebugDrawModifier(DebugDrawerPtr drawer, Vector3 position)
    : BillboardDebugDrawModifier(std::move(drawer), position, Camera::Main())
{
    // A missing camera is logged rather than thrown, and Draw then does nothing.
    if (!m_camera) {
        LogError("No main camera exists for use with debug draw billboarding, ensure one is tagged with `main camera` "
                 "in the scene");
    }
}

BillboardDebugDrawModifier::BillboardDebugDrawModifier(DebugDrawerPtr drawer, Vector3 position, Ref<Camera> camera)
    : DebugDrawModifier(std::move(drawer))
    , m_position(position)
    , m_camera(std::move(camera))
{
}

void BillboardDebugDrawModifier::Draw()
{
    // The rotation is read at each draw, so the shape keeps following the camera as it turns.
    if (m_camera)
        TransformDebugDrawModifier(m_drawer, m_position, m_camera->GetTransform().Rotation()).Draw();
}

DebugDrawerPtr DebugDrawModifierExtensions::Timed(DebugDrawerPtr drawer, float lifetime)
{
    return std::make_shared<TimedDebugDrawModifier>(std::move(drawer), lifetime);
}

DebugDrawerPtr DebugDrawModifierExtensions::Transformed(DebugDrawerPtr drawer, Vector3 position, Quaternion rotation)
{
    return std::make_shared<TransformDebugDrawModifier>(std::move(drawer), position, rotation);
}

DebugDrawerPtr DebugDrawModifierExtensions::Billboarded(DebugDrawerPtr drawer, Vector3 position)
{
    return std::make_shared<BillboardDebugDrawModifier>(std::move(drawer), position);
}

DebugDrawerPtr DebugDrawModifierExtensions::Billboarded(DebugDrawerPtr drawer, Vector3 position, Ref<Camera> camera)
{
    return std::make_shared<BillboardDebugDrawModifier>(std::move(drawer), position, std::move(camera));
}

} // namespace Tarrow
