#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class SignalBus;
struct GroundPlaneDidUpdateSignal;
struct VivurCombatDidPlaceTurretSignal;

/// The fight's ground: level, at the height where the host placed the turret.
class GroundPlaneManager final : public ISignalListener<VivurCombatDidPlaceTurretSignal> {
public:
    static void Describe(TypeBuilder<GroundPlaneManager>& type);

    /// Through the origin until the first placement.
    const Plane& GroundPlane() const { return m_groundPlane; }
    /// The point of the plane that anchors measure from.
    Vector3 GroundPoint() const { return m_groundPlane.ClosestPoint(Vector3::Zero()); }
    void SetGroundPlane(const Plane& plane);

    void OnSignalFired(const VivurCombatDidPlaceTurretSignal& signal) override;

private:
    Plane m_groundPlane{.normal = Vector3::Zero(), .distance = 0};
    Ref<SignalBus> m_signalBus;
};

/// Keeps its object where it stands relative to the fight's ground.
class GroundPlaneAnchor final : public Component, public ISignalListener<GroundPlaneDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<GroundPlaneAnchor>& type);

    Vector3 PositionOffset() const { return m_positionOffset; }
    /// Takes the object's position as its offset, as the editor does.
    void Reset();
    void OnSignalFired(const GroundPlaneDidUpdateSignal& signal) override;

private:
    Vector3 m_positionOffset;
};

} // namespace Tavro
