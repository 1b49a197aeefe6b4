/*
 * Registers the buddy manager and the factories for the buddy and its companion in the map's
 * container. Each prefab is bound for its own factory implementation alone, and callers ask for
 * the abstract Factory type.
 */
#include "characters/buddy/MapBuddyInstaller.h"

#include "characters/buddy/BuddyBot.h"
#include "characters/buddy/BuddyBotManager.h"
#include "characters/buddy/BuddyBotTinkrel.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void MapBuddyInstaller::Describe(TypeBuilder<MapBuddyInstaller>& type)
{
    type.Field<&MapBuddyInstaller::m_buddyBotPrefab>().Field<&MapBuddyInstaller::m_buddyBotTinkrelPrefab>(Optional);
}

void MapBuddyInstaller::InstallBindings(Container& container)
{
    container.Bind<BuddyBotManager>().WithInterfaces().AsOwnClass().Eager();
    container.BindInstance(m_buddyBotPrefab).OnlyFor<BuddyBot::FactoryImpl>();
    container.Bind<BuddyBot::FactoryImpl>().As<BuddyBot::Factory>();
    // The companion prefab is optional; without it no companion factory is bound at all.
    if (m_buddyBotTinkrelPrefab) {
        container.BindInstance(m_buddyBotTinkrelPrefab).OnlyFor<BuddyBotTinkrel::FactoryImpl>();
        container.Bind<BuddyBotTinkrel::FactoryImpl>().As<BuddyBotTinkrel::Factory>();
    }
}

} // namespace Tavro
