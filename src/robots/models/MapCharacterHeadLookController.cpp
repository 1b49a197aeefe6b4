/*
 * Turns chains of bones toward a target point once the frame's animation has run. OnStart must
 * come first: it measures each chain and stores its reference directions in the space of the first
 * bone's parent. OnLateUpdate then updates the current target, saves where the non-affected joints
 * point, bends the chains one after another and turns those joints back. The angles and up
 * direction on each segment carry over from frame to frame, which is what eases the motion.
 */
#include "robots/models/MapCharacterHeadLookController.h"

#include "core/api/util/TavroMath.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace Tavro {

namespace {

/// The rate at which the chain's up direction follows.
constexpr float UP_DIRECTION_RATE = 5;

// Not normalized, and zero for a joint without children, since the first child's position is what
// gives the direction.
Vector3 FirstChildDirection(const Transform& joint)
{
    return joint.ChildCount() > 0 ? joint.GetChild(0).Position() - joint.Position() : Vector3::Zero();
}

/// Keeps `first` and turns `second` to stand at right angles to it, in their plane.
void OrthoNormalize(Vector3& first, Vector3& second)
{
    // `first` must have unit length before the next line, where the dot product then gives exactly
    // the part of `second` to take away. The two must not be parallel, or nothing is left of
    // `second`.
    first = first.Normalized();
    second = (second - first * Dot(second, first)).Normalized();
}

} // namespace

void BendingSegment::Describe(TypeBuilder<BendingSegment>& type)
{
    // Only the authored settings are described. The angles, directions, chain length and stored
    // rotations are left out because OnStart fills them in.
    type.Field<&BendingSegment::FirstTransform>()
        .Field<&BendingSegment::LastTransform>()
        .Field<&BendingSegment::ThresholdAngleDifference>(Optional)
        .Field<&BendingSegment::BendingMultiplier>(Optional)
        .Field<&BendingSegment::MaxAngleDifference>(Optional)
        .Field<&BendingSegment::MaxBendingAngle>(Optional)
        .Field<&BendingSegment::Responsiveness>(Optional);
}

void NonAffectedJoints::Describe(TypeBuilder<NonAffectedJoints>& type)
{
    type.Field<&NonAffectedJoints::Joint>().Field<&NonAffectedJoints::Effect>(Optional);
}

void MapCharacterHeadLookController::Describe(TypeBuilder<MapCharacterHeadLookController>& type)
{
    type.Field<&MapCharacterHeadLookController::m_rootNode>(Optional)
        .Field<&MapCharacterHeadLookController::m_segments>(Optional)
        .Field<&MapCharacterHeadLookController::m_nonAffectedJoints>(Optional)
        .Field<&MapCharacterHeadLookController::m_headLookVector>(Optional)
        .Field<&MapCharacterHeadLookController::m_headUpVector>(Optional)
        .Field<&MapCharacterHeadLookController::m_effect>(Optional)
        .Field<&MapCharacterHeadLookController::m_overrideAnimation>(Optional)
        .Field<&MapCharacterHeadLookController::m_centerTransform>()
        .Field<&MapCharacterHeadLookController::m_lookSpeed>(Optional);
}

void MapCharacterHeadLookController::Center()
{
    // Only the goal changes here; the point that Bend aims at is brought up to date from it in
    // OnLateUpdate.
    m_finalTargetPosition = LookCenter();
}

Vector3 MapCharacterHeadLookController::LookCenter() const
{
    // Needs m_centerTransform, the one field that Describe does not mark as optional.
    return m_centerTransform->Position();
}

void MapCharacterHeadLookController::OnStart()
{
    if (!m_rootNode)
        m_rootNode = &GetTransform();
    for (BendingSegment& segment : m_segments) {
        const Ref<Transform> parent = segment.FirstTransform->Parent();
        const Quaternion parentRotation = parent ? parent->Rotation() : Quaternion::Identity();
        // Takes directions from the root's space into that of the first bone's parent, so the
        // angles in Bend do not depend on how the whole body is turned.
        const Quaternion q = parentRotation.Inverse() * m_rootNode->Rotation();
        segment.ReferenceLookDir = q * m_headLookVector.Normalized();
        segment.ReferenceUpDir = q * m_headUpVector.Normalized();
        segment.DirUp = segment.ReferenceUpDir;
        segment.AngleH = segment.AngleV = 0;
        segment.ChainLength = 1;
        // Counts the bones from last to first, both included: a last bone two levels below the
        // first gives 3. If the walk never meets the first bone, it ends at the topmost transform.
        for (Ref<Transform> walker = segment.LastTransform;
             walker && walker != segment.FirstTransform && walker->Parent(); walker = walker->Parent())
            ++segment.ChainLength;
        segment.OrigRotations.assign(static_cast<size_t>(segment.ChainLength), Quaternion::Identity());
        Ref<Transform> bone = segment.LastTransform;
        // Filled from the back while walking up, so index 0 belongs to the topmost bone of the
        // chain. Bend restores with the same walk and relies on this order.
        for (int i = segment.ChainLength - 1; i >= 0 && bone; --i, bone = bone->Parent())
            segment.OrigRotations[static_cast<size_t>(i)] = bone->LocalRotation();
    }
    // OnLateUpdate indexes both lists with the same counter, so their sizes must match.
    m_jointDirections.resize(m_nonAffectedJoints.size());
}

void MapCharacterHeadLookController::BendAngle(const BendingSegment& segment, float& angle) const
{
    const float thresholded = std::max(0.f, std::abs(angle) - segment.ThresholdAngleDifference) * Math::Sign(angle);
    // The larger of two bends wins: the scaled angle, or the angle less the greatest lag allowed
    // behind the target. With the default settings, 50 degrees gives max(30, 20) = 30, 100 gives
    // max(60, 70) = 70, and 120 gives 90, which the clamp below cuts to 80. Signs are put back
    // afterwards, so -100 gives -70.
    float bent = std::max(std::abs(thresholded) * std::abs(segment.BendingMultiplier),
                          std::abs(angle) - segment.MaxAngleDifference)
                 * Math::Sign(angle) * Math::Sign(segment.BendingMultiplier);
    angle = Math::Clamp(bent, -segment.MaxBendingAngle, segment.MaxBendingAngle);
}

void MapCharacterHeadLookController::Bend(BendingSegment& segment, float deltaTime)
{
    // Puts back the local rotations from OnStart, which discards both the animation's pose and the
    // last frame's bend. Without the override, the bend is added to whatever pose the bones hold
    // now.
    if (m_overrideAnimation) {
        Ref<Transform> bone = segment.LastTransform;
        for (int i = segment.ChainLength - 1; i >= 0 && bone; --i, bone = bone->Parent())
            bone->SetLocalRotation(segment.OrigRotations[static_cast<size_t>(i)]);
    }
    const Ref<Transform> parent = segment.FirstTransform->Parent();
    const Quaternion p = parent ? parent->Rotation() : Quaternion::Identity();
    const Vector3 goal = p.Inverse() * (m_currentTargetPosition - segment.LastTransform->Position()).Normalized();

    float h = TavroMath::AngleAroundAxis(segment.ReferenceLookDir, goal, segment.ReferenceUpDir);
    const Vector3 right = Cross(segment.ReferenceUpDir, goal);
    // The goal without its part along the up direction. The angle from here to the goal is the
    // vertical tilt, while `h` above is the turn about the up direction.
    const Vector3 flat = goal - Project(goal, segment.ReferenceUpDir);
    float v = TavroMath::AngleAroundAxis(flat, goal, right);
    BendAngle(segment, h);
    BendAngle(segment, v);
    // Moves part of the way from the last frame's angle: at a responsiveness of 5 and a frame of
    // 0.02 seconds, a tenth of the gap.
    segment.AngleH = Math::Lerp(segment.AngleH, h, deltaTime * segment.Responsiveness);
    segment.AngleV = Math::Lerp(segment.AngleV, v, deltaTime * segment.Responsiveness);

    // The product acts from right to left: the tilt comes first, about the reference sideways
    // axis, and the turn then carries the tilted direction around.
    Vector3 look = Quaternion::AngleAxis(segment.AngleH, segment.ReferenceUpDir)
                   * Quaternion::AngleAxis(segment.AngleV, Cross(segment.ReferenceUpDir, segment.ReferenceLookDir))
                   * segment.ReferenceLookDir;
    Vector3 up = segment.ReferenceUpDir;
    OrthoNormalize(look, up);
    segment.DirUp = Slerp(segment.DirUp, up, deltaTime * UP_DIRECTION_RATE);
    // The blended up direction may no longer be at right angles to `look`, so it is squared up
    // again before it builds a rotation.
    OrthoNormalize(look, segment.DirUp);

    // The world rotation that takes the reference look and up directions to the wanted ones; `p`
    // brings both frames out of the parent's space.
    const Quaternion r = (p * Quaternion::LookRotation(look, segment.DirUp))
                         * (p * Quaternion::LookRotation(segment.ReferenceLookDir, segment.ReferenceUpDir)).Inverse();
    // Guards the division below; the length is zero until OnStart has counted the chain.
    if (segment.ChainLength <= 0)
        return;
    // Each bone gets an equal share. With full effect, a turn of 60 degrees over three bones is 20
    // for each, and the last bone, carried along by the two above it, ends up with all 60.
    const Quaternion d = Slerp(Quaternion::Identity(), r, m_effect / static_cast<float>(segment.ChainLength));
    Ref<Transform> bone = segment.LastTransform;
    for (int i = 0; i < segment.ChainLength && bone; ++i, bone = bone->Parent())
        bone->SetRotation(d * bone->Rotation());
}

void MapCharacterHeadLookController::OnLateUpdate()
{
    const float deltaTime = Time::DeltaTime();
    if (deltaTime == 0)
        return;
    // The factor is the share of the old offset that remains.
    m_currentTargetPosition =
        m_finalTargetPosition
        + (m_currentTargetPosition - m_finalTargetPosition) * Math::Clamp01(deltaTime * m_lookSpeed);
    // Has to run before the bending, because the last loop needs the directions that the joints
    // had without it.
    for (size_t i = 0; i < m_nonAffectedJoints.size(); ++i)
        m_jointDirections[i] =
            m_nonAffectedJoints[i].Joint ? FirstChildDirection(*m_nonAffectedJoints[i].Joint) : Vector3::Zero();
    for (BendingSegment& segment : m_segments) {
        if (segment.FirstTransform && segment.LastTransform)
            Bend(segment, deltaTime);
    }
    for (size_t i = 0; i < m_nonAffectedJoints.size(); ++i) {
        const Ref<Transform>& joint = m_nonAffectedJoints[i].Joint;
        if (!joint)
            continue;
        const Vector3 now = FirstChildDirection(*joint);
        // An effect of 0 restores the saved direction in full, and 1 leaves the joint as the bend
        // put it.
        const Vector3 kept = Slerp(m_jointDirections[i], now, m_nonAffectedJoints[i].Effect);
        joint->SetRotation(Quaternion::FromToRotation(now, kept) * joint->Rotation());
    }
}

} // namespace Tavro
