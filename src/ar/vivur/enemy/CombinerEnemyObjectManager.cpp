/*
 * Registers the injected factory from which CreateObjectInstance gets each enemy.
 */
#include "ar/vivur/enemy/CombinerEnemyObjectManager.h"

namespace Tavro {

void CombinerEnemyObjectManager::Describe(TypeBuilder<CombinerEnemyObjectManager>& type)
{
    type.Inject(&CombinerEnemyObjectManager::m_enemyFactory);
}

} // namespace Tavro
