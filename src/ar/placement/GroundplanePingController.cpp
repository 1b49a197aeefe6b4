/*
 * Plays one surface ping at a time through a shared renderer. A request is first stored as
 * pending; the next update moves the renderer there, enables it and starts the clock, and later
 * updates animate it until the duration has passed. ResetPing returns to the idle state and runs
 * at the start, before each new request and at the end.
 */
#include "ar/placement/GroundplanePingController.h"

#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void GroundplanePingController::Describe(TypeBuilder<GroundplanePingController>& type)
{
    using Self = GroundplanePingController;
    type.Field<&Self::m_pingRenderer>()
        .Field<&Self::m_durationSeconds>(Optional)
        .Field<&Self::m_sizeRange>(Optional)
        .Field<&Self::m_colorOverTime>(Optional)
        .Field<&Self::m_fadeCurve>(Optional)
        .Method<&Self::PingSurface>();
}

void GroundplanePingController::OnStart()
{
    m_pingRenderer->GetSceneObject().SetActive(true);
    ResetPing();
}

void GroundplanePingController::OnSignalFired(const ARDidDetectHitTestSignal& signal)
{
    // Hits that come while the object is inactive are dropped, so no stale ping plays when it
    // becomes active.
    if (GetSceneObject().IsActiveInHierarchy())
        PingSurface(signal.Position);
}

void GroundplanePingController::PingSurface(Vector3 position)
{
    // The reset clears the pending position too, so it must come before the new one is stored.
    ResetPing();
    m_pendingPing = position;
}

void GroundplanePingController::ResetPing()
{
    m_pendingPing.reset();
    m_pingStartedAt.reset();
    if (!m_pingRenderer)
        return;
    m_pingRenderer->SetEnabled(false);
    m_pingRenderer->GetTransform().SetPosition({});
}

void GroundplanePingController::OnUpdate()
{
    if (m_pendingPing) {
        const Vector3 position = *std::exchange(m_pendingPing, std::nullopt);
        m_pingRenderer->GetTransform().SetPosition(position);
        m_pingRenderer->SetEnabled(true);
        // The update carries on from here with an elapsed time of 0, so size and colour are set in
        // the same frame the renderer appears.
        m_pingStartedAt = Time::Now();
    }
    if (!m_pingStartedAt)
        return;
    const float elapsed = Time::Now() - *m_pingStartedAt;
    // This test also covers a duration of 0, which ends the ping before the division below.
    if (elapsed >= m_durationSeconds)
        return ResetPing();
    const float value = m_fadeCurve.Evaluate(Math::Clamp01(elapsed / m_durationSeconds));
    // With the default range 0 to 3, a curve value of 0.5 gives a scale of 1.5. The same value
    // picks the colour.
    const float scale = Math::LerpUnclamped(m_sizeRange.x, m_sizeRange.y, value);
    m_pingRenderer->GetTransform().SetLocalScale(Vector3::One() * scale);
    m_pingRenderer->color = m_colorOverTime.Evaluate(value);
}

} // namespace Tavro
