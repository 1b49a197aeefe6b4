#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace Tavro {

/// One chain of bones that bends toward the look target, from its lowest bone to the head-most one.
struct BendingSegment {
    static void Describe(TypeBuilder<BendingSegment>& type);

    Ref<Transform> FirstTransform;
    Ref<Transform> LastTransform;
    float ThresholdAngleDifference = 0; ///< Degrees.
    float BendingMultiplier = 0.6f;
    float MaxAngleDifference = 30; ///< Degrees.
    float MaxBendingAngle = 80;    ///< Degrees.
    float Responsiveness = 5;
    float AngleH = 0;
    float AngleV = 0;
    Vector3 DirUp;
    Vector3 ReferenceLookDir;
    Vector3 ReferenceUpDir;
    int ChainLength = 0;
    std::vector<Quaternion> OrigRotations;
};

/// A joint whose pointing direction is partly given back after the bend.
struct NonAffectedJoints {
    static void Describe(TypeBuilder<NonAffectedJoints>& type);

    Ref<Transform> Joint;
    float Effect = 0;
};

/// Bends a robot's head and the bones above its chest toward a smoothed point, after its animation each frame.
class MapCharacterHeadLookController final : public Component {
public:
    static void Describe(TypeBuilder<MapCharacterHeadLookController>& type);

    void SetTargetPosition(Vector3 targetPosition) { m_finalTargetPosition = targetPosition; }
    void Center();
    Vector3 LookCenter() const;
    Vector3 FinalTargetPosition() const { return m_finalTargetPosition; }
    Vector3 CurrentTargetPosition() const { return m_currentTargetPosition; }
    std::span<const BendingSegment> Segments() const { return m_segments; }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Bend(BendingSegment& segment, float deltaTime);
    void BendAngle(const BendingSegment& segment, float& angle) const;

    Ref<Transform> m_rootNode;
    std::vector<BendingSegment> m_segments;
    std::vector<NonAffectedJoints> m_nonAffectedJoints;
    Vector3 m_headLookVector = Vector3::Forward();
    Vector3 m_headUpVector = Vector3::Up();
    Vector3 m_currentTargetPosition;
    Vector3 m_finalTargetPosition;
    float m_effect = 1;
    bool m_overrideAnimation = false;
    Ref<Transform> m_centerTransform;
    float m_lookSpeed = 1;
    std::vector<Vector3> m_jointDirections;
};

} // namespace Tavro
