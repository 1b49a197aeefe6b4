#pragma once

#include "ar/vivur/projectiles/CombinerProjectile.h"
#include "ar/vivur/spawned/OrmekSpawnedObjectManagerBase.h"

#include <vector>

namespace Tavro {

struct VivurCombatPlayerActionDidStartSignal;
struct VivurCombatPlayersDidLoseSignal;
struct VivurCombatPlayersDidWinSignal;

/// The vivur's projectiles in the room. They wait on the vivur until its animation launches them, take the players'
/// replayed hits, and no more come once the fight has ended.
class CombinerProjectileObjectManager final
    : public OrmekSpawnedObjectManagerBase<ProjectileOrmekObjectInfo, CombinerProjectile>,
      public ISignalListener<VivurCombatPlayerActionDidStartSignal>,
      public ISignalListener<VivurCombatPlayersDidWinSignal>,
      public ISignalListener<VivurCombatPlayersDidLoseSignal> {
public:
    static void Describe(TypeBuilder<CombinerProjectileObjectManager>& type);

    /// Launches every projectile made since the last launch.
    void LaunchAll();
    const std::vector<Ref<CombinerProjectile>>& UnlaunchedProjectiles() const { return m_unlaunchedProjectiles; }
    bool CombatHasEnded() const { return m_combatHasEnded; }

    using OrmekSpawnedObjectManagerBase::OnSignalFired;
    void OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayersDidWinSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayersDidLoseSignal& signal) override;

protected:
    const OrderedMap<std::string, ProjectileOrmekObjectInfo>&
    GetSpawnedObjects(const IVivurCombatOrmekSession& session) const override
    {
        return session.Projectiles();
    }
    Task<Ref<CombinerProjectile>> CreateObjectInstance(std::shared_ptr<ProjectileOrmekObjectInfo> info) override;

private:
    static Task<Ref<CombinerProjectile>> Create(Ref<CombinerProjectileObjectManager> self,
                                                std::shared_ptr<ProjectileOrmekObjectInfo> info);

    Ref<CombinerProjectileFactory> m_projectileFactory;
    std::vector<Ref<CombinerProjectile>> m_unlaunchedProjectiles;
    bool m_combatHasEnded = false;
};

} // namespace Tavro
