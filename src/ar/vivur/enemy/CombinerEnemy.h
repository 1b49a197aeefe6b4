#pragma once

#include "ar/vivur/OrmekObjectInfos.h"
#include "ar/vivur/spawned/OrmekSpawnedObjectBase.h"
#include "di/Factory.h"
#include "engine/animation/Animator.h"
#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

class AttackTarget;
class CombinerCombatWeakpoint;
class CombinerProjectileObjectManager;
class CombinerProjectileProp;
class CombinerProjectilePropFactory;
class ICombinerSessionManager;
class SignalBus;
struct AnimationEventDidTriggerSignal;
struct CombinerCombatWeakpointAddedSignal;
struct CombinerCombatWeakpointReceivedDamageSignal;
struct CombinerCombatWeakpointRemovedSignal;
struct VivurCombatPlayerActionDidStartSignal;
struct VivurCombatPlayersDidLoseSignal;
struct VivurCombatPlayersDidWinSignal;

/// The vivur in the room: it fires when the server's timeline says so, shows its weak points on its body and
/// shows when it is stunned. Its fight state is the session's enemy player.
class CombinerEnemy final : public OrmekSpawnedObjectBase,
                            public ISignalListener<VivurCombatPlayerActionDidStartSignal>,
                            public ISignalListener<AnimationEventDidTriggerSignal>,
                            public ISignalListener<CombinerCombatWeakpointAddedSignal>,
                            public ISignalListener<CombinerCombatWeakpointRemovedSignal>,
                            public ISignalListener<CombinerCombatWeakpointReceivedDamageSignal>,
                            public ISignalListener<VivurCombatPlayersDidWinSignal>,
                            public ISignalListener<VivurCombatPlayersDidLoseSignal> {
public:
    static constexpr std::string_view CreateProjectileEventName = "CombinerCreateProjectile";
    static constexpr std::string_view LaunchProjectileEventName = "CombinerLaunchProjectile";
    static constexpr std::string_view LaunchOrmekProjectilesEventName = "CombinerLaunchOrmekProjectiles";

    static void Describe(TypeBuilder<CombinerEnemy>& type);
    static Tarrow::MemberAttributes Attributes();

    const IOrmekObjectInfo* Info() const override { return m_enemyInfo.get(); }
    const std::shared_ptr<EnemyOrmekObjectInfo>& EnemyInfo() const { return m_enemyInfo; }
    void SetEnemyInfo(std::shared_ptr<EnemyOrmekObjectInfo> info) { m_enemyInfo = std::move(info); }
    /// The launch point when there is one, else the vivur itself.
    Transform& ProjectileLaunchingTransform() const;
    const std::vector<Ref<AttackTarget>>& BodyTargets() const { return m_bodyTargets; }
    bool CombatHasEnded() const { return m_combatHasEnded; }

    void BeginFireMissiles();
    void ShowWeakPoint(const CombinerCombatWeakpoint& weakPoint);
    /// Takes every attack target below the vivur, in the order of the hierarchy.
    void PopulateBodyTargets();
    /// The same seed gives the same order on every phone.
    void ShuffleBodyTargets(std::optional<int32_t> seed);
    void ClearWeakPoints();

    void OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal) override;
    void OnSignalFired(const AnimationEventDidTriggerSignal& signal) override;
    void OnSignalFired(const CombinerCombatWeakpointAddedSignal& signal) override;
    void OnSignalFired(const CombinerCombatWeakpointRemovedSignal& signal) override;
    void OnSignalFired(const CombinerCombatWeakpointReceivedDamageSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayersDidWinSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayersDidLoseSignal& signal) override;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    static Task<> CreateProjectile(Ref<CombinerEnemy> self);
    /// The body target that shows that weak point, if the list is long enough.
    const Ref<AttackTarget>* BodyTargetOf(const CombinerCombatWeakpoint& weakPoint) const;
    void EndCombat();

    inline static const Engine::AnimatorName DoFireMissilesParameter{"DoFireMissiles"};
    inline static const Engine::AnimatorName IsStunnedParameter{"IsStunned"};

    std::shared_ptr<EnemyOrmekObjectInfo> m_enemyInfo;
    Ref<Engine::Animator> m_combinerAnimator;
    Ref<Transform> m_projectileLaunchPointTransform;
    Ref<Engine::ParticleSystem> m_stunnedStateFX;
    std::vector<Ref<AttackTarget>> m_bodyTargets;
    Ref<ICombinerSessionManager> m_combinerSessionManager;
    Ref<CombinerProjectilePropFactory> m_projectileFactory;
    Ref<CombinerProjectileObjectManager> m_projectileObjectManager;
    Ref<SignalBus> m_signalBus;
    std::set<const AttackTarget*> m_weakpointsRemaining;
    Ref<CombinerProjectileProp> m_currentProjectile;
    std::optional<DateTime> m_damageTime;
    Ref<Transform> m_currentProjectileTarget;
    bool m_combatHasEnded = false;
    bool m_stunEffectPlaying = false;
};

/// Makes the vivur's scene object from the template its info names, under the enemy container.
class CombinerEnemyFactory : public IFactory<Task<Ref<CombinerEnemy>>(std::shared_ptr<EnemyOrmekObjectInfo>)> {};

} // namespace Tavro
