#pragma once

#include "di/Factory.h"
#include "engine/base/DateTime.h"
#include "engine/math/Vector.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Tarrow {
class Effect;
}

namespace Tavro {

class EffectController;

/// Where a prop projectile leaves from, where it falls and when it lands.
struct CombinerProjectilePropInfo {
    std::optional<DateTime> DespawnTime;
    Ref<Transform> LaunchTransform;
    Ref<Transform> Target;
};

/// A projectile of the vivur's animation alone, which the server knows nothing of: it falls on a ballistic arc that
/// ends on its target at its despawn time.
class CombinerProjectileProp final : public Component {
public:
    static void Describe(TypeBuilder<CombinerProjectileProp>& type);

    const CombinerProjectilePropInfo& ProjectileInfo() const { return m_projectileInfo; }
    const Ref<Transform>& Target() const { return m_projectileInfo.Target; }
    const Ref<Transform>& ProjectileTransform() const { return m_projectileTransform; }
    bool HasBeenLaunched() const { return m_hasBeenLaunched; }

    void Initialize(CombinerProjectilePropInfo info);
    void Launch();
    /// Plays the hit-shield effect, once; the landing then shows no impact.
    void OnHitShield();
    void Despawn();
    /// The upward speed that makes it land on its target at its despawn time.
    float GetInitialYVelocity() const;

protected:
    void OnUpdate() override;

private:
    /// From the launch to the landing, in seconds; 0 when there is no time to fly.
    float FlightSeconds() const;

    CombinerProjectilePropInfo m_projectileInfo;
    Ref<EffectController> m_effectController;
    Ref<Tarrow::Effect> m_hitShieldEffectPrefab;
    std::string m_hitShieldEffectSpawnpointID;
    Ref<Tarrow::Effect> m_impactEffectPrefab;
    std::string m_impactEffectSpawnpointID;
    Ref<Transform> m_projectileTransform;
    bool m_hasBeenLaunched = false;
    Vector3 m_localLaunchPos;
    float m_initialYVelocity = 0;
    DateTime m_launchTime;
    bool m_didHitShield = false;
    bool m_hasDespawned = false;
};

/// Always makes the template "CombinerProjectileProp".
class CombinerProjectilePropFactory : public IFactory<Task<Ref<CombinerProjectileProp>>(CombinerProjectilePropInfo)> {};

} // namespace Tavro
