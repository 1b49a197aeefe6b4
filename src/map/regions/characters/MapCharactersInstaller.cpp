#include "map/regions/characters/MapCharactersInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/regions/characters/MapCharacter.h"
#include "map/regions/characters/MapRegionCharacterManager.h"
#include "map/regions/characters/MapRegionDecoratorObjectManager.h"
#include "map/regions/localstories/LocalStoryNPCManager.h"
#include "map/regions/patrols/MapEnemyPatrolsManager.h"
#include "map/regions/titans/MapVivurManager.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterFactory.h"

namespace Tavro {

void MapCharactersInstaller::Describe(TypeBuilder<MapCharactersInstaller>& type)
{
    type.Field<&MapCharactersInstaller::m_mapCharacterPrefab>(Optional)
        .Field<&MapCharactersInstaller::m_characterParentTransform>(Optional)
        .Field<&MapCharactersInstaller::m_patrolParentTransform>(Optional)
        .Field<&MapCharactersInstaller::m_vivurLocations>(Optional)
        .Field<&MapCharactersInstaller::m_mapVivurManager>(Optional)
        .Field<&MapCharactersInstaller::m_mapPatrolsManager>(Optional)
        .Field<&MapCharactersInstaller::m_localStoryNPCPrefab>(Optional)
        .Field<&MapCharactersInstaller::m_decoratorPrefab>(Optional)
        .Field<&MapCharactersInstaller::m_decoratorParentTransform>(Optional);
}

void MapCharactersInstaller::InstallBindings(Container& container)
{
    // The map's robots come from the map's models, not from those of the screens that the map's container presents.
    container.Bind<CharacterFactoryImpl<MapCharacterPrefabArchive>>()
        .As<CharacterFactory>()
        .OnlyFor<MapCharacter, LocalStoryNPC>();
    if (m_mapCharacterPrefab) {
        container.BindInstance(m_mapCharacterPrefab).OnlyFor<MapCharacterFactoryImpl>();
        if (m_characterParentTransform)
            container.BindInstance(m_characterParentTransform).OnlyFor<MapCharacterFactoryImpl>();
        container.Bind<MapCharacterFactoryImpl>().As<MapCharacterFactory>();
        container.Bind<MapRegionCharacterManager>(RegionTarget::AllRegionsByRange)
            .WithInterfaces()
            .AsOwnClass()
            .Eager();
    }
    // Bound here again over the root's factory, so that the map's patrols walk under the map's own parent.
    if (m_patrolParentTransform)
        container.BindInstance(m_patrolParentTransform).OnlyFor<MapPatrolCharacterObjectFactoryImpl>();
    container.Bind<MapPatrolCharacterObjectFactoryImpl>().As<MapPatrolCharacterObjectFactory>();
    // The map's reactions to a tapped vivur look it up here.
    if (m_mapVivurManager)
        container.Bind<MapVivurManager>()
            .As<MapVivurManager, IMapVivurManager>()
            .From([prefab = m_mapVivurManager](Container& owner) { return owner.Instantiate(prefab); })
            .Eager();
    container.Bind<MapVivurCharacterDataFactoryImpl>().As<MapVivurCharacterDataFactory>();
    // Unbound, a tapped patrol was found nowhere and opened no fight.
    if (m_mapPatrolsManager)
        container.Bind<MapEnemyPatrolsManager>()
            .AsOwnClass()
            .From([prefab = m_mapPatrolsManager](Container& owner) { return owner.Instantiate(prefab); })
            .Eager();
    container.Bind<MapEnemyPatrolDataFactoryImpl>().As<MapEnemyPatrolDataFactory>();
    if (m_vivurLocations) {
        container.BindInstance(m_vivurLocations);
        container.Bind<MapRegionVivurManager>().WithInterfaces().AsOwnClass().Eager();
    }
    if (m_localStoryNPCPrefab) {
        container.BindInstance(m_localStoryNPCPrefab).OnlyFor<LocalStoryNPCManager>();
        container.Bind<LocalStoryNPCManager>().WithInterfaces().AsOwnClass().Eager();
    }
    BindDecorators(container);
    // The vivur fight's results are declared where they are fired, on the root: declared here, the map missed them.
}

void MapCharactersInstaller::BindDecorators(Container& container)
{
    if (!m_decoratorPrefab)
        return;
    container.BindInstance(m_decoratorPrefab).OnlyFor<MapRegionDecoratorObjectFactoryImpl>();
    if (m_decoratorParentTransform)
        container.BindInstance(m_decoratorParentTransform).OnlyFor<MapRegionDecoratorObjectFactoryImpl>();
    container.Bind<MapRegionDecoratorObjectFactoryImpl>().As<MapRegionDecoratorObjectFactory>();
    container.Bind<MapRegionDecoratorObjectManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<MapRegionDecoratorVisualsFactoryImpl>().As<MapRegionDecoratorVisualsFactory>();
}

} // namespace Tavro
