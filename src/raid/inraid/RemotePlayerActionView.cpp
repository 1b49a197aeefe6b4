/*
 * Moves a picture from its starting place to a target: it first turns, then flies, and destroys
 * itself at the end. The base class turns the target into a position and a rotation, and the
 * derived class applies them frame by frame in a routine. AnimateTo stores the target before it
 * starts the animation, because the routine checks for one from its first step. The hit effect is
 * made in OnDestroy, so ending the flight is what triggers it.
 */
#include "raid/inraid/RemotePlayerActionView.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tarrow/Timer.h"

namespace Tavro {

void RemotePlayerActionViewBase::Describe(TypeBuilder<RemotePlayerActionViewBase>& type)
{
    using Self = RemotePlayerActionViewBase;
    type.Field<&Self::m_hitEffectPrefab>(Optional)
        .Field<&Self::m_camera>(Optional)
        // A panel's template cannot name the fight's camera, so the one that the fight's scene binds is taken.
        .Inject(&Self::m_camera, Optional)
        .Field<&Self::m_uiCamera>(Optional)
        .Field<&Self::m_targetTransform>(Optional)
        .Field<&Self::m_aimAxis>();
}

void RemotePlayerActionViewBase::OnAwake()
{
    m_rectTransform = RectTransform::Of(GetSceneObject());
    m_parentRect = m_rectTransform->Parent();
    // The axis is brought to length 1, so (-1, -1) becomes about (-0.71, -0.71). A zero axis has
    // no direction to normalize, so up is used instead.
    m_aimAxis = m_aimAxis == Vector2::Zero() ? Vector2(0, 1) : m_aimAxis.Normalized();
}

void RemotePlayerActionViewBase::AnimateTo(Ref<Transform> targetTransform)
{
    m_targetTransform = std::move(targetTransform);
    StartAnimation();
}

// Worked out anew on each call, so a target that moves during the flight is followed.
Vector2 RemotePlayerActionViewBase::GetTargetPosition() const
{
    if (!m_targetTransform)
        return Vector2::Zero();
    const Vector3 world = m_targetTransform->Position();
    if (m_targetTransform->GetComponent<RectTransform>())
        return {world.x, world.y};
    // A target in the world can only be placed through the fight's camera and the parent's
    // rectangle; lacking either, the origin is returned.
    if (!m_camera || !m_parentRect)
        return Vector2::Zero();
    // The interface canvas draws in screen space, so the screen point converts straight into the parent.
    const Vector3 screen = m_camera->WorldToScreenPoint(world);
    return m_parentRect->ScreenToLocal({screen.x, screen.y}).value_or(Vector2::Zero());
}

// The angle is measured from the fixed start, not from the picture's present place, so a still
// target gives the same rotation for the whole flight. A target lying straight along the aim axis
// gives 0.
Quaternion RemotePlayerActionViewBase::GetTargetRotation(Vector2 start) const
{
    const float angle = SignedAngle(m_aimAxis, GetTargetPosition() - start);
    return Quaternion::AngleAxis(angle, Vector3::Forward());
}

// Runs however the view comes to be destroyed, not only on arrival.
void RemotePlayerActionViewBase::OnDestroy()
{
    if (!m_hitEffectPrefab)
        return;
    // The effect hangs under the view's parent, since a child of the view would go with it.
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<SceneObject> effect = Instantiate(
        m_hitEffectPrefab,
        Placement{.parent = parent, .position = GetTransform().Position(), .rotation = Quaternion::Identity()});
    const Vector2 target = GetTargetPosition();
    // The target is given in the parent's space, so it is set as a local position once the effect
    // exists.
    effect->GetTransform().SetLocalPosition({target.x, target.y, 0});
}

void StandardRemotePlayerActionView::Describe(TypeBuilder<StandardRemotePlayerActionView>& type)
{
    using Self = StandardRemotePlayerActionView;
    type.Field<&Self::m_introAnimTimeSeconds>()
        .Field<&Self::m_introEase>()
        .Field<&Self::m_projectileAnimTimeSeconds>()
        .Field<&Self::m_projectileEase>();
}

void StandardRemotePlayerActionView::StartAnimation()
{
    // Stopping the earlier routine keeps two of them from moving the same transform when AnimateTo
    // is called again.
    m_animationRoutine.Stop();
    m_animationRoutine = StartRoutine(AnimatePlayerActionRoutine());
}

Routine StandardRemotePlayerActionView::AnimatePlayerActionRoutine()
{
    Transform& transform = GetTransform();
    const Vector3 startPosition = transform.LocalPosition();
    const Vector2 start{startPosition.x, startPosition.y};
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    // Losing the target ends the turn early, and the flight loop below then destroys the view on
    // its first check.
    while (!timer.HasElapsed(m_introAnimTimeSeconds) && HasValidTarget()) {
        const float progress = timer.Elapsed() / m_introAnimTimeSeconds;
        transform.SetLocalRotation(m_introEase.Interpolate(Quaternion::Identity(), GetTargetRotation(start), progress));
        co_await NextFrame();
    }
    // The flight needs its own count: with the default times, 1 s of turning would already exceed
    // the 0.5 s of flight.
    timer.Start();
    while (true) {
        if (timer.HasElapsed(m_projectileAnimTimeSeconds) || !HasValidTarget()) {
            Destroy(GetSceneObject());
            co_return;
        }
        const float progress = timer.Elapsed() / m_projectileAnimTimeSeconds;
        // Only the end point can change between frames; with 0.5 s of flight, 0.25 s gives a
        // progress of 0.5 before easing.
        const Vector2 position = m_projectileEase.Interpolate(start, GetTargetPosition(), progress);
        transform.SetLocalPosition({position.x, position.y, 0});
        transform.SetLocalRotation(GetTargetRotation(start));
        co_await NextFrame();
    }
}

} // namespace Tavro
