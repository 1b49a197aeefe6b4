#pragma once

#include "ar/vivur/OrmekObjectInfos.h"
#include "ar/vivur/spawned/OrmekSpawnedObjectBase.h"
#include "di/Factory.h"
#include "engine/routine/Task.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/values/Range.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <string>

namespace Tarrow {
class Effect;
}

namespace Tavro {

class AttackTarget;
class EffectController;
class SignalBus;
struct VivurCombatPlayersDidLoseSignal;
struct VivurCombatPlayersDidWinSignal;

/// A projectile that the vivur fired: it rides the vivur's launch point, leaves it, spreads out and then seeks its
/// landing point so as to reach it at the server's landing time, unless the players shoot it down first.
class CombinerProjectile final : public OrmekSpawnedObjectBase,
                                 public ISignalListener<VivurCombatPlayersDidWinSignal>,
                                 public ISignalListener<VivurCombatPlayersDidLoseSignal> {
public:
    enum class MovementState : int32_t { Waiting = 0, Launch = 1, Spread = 2, Seek = 3 };

    static void Describe(TypeBuilder<CombinerProjectile>& type);

    const IOrmekObjectInfo* Info() const override { return m_projectileInfo.get(); }
    const std::shared_ptr<ProjectileOrmekObjectInfo>& ProjectileInfo() const { return m_projectileInfo; }
    void SetProjectileInfo(std::shared_ptr<ProjectileOrmekObjectInfo> info) { m_projectileInfo = std::move(info); }
    void SetLaunchTransform(Ref<Transform> launchTransform);
    const Ref<Transform>& ProjectileTransform() const { return m_projectileTransform; }
    MovementState CurrentMovementState() const { return m_currentMovementState; }
    bool WasShotDown() const { return m_wasShotDown; }
    /// What its attack target can still take.
    int32_t Health() const;

    /// Leaves the launch point; only while waiting.
    void Launch();
    void EnterMovementState(MovementState state);
    void ReceiveDamage(int32_t amount);
    /// Plays the shot-down effect, once.
    void OnShotDown();
    /// Unless it was shot down, it has landed: the impact, and the fight's time it costs.
    void Despawn() override;

    void OnSignalFired(const VivurCombatPlayersDidWinSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayersDidLoseSignal& signal) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void EndWithTheFight();

    std::shared_ptr<ProjectileOrmekObjectInfo> m_projectileInfo;
    Ref<EffectController> m_effectController;
    Ref<Tarrow::Effect> m_shotDownEffectPrefab;
    std::string m_shotDownEffectSpawnpointID;
    Ref<Tarrow::Effect> m_impactEffectPrefab;
    std::string m_impactEffectSpawnpointID;
    Ref<Transform> m_projectileTransform;
    Ref<Transform> m_impactZone;
    Ref<AttackTarget> m_attackTarget;
    float m_launchSpeed = 10;
    float m_launchDuration = 0.5f;
    float m_spreadDuration = 0.5f;
    Tarrow::Range m_spreadXPosRange{1, 20};
    Tarrow::Range m_spreadYPosRange{1, 20};
    int32_t m_maxHealth = 25;
    Ref<SignalBus> m_signalBus;
    Vector3 m_seekStartPos;
    Vector3 m_spreadStartPos;
    Vector3 m_spreadEndPos;
    DateTime m_seekStartTime;
    MovementState m_currentMovementState = MovementState::Waiting;
    Tarrow::Timer m_currenStateTimer;
    bool m_wasShotDown = false;
    bool m_hasEnded = false;
    Ref<Transform> m_launchTransform;
    Vector3 m_launchForward;
};

/// Makes a projectile's scene object from the template its info names, under the projectiles' container.
class CombinerProjectileFactory
    : public IFactory<Task<Ref<CombinerProjectile>>(std::shared_ptr<ProjectileOrmekObjectInfo>)> {};

} // namespace Tavro
