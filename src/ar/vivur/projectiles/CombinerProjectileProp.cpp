/*
 * Flies a prop projectile from its launch point to its target and then destroys its scene object.
 * Initialize stores where and when, and until Launch is called OnUpdate keeps the projectile on
 * the launch transform, so it follows whatever carries it. Launch fixes the start point, the start
 * time and the upward speed, in that order. From then on OnUpdate blends x and z in a straight
 * line and computes y as a fall under gravity, until the flight time is used up and Despawn ends
 * it.
 */
#include "ar/vivur/projectiles/CombinerProjectileProp.h"

#include "core/api/rpc/ServerTime.h"
#include "core/effects/EffectController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/effects/Effect.h"

#include <algorithm>

namespace Tavro {

void CombinerProjectileProp::Describe(TypeBuilder<CombinerProjectileProp>& type)
{
    using Self = CombinerProjectileProp;
    type.Field<&Self::m_effectController>(Optional)
        .Field<&Self::m_hitShieldEffectPrefab>(Optional)
        .Field<&Self::m_hitShieldEffectSpawnpointID>(Optional)
        .Field<&Self::m_impactEffectPrefab>(Optional)
        .Field<&Self::m_impactEffectSpawnpointID>(Optional)
        .Field<&Self::m_projectileTransform>(Optional)
        .Method<&Self::OnHitShield>();
}

void CombinerProjectileProp::Initialize(CombinerProjectilePropInfo info)
{
    m_projectileInfo = std::move(info);
    // Puts the projectile in place at once instead of leaving it where it stood until the next
    // update.
    if (m_projectileTransform && m_projectileInfo.LaunchTransform)
        m_projectileTransform->SetPosition(m_projectileInfo.LaunchTransform->Position());
}

float CombinerProjectileProp::FlightSeconds() const
{
    // The result is never negative: a missing despawn time, or one that is not after the launch,
    // gives 0. The despawn time has to be on the ServerTime clock, since the launch time is read
    // from it.
    if (!m_projectileInfo.DespawnTime)
        return 0;
    const double seconds = (*m_projectileInfo.DespawnTime - m_launchTime).TotalSeconds();
    return seconds > 0 ? static_cast<float>(seconds) : 0.f;
}

float CombinerProjectileProp::GetInitialYVelocity() const
{
    const float flight = FlightSeconds();
    if (flight <= 0)
        return 0;
    const float targetHeight = m_projectileInfo.Target ? m_projectileInfo.Target->Position().y : 0;
    const float launchHeight = m_projectileInfo.LaunchTransform ? m_projectileInfo.LaunchTransform->Position().y : 0;
    // Solves target = launch + v * T + g * T * T / 2 for v. With gravity -10, a flight of 2 s, a
    // launch at height 4 and a target at 0, this is -4 / 2 + 10 = 8, and 4 + 16 - 20 = 0 lands on
    // the target.
    return (targetHeight - launchHeight) / flight - 0.5f * Physics::Gravity().y * flight;
}

void CombinerProjectileProp::Launch()
{
    m_hasBeenLaunched = true;
    const Vector3 launch =
        m_projectileInfo.LaunchTransform ? m_projectileInfo.LaunchTransform->Position() : GetTransform().Position();
    // Kept in this object's local space, because OnUpdate converts the target into the same space
    // before it blends the two.
    m_localLaunchPos = GetTransform().InverseTransformPoint(launch);
    m_launchTime = ServerTime::UTCNow();
    // Must come after the launch time is set: the speed depends on FlightSeconds, which subtracts
    // that time.
    m_initialYVelocity = GetInitialYVelocity();
}

void CombinerProjectileProp::OnUpdate()
{
    if (!m_projectileTransform || m_hasDespawned)
        return;
    if (!m_hasBeenLaunched) {
        if (m_projectileInfo.LaunchTransform)
            m_projectileTransform->SetPosition(m_projectileInfo.LaunchTransform->Position());
        return;
    }
    const float flight = FlightSeconds();
    const float t = static_cast<float>((ServerTime::UTCNow() - m_launchTime).TotalSeconds());
    // The test keeps a flight of 0 from dividing by zero, and the clamp keeps x and z from
    // overshooting the target on a late frame.
    const float fraction = flight > 0 ? std::clamp(t / flight, 0.f, 1.f) : 0.f;
    const Vector3 target = m_projectileInfo.Target
                               ? GetTransform().InverseTransformPoint(m_projectileInfo.Target->Position())
                               : m_localLaunchPos;
    const Vector3 blended = Lerp(m_localLaunchPos, target, fraction);
    // Only x and z of the blend are used; the height comes from this formula.
    const float y = m_localLaunchPos.y + m_initialYVelocity * t + 0.5f * Physics::Gravity().y * t * t;
    m_projectileTransform->SetLocalPosition({blended.x, y, blended.z});
    // A flight of 0 passes this test on the first update after the launch, so such a projectile
    // despawns at once.
    if (t >= flight)
        Despawn();
}

void CombinerProjectileProp::OnHitShield()
{
    if (m_didHitShield)
        return;
    // Set even when there is no effect to play, because Despawn reads it to leave out the impact
    // effect.
    m_didHitShield = true;
    if (m_effectController && m_hitShieldEffectPrefab)
        m_effectController->PlayEffect(m_hitShieldEffectPrefab, m_hitShieldEffectSpawnpointID);
}

void CombinerProjectileProp::Despawn()
{
    if (m_hasDespawned)
        return;
    // Also stops OnUpdate from moving the projectile again, and keeps a second call from replaying
    // the impact.
    m_hasDespawned = true;
    if (!m_didHitShield && m_effectController && m_impactEffectPrefab)
        m_effectController->PlayEffect(m_impactEffectPrefab, m_impactEffectSpawnpointID);
    Destroy(GetSceneObject());
}

} // namespace Tavro
