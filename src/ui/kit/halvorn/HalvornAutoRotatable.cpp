/*
 * Turns the model of the Halvorn beside it by adding to that view's target rotation. Each update
 * first checks the pointer, unless the mode is Constant, then gathers elapsed time and spends it
 * in one step. Leaving the view in the snap-back mode starts a routine that returns the model to
 * the rotation read in OnAwake.
 */
#include "ui/kit/halvorn/HalvornAutoRotatable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Pointers.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/kit/halvorn/HalvornUtilities.h"

namespace Nerin {

void HalvornAutoRotatable::Describe(TypeBuilder<HalvornAutoRotatable>& type)
{
    using Self = HalvornAutoRotatable;
    type.Field<&Self::RotationMode>()
        .Field<&Self::RotateX>()
        .Field<&Self::RotateXSpeed>()
        .Field<&Self::RotateY>()
        .Field<&Self::RotateYSpeed>()
        .Field<&Self::RotateZ>()
        .Field<&Self::RotateZSpeed>()
        .Field<&Self::SnapbackTime>();
}

void HalvornAutoRotatable::OnAwake()
{
    m_halvorn = GetComponent<Halvorn>();
    m_initialRotation = HalvornUtilities::NormalizeRotation(m_halvorn->TargetRotation());
}

void HalvornAutoRotatable::OnUpdate()
{
    if (!m_halvorn)
        return;
    // Tracked ahead of the frame-rate return, so that leaving the view is noticed in held-back
    // frames too.
    if (RotationMode != eRotationMode::Constant)
        TrackPointer();
    m_timeSinceLastUpdate += Time::DeltaTime();
    if (m_halvorn->LimitFrameRate() && m_timeSinceLastUpdate < m_halvorn->TimeBetweenFrames())
        return;
    if (RotationMode != eRotationMode::Constant && !m_mouseIsOver)
        return;
    const Vector3 speed{RotateX ? RotateXSpeed : 0, RotateY ? RotateYSpeed : 0, RotateZ ? RotateZSpeed : 0};
    // The exchange spends the gathered time: 1/30 s at 45 degrees per second turns 1.5 degrees.
    m_halvorn->SetTargetRotation(m_halvorn->TargetRotation() + speed * std::exchange(m_timeSinceLastUpdate, 0));
}

void HalvornAutoRotatable::TrackPointer()
{
    // On a touch device without touches there is no pointer, so lifting the finger counts as
    // leaving.
    const bool hasPointer = !Input::IsTouchSupported() || !Input::Touches().empty();
    const Ref<SceneObject> hit = hasPointer ? Pointers::HitAt(Input::MousePosition()) : nullptr;
    const bool wasOver = std::exchange(m_mouseIsOver, hit && hit->GetTransform().IsChildOf(GetTransform()));
    if (wasOver && !m_mouseIsOver && RotationMode == eRotationMode::WhenMouseIsOverThenSnapBack)
        StartRoutine(SnapBack(SnapbackTime));
}

Routine HalvornAutoRotatable::SnapBack(float duration)
{
    const float startTime = Time::Now();
    const Vector3 from = m_halvorn->TargetRotation();
    const Vector3 to = m_initialRotation;
    // Axes that don't rotate get 1 and jump home at once. A turning axis going from 90 to 0 in
    // 0.25 s stands at 54 after 0.1 s. A duration of 0 skips the loop.
    for (float p = 0; p < 1 && duration > 0; p = (Time::Now() - startTime) / duration) {
        m_halvorn->SetTargetRotation({Math::LerpAngle(from.x, to.x, RotateX ? p : 1),
                                      Math::LerpAngle(from.y, to.y, RotateY ? p : 1),
                                      Math::LerpAngle(from.z, to.z, RotateZ ? p : 1)});
        co_await NextFrame();
    }
    m_halvorn->SetTargetRotation(to);
}

} // namespace Nerin
