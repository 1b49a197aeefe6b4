#pragma once

#include "ar/vivur/enemy/CombinerEnemy.h"
#include "ar/vivur/spawned/OrmekSpawnedObjectManagerBase.h"

namespace Tavro {

/// The vivur's scene object, while the server has it in the room; others find it through TryGetObject.
class CombinerEnemyObjectManager final : public OrmekSpawnedObjectManagerBase<EnemyOrmekObjectInfo, CombinerEnemy> {
public:
    static void Describe(TypeBuilder<CombinerEnemyObjectManager>& type);

protected:
    const OrderedMap<std::string, EnemyOrmekObjectInfo>&
    GetSpawnedObjects(const IVivurCombatOrmekSession& session) const override
    {
        return session.Enemies();
    }
    Task<Ref<CombinerEnemy>> CreateObjectInstance(std::shared_ptr<EnemyOrmekObjectInfo> info) override
    {
        return m_enemyFactory->Create(std::move(info));
    }

private:
    Ref<CombinerEnemyFactory> m_enemyFactory;
};

} // namespace Tavro
