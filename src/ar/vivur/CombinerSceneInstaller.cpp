/*
 * Registers the fight scene's services, factories, states and scene objects with the container,
 * which then connects them by type. Objects placed in the scene come in as instances from the
 * fields listed in Describe, and the rest are bound by class for the container to build. Where
 * several bindings share one type, such as the parent transforms, the bundle names and the asset
 * configurations, an id or OnlyFor tells them apart. BindSpawnedObjects and BindArchive hold the
 * parts that repeat for each kind of spawned object.
 */
#include "ar/vivur/CombinerSceneInstaller.h"

#include "ar/api/ARSignals.h"
#include "ar/api/CombinerSignals.h"
#include "ar/api/vivur/CombinerCombatTurretAimUpdate.h"
#include "ar/vivur/CombinerGameStates.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "ar/vivur/CombinerMainGameView.h"
#include "ar/vivur/CombinerP2PService.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "ar/vivur/VivurCombatActionHandler.h"
#include "ar/vivur/aiming/PlayerAttackManager.h"
#include "ar/vivur/aiming/ReticleController.h"
#include "ar/vivur/enemy/CombinerEnemyObjectManager.h"
#include "ar/vivur/input/ChromaColorManager.h"
#include "ar/vivur/input/CombinerARCameraController.h"
#include "ar/vivur/input/CombinerInputManager.h"
#include "ar/vivur/minimap/OffscreenIndicators.h"
#include "ar/vivur/projectiles/CombinerProjectileObjectManager.h"
#include "ar/vivur/projectiles/VivurAmmoPickupObjectManager.h"
#include "ar/vivur/space/ARGroundPlaneInput.h"
#include "ar/vivur/space/GroundPlaneManager.h"
#include "ar/vivur/space/PlayerBoundsManager.h"
#include "ar/vivur/spawned/SpawnedObjectFactories.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "ar/vivur/turrets/AirStrike.h"
#include "assets/archives/CombatArchives.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "core/effects/EffectFactory.h"
#include "core/effects/PrefabFactory.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void CombinerSceneInstaller::Describe(TypeBuilder<CombinerSceneInstaller>& type)
{
    using Self = CombinerSceneInstaller;
    // The fields are optional, so a scene may leave references empty. InstallBindings therefore
    // tests each reference before binding it.
    type.Field<&Self::m_updatePollFrequencySeconds>(Optional)
        .Field<&Self::m_uiWindow>(Optional)
        .Field<&Self::m_mainGameView>(Optional)
        .Field<&Self::m_sceneCamera>(Optional)
        .Field<&Self::m_assetBundleName>(Optional)
        .Field<&Self::m_gollomarAssetBundleName>(Optional)
        .Field<&Self::m_prefabsAssetBundleName>(Optional)
        .Field<&Self::m_pickupsContainer>(Optional)
        .Field<&Self::m_projectileContainer>(Optional)
        .Field<&Self::m_enemyContainer>(Optional)
        .Field<&Self::m_stationContainer>(Optional)
        .Field<&Self::m_vivurAmmoPickupConfiguration>(Optional)
        .Field<&Self::m_combinerProjectileConfiguration>(Optional)
        .Field<&Self::m_combinerProjectilePropConfiguration>(Optional)
        .Field<&Self::m_combinerEnemyConfiguration>(Optional)
        .Field<&Self::m_combinerStationConfiguration>(Optional)
        .Field<&Self::m_aRGroundPlaneInput>(Optional)
        .Field<&Self::m_airStrike>(Optional)
        .Field<&Self::m_peaShooterController>(Optional)
        .Field<&Self::m_offscreenIconArchive>(Optional)
        .Field<&Self::m_statIconArchive>(Optional)
        .Field<&Self::m_effectContainer>(Optional)
        .Field<&Self::m_playerCombatManager>(Optional)
        .Field<&Self::m_playerAimController>(Optional)
        .Field<&Self::m_combinerInputManager>(Optional)
        .Field<&Self::m_chromaColorManager>(Optional)
        .Field<&Self::m_aRCameraController>(Optional);
}

template <class TArchive>
void CombinerSceneInstaller::BindArchive(Container& container,
                                         const Ref<SerializableAssetContextConfiguration>& configuration)
{
    // The archive is bound even without a configuration. The five configurations share one class,
    // so OnlyFor is what gives each archive its own; without it the container could not tell which
    // one an archive wants.
    container.Bind<TArchive>().WithInterfaces().AsOwnClass();
    if (configuration)
        container.BindInstance(configuration).AsOwnClass().OnlyFor<TArchive>();
}

void CombinerSceneInstaller::BindSpawnedObjects(Container& container)
{
    // Eager, so these managers are built without waiting for another class to ask for them.
    container.Bind<VivurAmmoPickupObjectManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<CombinerProjectileObjectManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<CombinerEnemyObjectManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<StationObjectManager>().WithInterfaces().AsOwnClass().Eager();
}

void CombinerSceneInstaller::InstallBindings(Container& container)
{
    container.Bind<OffscreenObjectManager>().AsOwnClass().Eager();
    // An empty reference is skipped rather than bound as null, so a class that needs it finds no
    // binding at all. The same holds for the other tested fields below.
    if (m_offscreenIconArchive)
        container.BindInstance(m_offscreenIconArchive).AsOwnClass();
    if (m_statIconArchive)
        container.BindInstance(m_statIconArchive).WithInterfaces().AsOwnClass();
    // Bound under an id because a Transform says nothing about its purpose, and several others are
    // bound in this scene.
    if (m_effectContainer)
        container.BindInstance(m_effectContainer).WithId(std::string(EffectFactory::GlobalEffectParentID));
    container.Bind<EffectFactory>();
    container.Bind<PrefabFactory>();
    // The three bundle names are plain strings, so the id is the only thing that separates them. A
    // class that injects one must ask with the same id.
    container.BindValue(m_assetBundleName).WithId(std::string(VivurInjectIdName(VivurInjectID::AssetBundleName)));
    container.BindValue(m_gollomarAssetBundleName)
        .WithId(std::string(VivurInjectIdName(VivurInjectID::GollomarBundleName)));
    container.BindValue(m_prefabsAssetBundleName)
        .WithId(std::string(VivurInjectIdName(VivurInjectID::PrefabsBundleName)));
    // Restricted to the interaction manager, so other classes cannot inject the peer service and
    // have to go through that manager.
    container.Bind<CombinerP2PService>().WithInterfaces().AsOwnClass().OnlyFor<CombinerInteractionManager>();
    container.Bind<VivurCombatActionHandler>().WithInterfaces().AsOwnClass();
    container.Bind<CombinerCombatDamageHandler>().WithInterfaces().AsOwnClass();
    // The bracketed value goes to the constructor as the update interval in seconds, which
    // replaces the constructor's own default.
    container.Bind<CombinerInteractionManager>(m_updatePollFrequencySeconds).WithInterfaces().AsOwnClass().Eager();
    container.Bind<GroundPlaneManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<PlayerBoundsManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<ReticleManager>().AsOwnClass().Eager();
    // Scene components already exist when the container is set up, so they are bound as instances.
    // Queued is used for these components but not for the plain transforms, archives and
    // configurations.
    if (m_uiWindow)
        container.BindInstance(m_uiWindow).AsOwnClass().Queued();
    if (m_airStrike)
        container.BindInstance(m_airStrike).AsOwnClass().Queued();
    if (m_peaShooterController)
        container.BindInstance(m_peaShooterController).AsOwnClass().Queued();
    // CombinerMainGameView declares injected members in its Describe, among them the state manager
    // that is bound further down. Bindings are registered here and resolved by type, not by their
    // place in this method.
    if (m_mainGameView)
        container.BindInstance(m_mainGameView).AsOwnClass().Queued();
    BindSpawnedObjects(container);
    if (m_sceneCamera)
        container.BindInstance(m_sceneCamera).AsOwnClass().Queued();
    // Signal types have to be declared to the container before they travel on the bus.
    // CombinerMainGameView, for one, fires CombinerDidPlaceTurretBeaconSignal from this list.
    DeclareSignals<GroundPlaneDidUpdateSignal, CombinerCombatTurretAimUpdate, CombinerDidPlaceTurretBeaconSignal,
                   PlayerBoundsDidUpdateSignal, PlayerBoundsStateDidChangeSignal, ARDidBeginMarkerScanSignal>(
        container);
    container.Bind<CombinerGameStateManager>().WithInterfaces().AsOwnClass().Eager();
    // Each state is bound through its interfaces and is visible to the state manager alone. A new
    // state needs its own line here, or the manager is never given it.
    container.Bind<InitializeCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<ARSetupCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<HostCombatSetupCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<InCombatCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<WinCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<LoseCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    // Also bound under its own class, so the state manager can ask for this state directly and not
    // just as one of the set.
    container.Bind<LeaveCombinerGameState>().WithInterfaces().AsOwnClass().OnlyFor<CombinerGameStateManager>();

    // The four containers are all Transforms, so OnlyFor ties each one to the factory that should
    // receive it.
    if (m_pickupsContainer)
        container.BindInstance(m_pickupsContainer).OnlyFor<VivurAmmoPickupFactoryImpl>();
    // Users ask for the factory's base type, so the implementation can change without touching
    // them. The factories below follow the same pattern.
    container.Bind<VivurAmmoPickupFactoryImpl>().As<VivurAmmoPickupFactory>();
    // Projectiles and their props share one parent, so this instance is opened to two factories.
    if (m_projectileContainer)
        container.BindInstance(m_projectileContainer)
            .OnlyFor<CombinerProjectileFactoryImpl>()
            .OnlyFor<CombinerProjectilePropFactoryImpl>();
    container.Bind<CombinerProjectileFactoryImpl>().As<CombinerProjectileFactory>();
    container.Bind<CombinerProjectilePropFactoryImpl>().As<CombinerProjectilePropFactory>();
    if (m_enemyContainer)
        container.BindInstance(m_enemyContainer).OnlyFor<CombinerEnemyFactoryImpl>();
    container.Bind<CombinerEnemyFactoryImpl>().As<CombinerEnemyFactory>();
    if (m_stationContainer)
        container.BindInstance(m_stationContainer).OnlyFor<CombinerStationFactoryImpl>();
    container.Bind<CombinerStationFactoryImpl>().As<CombinerStationFactory>();

    // One archive for each factory above. A new kind of spawned object needs a factory, an archive
    // and a configuration field.
    BindArchive<VivurAmmoPickupAssetArchive>(container, m_vivurAmmoPickupConfiguration);
    BindArchive<CombinerProjectileAssetArchive>(container, m_combinerProjectileConfiguration);
    BindArchive<CombinerProjectilePropAssetArchive>(container, m_combinerProjectilePropConfiguration);
    BindArchive<CombinerEnemyAssetArchive>(container, m_combinerEnemyConfiguration);
    BindArchive<CombinerStationAssetArchive>(container, m_combinerStationConfiguration);

    if (m_combinerInputManager)
        container.BindInstance(m_combinerInputManager).AsOwnClass().Queued();
    if (m_chromaColorManager)
        container.BindInstance(m_chromaColorManager).AsOwnClass().Queued();
    if (m_aRCameraController)
        container.BindInstance(m_aRCameraController).AsOwnClass().Queued();
    if (m_aRGroundPlaneInput)
        container.BindInstance(m_aRGroundPlaneInput).AsOwnClass().Queued();
    // The container knows this object by its class, PlayerAttackManager, and not by the field's
    // name.
    if (m_playerCombatManager)
        container.BindInstance(m_playerCombatManager).AsOwnClass().Queued();
    if (m_playerAimController)
        container.BindInstance(m_playerAimController).AsOwnClass().Queued();
}

} // namespace Tavro
