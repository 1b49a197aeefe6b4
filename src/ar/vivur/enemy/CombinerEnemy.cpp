/*
 * Plays the enemy's side of the fight on its scene object, from the session's state and from
 * signals. OnUpdate turns the stunned state into an effect, an animator flag and a signal. A spawn
 * action of the enemy starts the missile animation, and animation events create and launch
 * projectiles. Weak points are put on body targets by index; m_weakpointsRemaining holds the
 * targets that show one, and damage and removal reach only those. Winning or losing clears them
 * and lets no more appear.
 */
#include "ar/vivur/enemy/CombinerEnemy.h"

#include "ar/api/CombinerSignals.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerCombatWeakpoint.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/aiming/AttackTarget.h"
#include "ar/vivur/projectiles/CombinerProjectileObjectManager.h"
#include "ar/vivur/projectiles/CombinerProjectileProp.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "signals/CharacterSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

using Protos::Vivur::VivurCombatAction;

void CombinerEnemy::Describe(TypeBuilder<CombinerEnemy>& type)
{
    using Self = CombinerEnemy;
    type.Field<&Self::m_combinerAnimator>(Optional)
        .Field<&Self::m_projectileLaunchPointTransform>(Optional)
        .Field<&Self::m_stunnedStateFX>(Optional)
        .Field<&Self::m_bodyTargets>(Optional)
        .Field<&Self::m_currentProjectileTarget>(Optional)
        .Inject(&Self::m_combinerSessionManager)
        .Inject(&Self::m_projectileFactory)
        .Inject(&Self::m_projectileObjectManager)
        .Inject(&Self::m_signalBus)
        .Method<&Self::PopulateBodyTargets>();
}

Tarrow::MemberAttributes CombinerEnemy::Attributes()
{
    return Tarrow::MemberAttributes().Add("PopulateBodyTargets", Tarrow::InspectorButtonAttribute());
}

Transform& CombinerEnemy::ProjectileLaunchingTransform() const
{
    return m_projectileLaunchPointTransform ? *m_projectileLaunchPointTransform : GetTransform();
}

// Shows the weak points that are already active, for which this object may have had no signal.
void CombinerEnemy::OnAwake()
{
    const CombinerCombatSession* session = m_combinerSessionManager->Session();
    const auto enemy = session ? session->TryGetEnemy() : nullptr;
    if (!enemy)
        return;
    for (const auto& [index, weakPoint] : enemy->WeakPoints())
        if (weakPoint->IsActive())
            ShowWeakPoint(*weakPoint);
}

void CombinerEnemy::OnUpdate()
{
    const CombinerCombatSession* session = m_combinerSessionManager->Session();
    const auto enemy = session ? session->TryGetEnemy() : nullptr;
    if (!enemy)
        return;
    const bool isStunned = enemy->IsStunned();
    // Acts only when a stun begins or ends. The flag remembers the last state seen and changes
    // even without an effect to play, so the interrupt signal goes out once for each stun.
    if (m_stunEffectPlaying && !isStunned) {
        m_stunEffectPlaying = false;
        if (m_stunnedStateFX)
            m_stunnedStateFX->Stop();
    } else if (!m_stunEffectPlaying && isStunned) {
        m_stunEffectPlaying = true;
        if (m_stunnedStateFX)
            m_stunnedStateFX->Play();
        m_signalBus->Fire(CombinerCombatDidInterruptCombinerSignal{ServerTime::UTCNow()});
    }
    if (m_combinerAnimator)
        m_combinerAnimator->SetBool(IsStunnedParameter, isStunned);
}

void CombinerEnemy::BeginFireMissiles()
{
    if (m_combinerAnimator)
        m_combinerAnimator->SetTrigger(DoFireMissilesParameter);
}

void CombinerEnemy::OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal)
{
    if (signal.Action.Type != VivurCombatAction::VIVUR_COMBAT_ACTION_SPAWN_PROJECTILE)
        return;
    const CombinerCombatSession* session = m_combinerSessionManager->Session();
    const auto enemy = session ? session->TryGetEnemy() : nullptr;
    if (enemy && enemy->PlayerIndex() == signal.Action.PlayerIndex)
        BeginFireMissiles();
}

void CombinerEnemy::OnSignalFired(const AnimationEventDidTriggerSignal& signal)
{
    if (signal.Name == CreateProjectileEventName) {
        CreateProjectile(this);
    } else if (signal.Name == LaunchProjectileEventName) {
        // Creation is asynchronous and may yield nothing, so a launch event can find no
        // projectile.
        if (!m_currentProjectile) {
            LogError("Attempting to launch nonexistent projectile");
            return;
        }
        m_currentProjectile->Launch();
        // Let go once launched, so that a second launch event cannot launch the same projectile
        // again.
        m_currentProjectile = nullptr;
    } else if (signal.Name == LaunchOrmekProjectilesEventName) {
        m_projectileObjectManager->LaunchAll();
    }
}

// The enemy is passed as a Ref so that the coroutine keeps its own reference to it while it waits
// for the factory.
Task<> CombinerEnemy::CreateProjectile(Ref<CombinerEnemy> self)
{
    CombinerProjectilePropInfo info{.DespawnTime = self->m_damageTime,
                                    .LaunchTransform = &self->ProjectileLaunchingTransform(),
                                    .Target = self->m_currentProjectileTarget};
    const Ref<CombinerProjectileProp> prop = co_await self->m_projectileFactory->Create(std::move(info));
    if (prop)
        self->m_currentProjectile = prop;
}

const Ref<AttackTarget>* CombinerEnemy::BodyTargetOf(const CombinerCombatWeakpoint& weakPoint) const
{
    const int32_t index = weakPoint.Index();
    // With five targets, indexes 0 to 4 pass. The result points into m_bodyTargets, so it is good
    // only until the list is shuffled or refilled.
    if (index < 0 || static_cast<size_t>(index) >= m_bodyTargets.size() || !m_bodyTargets[index])
        return nullptr;
    return &m_bodyTargets[index];
}

void CombinerEnemy::ShowWeakPoint(const CombinerCombatWeakpoint& weakPoint)
{
    if (m_combatHasEnded)
        return;
    // Shuffles only while no target shows a weak point. Damage and removal look the target up by
    // index again, so a shuffle with one on show would send them to another body part. The seed is
    // the low 32 bits of the spawn time's ticks: 4294967301 ticks give 5.
    if (m_weakpointsRemaining.empty())
        ShuffleBodyTargets(static_cast<int32_t>(static_cast<uint32_t>(weakPoint.SpawnTime().Ticks())));
    const Ref<AttackTarget>* target = BodyTargetOf(weakPoint);
    if (!target)
        return;
    (*target)->InitializeWeakPoint(weakPoint.Index(), weakPoint.MaxHealth());
    m_weakpointsRemaining.insert(target->Get());
}

void CombinerEnemy::PopulateBodyTargets()
{
    m_bodyTargets = GetComponentsInChildren<AttackTarget>(true);
}

void CombinerEnemy::ShuffleBodyTargets(std::optional<int32_t> seed)
{
    // Seeded from the weak point, every phone of the fight draws the same order.
    Engine::Random& random = SharedRandom();
    // Going through uint32_t keeps a negative seed from being sign-extended: -1 seeds 4294967295.
    // Without a seed the shared generator goes on from where it is.
    if (seed)
        random.Seed(static_cast<uint64_t>(static_cast<uint32_t>(*seed)));
    // Works from the end down, swapping entry i with a random one at or before it, so places
    // already drawn stay fixed. The step at 0 swaps the entry with itself but still draws a
    // number, which moves the shared generator on.
    for (int i = static_cast<int>(m_bodyTargets.size()) - 1; i >= 0; --i) {
        const int j = random.Range(0, i + 1);
        std::swap(m_bodyTargets[j], m_bodyTargets[i]);
    }
}

void CombinerEnemy::ClearWeakPoints()
{
    m_weakpointsRemaining.clear();
    for (const Ref<AttackTarget>& target : m_bodyTargets)
        if (target)
            target->ClearWeakPoint();
}

void CombinerEnemy::OnSignalFired(const CombinerCombatWeakpointAddedSignal& signal)
{
    if (signal.Weakpoint)
        ShowWeakPoint(*signal.Weakpoint);
}

void CombinerEnemy::OnSignalFired(const CombinerCombatWeakpointRemovedSignal& signal)
{
    const Ref<AttackTarget>* target = signal.Weakpoint ? BodyTargetOf(*signal.Weakpoint) : nullptr;
    // A weak point that is not on show, because it was refused or has been cleared since, is
    // ignored.
    if (!target || !m_weakpointsRemaining.contains(target->Get()))
        return;
    (*target)->ClearWeakPoint();
    m_weakpointsRemaining.erase(target->Get());
}

void CombinerEnemy::OnSignalFired(const CombinerCombatWeakpointReceivedDamageSignal& signal)
{
    const Ref<AttackTarget>* target = signal.Weakpoint ? BodyTargetOf(*signal.Weakpoint) : nullptr;
    if (target && m_weakpointsRemaining.contains(target->Get()))
        (*target)->ReceiveDamage(signal.Amount);
}

void CombinerEnemy::OnSignalFired(const VivurCombatPlayersDidWinSignal&)
{
    EndCombat();
}

void CombinerEnemy::OnSignalFired(const VivurCombatPlayersDidLoseSignal&)
{
    EndCombat();
}

void CombinerEnemy::EndCombat()
{
    // Set before the clearing and tested first in ShowWeakPoint, so a weak point added afterwards
    // stays hidden.
    m_combatHasEnded = true;
    ClearWeakPoints();
}

} // namespace Tavro
