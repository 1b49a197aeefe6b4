/*
 * Creates projectiles, holds them until they are launched together, and applies players' attacks
 * to them. Create queues each new projectile in m_unlaunchedProjectiles, and LaunchAll empties
 * that queue. Once the fight is won or lost, m_combatHasEnded stops further creation.
 */
#include "ar/vivur/projectiles/CombinerProjectileObjectManager.h"

#include "ar/api/CombinerSignals.h"
#include "ar/vivur/VivurCombatSignals.h"

namespace Tavro {

using Protos::Vivur::VivurCombatAction;
using TargetType = VivurCombatTarget::TargetType;

void CombinerProjectileObjectManager::Describe(TypeBuilder<CombinerProjectileObjectManager>& type)
{
    type.Inject(&CombinerProjectileObjectManager::m_projectileFactory);
}

Task<Ref<CombinerProjectile>>
CombinerProjectileObjectManager::CreateObjectInstance(std::shared_ptr<ProjectileOrmekObjectInfo> info)
{
    // The coroutine receives a Ref to this manager by value, so its frame holds its own reference
    // across the await.
    return Create(this, std::move(info));
}

Task<Ref<CombinerProjectile>> CombinerProjectileObjectManager::Create(Ref<CombinerProjectileObjectManager> self,
                                                                      std::shared_ptr<ProjectileOrmekObjectInfo> info)
{
    if (self->m_combatHasEnded)
        co_return nullptr;
    const Ref<CombinerProjectile> projectile = co_await self->m_projectileFactory->Create(std::move(info));
    if (!projectile)
        co_return nullptr;
    // The fight can end while the factory is working, so the flag is checked again. The late
    // projectile is marked as shot down before Despawn, so that it costs no time.
    if (self->m_combatHasEnded) {
        projectile->OnShotDown();
        projectile->Despawn();
        co_return nullptr;
    }
    self->m_unlaunchedProjectiles.push_back(projectile);
    co_return projectile;
}

void CombinerProjectileObjectManager::LaunchAll()
{
    for (const Ref<CombinerProjectile>& projectile : m_unlaunchedProjectiles)
        if (projectile)
            projectile->Launch();
    m_unlaunchedProjectiles.clear();
}

void CombinerProjectileObjectManager::OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal)
{
    const VivurCombatPlayerAction& action = signal.Action;
    if (action.Type != VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK || !action.AttackInfo)
        return;
    const VivurCombatTarget& target = action.AttackInfo->Target;
    if (target.Type != TargetType::Projectile || !target.TargetProjectile)
        return;
    ObjectRecord* record = TryGetObjectRecord(*target.TargetProjectile);
    // Only a record with status None takes damage, so hits that arrive after the destroying one
    // are ignored.
    if (!record || record->Status() != SpawnedObjectStatus::None || !record->Instance())
        return;
    const Ref<CombinerProjectile>& projectile = record->Instance();
    projectile->ReceiveDamage(action.AttackInfo->Damage);
    if (projectile->Health() <= 0) {
        // The projectile is not despawned here; the mark left by OnShotDown makes its later
        // Despawn skip the impact.
        record->SetStatus(SpawnedObjectStatus::Destroyed);
        projectile->OnShotDown();
    }
}

void CombinerProjectileObjectManager::OnSignalFired(const VivurCombatPlayersDidWinSignal&)
{
    // This only blocks new projectiles; those already made handle the same signal themselves.
    m_combatHasEnded = true;
}

void CombinerProjectileObjectManager::OnSignalFired(const VivurCombatPlayersDidLoseSignal&)
{
    m_combatHasEnded = true;
}

} // namespace Tavro
