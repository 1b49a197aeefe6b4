/*
 * Moves a projectile through four states and settles how it ends. OnUpdate follows the launch
 * point while waiting, flies straight after Launch, glides to a random spread point and then seeks
 * the info's position on server time. Despawn is the single end: it plays the impact and fires the
 * timer damage unless the projectile was marked as shot down. SetProjectileInfo has to come before
 * OnStart for the impact zone to be sized, and nothing moves without an active info that has a
 * despawn time.
 */
#include "ar/vivur/projectiles/CombinerProjectile.h"

#include "ar/api/CombinerSignals.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/aiming/AttackTarget.h"
#include "core/api/rpc/ServerTime.h"
#include "core/effects/EffectController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/effects/Effect.h"
#include "signals/SignalBus.h"

#include <algorithm>

namespace Tavro {

void CombinerProjectile::Describe(TypeBuilder<CombinerProjectile>& type)
{
    using Self = CombinerProjectile;
    type.Field<&Self::m_effectController>(Optional)
        .Field<&Self::m_shotDownEffectPrefab>(Optional)
        .Field<&Self::m_shotDownEffectSpawnpointID>(Optional)
        .Field<&Self::m_impactEffectPrefab>(Optional)
        .Field<&Self::m_impactEffectSpawnpointID>(Optional)
        .Field<&Self::m_projectileTransform>(Optional)
        .Field<&Self::m_impactZone>(Optional)
        .Field<&Self::m_attackTarget>(Optional)
        .Field<&Self::m_launchSpeed>(Optional)
        .Field<&Self::m_launchDuration>(Optional)
        .Field<&Self::m_spreadDuration>(Optional)
        .Field<&Self::m_spreadXPosRange>(Optional)
        .Field<&Self::m_spreadYPosRange>(Optional)
        .Field<&Self::m_maxHealth>(Optional)
        .Inject(&Self::m_signalBus);
}

void CombinerProjectile::SetLaunchTransform(Ref<Transform> launchTransform)
{
    // Snaps to the launch point at once, so the projectile does not wait for its next update to
    // appear there.
    m_launchTransform = std::move(launchTransform);
    if (m_launchTransform && m_projectileTransform)
        m_projectileTransform->SetPosition(m_launchTransform->Position());
}

int32_t CombinerProjectile::Health() const
{
    // No attack target, or one without weak point health, counts as 0, which the object manager
    // treats as destroyed after a hit.
    const std::optional<int32_t> health = m_attackTarget ? m_attackTarget->WeakPointHealth() : std::nullopt;
    return health.value_or(0);
}

void CombinerProjectile::OnStart()
{
    if (m_impactZone && m_projectileInfo) {
        // The scale is a diameter, so an impact radius of 1.5 gives a scale of 3 on each axis.
        const float diameter = 2 * m_projectileInfo->ImpactRadius();
        m_impactZone->SetLocalScale({diameter, diameter, diameter});
    }
    if (m_attackTarget)
        m_attackTarget->InitializeWeakPoint(std::nullopt, m_maxHealth);
    EnterMovementState(MovementState::Waiting);
    m_currenStateTimer.Start();
}

void CombinerProjectile::Launch()
{
    if (m_currentMovementState != MovementState::Waiting)
        return;
    // The direction is taken once here, so later turns of the launch point do not bend the flight.
    m_launchForward = m_launchTransform ? m_launchTransform->Forward() : GetTransform().Forward();
    EnterMovementState(MovementState::Launch);
}

void CombinerProjectile::EnterMovementState(MovementState state)
{
    // State changes go through this method so that the timer restarts with them and the durations
    // in OnUpdate count from entry into the state.
    m_currentMovementState = state;
    m_currenStateTimer.Stop();
    m_currenStateTimer.Start();
}

void CombinerProjectile::OnUpdate()
{
    if (!m_projectileInfo || !m_projectileInfo->IsActive() || !m_projectileTransform)
        return;
    const std::optional<DateTime> despawnTime = m_projectileInfo->DespawnTime();
    if (!despawnTime)
        return;
    Transform& moving = *m_projectileTransform;
    switch (m_currentMovementState) {
    case MovementState::Waiting:
        if (m_launchTransform)
            moving.SetPosition(m_launchTransform->Position());
        break;
    case MovementState::Launch:
        // With the default speed of 10 and duration of 0.5 s, this stage covers about 5 units.
        moving.SetPosition(moving.Position() + m_launchForward * Engine::Time::DeltaTime() * m_launchSpeed);
        if (m_currenStateTimer.HasElapsed(m_launchDuration)) {
            m_spreadStartPos = moving.Position();
            // The random x and y are positions in themselves, not offsets from the start; only z
            // is carried over.
            m_spreadEndPos = {m_spreadXPosRange.GetRandomValue(), m_spreadYPosRange.GetRandomValue(),
                              m_spreadStartPos.z};
            EnterMovementState(MovementState::Spread);
        }
        break;
    case MovementState::Spread: {
        // A duration of 0 would divide by zero, so the fraction stays 0 then. Otherwise 0.25 s of
        // 0.5 s gives 0.5, halfway to the spread point.
        const float fraction =
            m_spreadDuration > 0 ? std::clamp(m_currenStateTimer.Elapsed() / m_spreadDuration, 0.f, 1.f) : 0.f;
        moving.SetPosition(Lerp(m_spreadStartPos, m_spreadEndPos, fraction));
        if (m_currenStateTimer.HasElapsed(m_spreadDuration)) {
            m_seekStartTime = ServerTime::UTCNow();
            m_seekStartPos = moving.Position();
            EnterMovementState(MovementState::Seek);
        }
        break;
    }
    case MovementState::Seek: {
        // Despawn time and target position are read again each frame, so changes to either are
        // followed. If seeking began 2 s before the despawn time, 0.5 s later the fraction is
        // 0.25. When no time is left at the start, the fraction stays 0 and the projectile holds
        // its place.
        const double total = (*despawnTime - m_seekStartTime).TotalSeconds();
        const double elapsed = (ServerTime::UTCNow() - m_seekStartTime).TotalSeconds();
        const float fraction = total > 0 ? static_cast<float>(std::clamp(elapsed / total, 0.0, 1.0)) : 0.f;
        moving.SetPosition(Lerp(m_seekStartPos, m_projectileInfo->Position(), fraction));
        break;
    }
    }
}

void CombinerProjectile::ReceiveDamage(int32_t amount)
{
    if (m_attackTarget)
        m_attackTarget->ReceiveDamage(amount);
}

void CombinerProjectile::OnShotDown()
{
    if (m_wasShotDown)
        return;
    m_wasShotDown = true;
    if (m_effectController && m_shotDownEffectPrefab)
        m_effectController->PlayEffect(m_shotDownEffectPrefab, m_shotDownEffectSpawnpointID);
}

void CombinerProjectile::Despawn()
{
    if (m_hasEnded)
        return;
    // Set before the effects and the signal, so a second call, even one made from a listener,
    // cannot charge the time damage twice.
    m_hasEnded = true;
    // Past the server's destroyed time a player shot it down: it never landed and costs the fight no time.
    if (m_projectileInfo) {
        const std::optional<DateTime> destroyed = m_projectileInfo->DestroyedTime();
        if (destroyed && ServerTime::UTCNow() >= *destroyed)
            OnShotDown();
    }
    if (!m_wasShotDown) {
        if (m_effectController && m_impactEffectPrefab)
            m_effectController->PlayEffect(m_impactEffectPrefab, m_impactEffectSpawnpointID);
        // Without an info the signal still fires, with a damage of 0.
        const int64_t timeDamage = m_projectileInfo ? m_projectileInfo->DamageCombatEndTimeAmountMs() : 0;
        m_signalBus->Fire(CombinerCombatTimerDamagedSignal{timeDamage});
    }
    OrmekSpawnedObjectBase::Despawn();
}

void CombinerProjectile::EndWithTheFight()
{
    // Marking it as shot down first makes Despawn skip the impact and the timer damage, which must
    // not count once the fight is decided.
    OnShotDown();
    Despawn();
}

void CombinerProjectile::OnSignalFired(const VivurCombatPlayersDidWinSignal&)
{
    EndWithTheFight();
}

void CombinerProjectile::OnSignalFired(const VivurCombatPlayersDidLoseSignal&)
{
    EndWithTheFight();
}

} // namespace Tavro
