/*
 * Keeps the fight's ground plane and moves anchored objects along with it. A turret placement sets
 * the plane, which is announced by signal, and anchors that hear it reposition themselves.
 */
#include "ar/vivur/space/GroundPlaneManager.h"

#include "ar/api/CombinerSignals.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "signals/SignalBus.h"

namespace Tavro {

void GroundPlaneManager::Describe(TypeBuilder<GroundPlaneManager>& type)
{
    type.Inject(&GroundPlaneManager::m_signalBus);
}

void GroundPlaneManager::SetGroundPlane(const Plane& plane)
{
    // Stored before firing, so a listener that asks for GroundPlane() already gets the new plane.
    m_groundPlane = plane;
    m_signalBus->Fire(GroundPlaneDidUpdateSignal{m_groundPlane});
}

void GroundPlaneManager::OnSignalFired(const VivurCombatDidPlaceTurretSignal& signal)
{
    SetGroundPlane(Plane::FromNormalAndPoint(Vector3::Up(), {0, signal.Position.y, 0}));
}

void GroundPlaneAnchor::Describe(TypeBuilder<GroundPlaneAnchor>& type)
{
    type.Field<&GroundPlaneAnchor::m_positionOffset>(Optional);
}

void GroundPlaneAnchor::Reset()
{
    m_positionOffset = GetTransform().Position();
}

void GroundPlaneAnchor::OnSignalFired(const GroundPlaneDidUpdateSignal& signal)
{
    // With the ground at y = -1.2 the closest point is (0, -1.2, 0), so an offset of (1, 0, 2)
    // gives (1, -1.2, 2).
    GetTransform().SetPosition(signal.GroundPlane.ClosestPoint(Vector3::Zero()) + m_positionOffset);
}

} // namespace Tavro
