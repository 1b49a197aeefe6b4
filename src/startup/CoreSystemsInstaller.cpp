/*
 * Sets up the services and signals that the rest of the game is built on. InstallBindings brings
 * up crash reporting, configures and installs the signal bus, runs two feature installers, then
 * adds the service rows and finally declares the core signals. Scene objects such as the managers
 * arrive as authored fields and are either bound directly or handed on to the installer of their
 * feature. GameBootstrapper is bound eagerly among the services, and it is what carries the game
 * from launch to its first state.
 */
#include "startup/CoreSystemsInstaller.h"

#include "account/AccountInstaller.h"
#include "account/agegate/AgeGateManager.h"
#include "account/api/player/PlayerStatsRecord.h"
#include "account/notifications/LocalPushNotificationArchive.h"
#include "account/notifications/LocalPushNotificationDataStore.h"
#include "account/signin/VXAuthenticationService.h"
#include "assets/availability/AssetAvailabilityUtility.h"
#include "assets/delivery/VXAssetBundleService.h"
#include "companions/VXTinkrelService.h"
#include "core/device/ApplicationFocusManager.h"
#include "core/device/HapticManager.h"
#include "core/localization/LocalizationDataStore.h"
#include "core/localization/LocalizationManager.h"
#include "core/options/BuildInfo.h"
#include "core/options/BuildNumber.h"
#include "core/options/GameOptions.h"
#include "core/rendering/MainCameraProxy.h"
#include "core/rpc/VXTimeService.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/SceneStateManager.h"
#include "core/scenes/SceneTransitionController.h"
#include "core/scheduling/CoroutineRunner.h"
#include "core/scheduling/ScheduledTickableManager.h"
#include "core/scheduling/TaskScheduler.h"
#include "debug/modelviewer/ModelViewerStoreInstaller.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "flows/ftue/FTUEInstaller.h"
#include "flows/ftue/FTUEManager.h"
#include "flows/ftue/PostFtueCombatCharacterManager.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "map/regions/beacons/BeaconsInstaller.h"
#include "missions/missions/MissionSystemInstaller.h"
#include "raid/api/RaidSignals.h"
#include "raid/matchmaking/MatchmakingInstaller.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterFactory.h"
#include "signals/DebugSignals.h"
#include "signals/DeviceSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/RPCSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SignalBusInstaller.h"
#include "signals/TutorialSignals.h"
#include "signals/UISignals.h"
#include "social/api/SocialSignals.h"
#include "social/chat/ChatInstaller.h"
#include "social/chat/ChatManager.h"
#include "startup/GameBootstrapper.h"
#include "startup/settings/GlobalSettingsInstaller.h"
#include "store/ShopManager.h"
#include "store/StoreInstaller.h"
#include "store/api/ShopSignals.h"
#include "telemetry/crash/CrashReporter.h"

namespace Tavro {

// Registers the authored fields by member name, so m_localizationDatStore has to keep its spelling
// for as long as content refers to it. The two Optional fields may arrive null, and BindServices
// tests both before binding them or anything that depends on them.
void CoreSystemsInstaller::Describe(TypeBuilder<CoreSystemsInstaller>& type)
{
    type.Field<&CoreSystemsInstaller::m_ageGateManager>()
        .Field<&CoreSystemsInstaller::m_authService>()
        .Field<&CoreSystemsInstaller::m_localizationManager>()
        .Field<&CoreSystemsInstaller::m_localizationDatStore>()
        .Field<&CoreSystemsInstaller::m_sceneManager>()
        .Field<&CoreSystemsInstaller::m_sceneStateManager>()
        .Field<&CoreSystemsInstaller::m_transitionController>()
        .Field<&CoreSystemsInstaller::m_options>()
        .Field<&CoreSystemsInstaller::m_hapticManager>()
        .Field<&CoreSystemsInstaller::m_ftueManager>()
        .Field<&CoreSystemsInstaller::m_coroutineRunner>()
        .Field<&CoreSystemsInstaller::m_shopManager>()
        .Field<&CoreSystemsInstaller::m_staleSignalFlushPeriodSeconds>()
        .Field<&CoreSystemsInstaller::m_applicationFocusManager>(Optional)
        .Field<&CoreSystemsInstaller::m_localPushNotificationDataStore>()
        .Field<&CoreSystemsInstaller::m_localPushNotificationArchive>()
        .Field<&CoreSystemsInstaller::m_chatManager>()
        .Field<&CoreSystemsInstaller::m_postFtueCombatCharacterManager>(Optional);
}

// Attaches a lower bound of 0 to the flush period for the editor. The member is named by a plain
// string that the compiler doesn't check, so renaming the field means changing this text too.
Tarrow::MemberAttributes CoreSystemsInstaller::Attributes()
{
    return Tarrow::MemberAttributes().Add("m_staleSignalFlushPeriodSeconds", Tarrow::MinValueAttribute{0});
}

void CoreSystemsInstaller::InstallBindings(Container& container)
{
    // First, so that crash reporting is already up if any of the following installers fails.
    Veltrix::FirebaseCrashlytics::CrashReporter::Init();
    // Before the installer runs, so that every bus, also those of the scene contexts, flushes at this period.
    SignalBusInstaller::SetStaleSignalFlushPeriodSeconds(m_staleSignalFlushPeriodSeconds);
    // Ahead of the other installers and of DeclareCoreSignals, which declares its signals on what
    // this one sets up.
    container.Install<SignalBusInstaller>();
    container.Install<MissionSystemInstaller>();
    container.Install<BeaconsInstaller>();
    BindServices(container);
    DeclareCoreSignals(container);
}

// Adds the service rows without changing the installer itself. Rows marked Eager are created at
// start even if nothing asks for them; leaving the mark off a service that works in the background
// could mean that it is never made.
void CoreSystemsInstaller::BindServices(Container& container) const
{
    container.Bind<TaskScheduler>().WithInterfaces();
    // Copied, so that sub-containers such as those of scenes have this row themselves rather than
    // only finding the root's manager.
    container.Bind<ScheduledTickableManager>().WithInterfaces().CopiedIntoSubContainers();
    container.Bind<VXAssetBundleService>().WithInterfaces().Eager();
    container.Bind<AssetAvailabilityUtility>().WithInterfaces();
    container.Install<MatchmakingInstaller>();
    container.BindInstance(m_localizationManager).WithInterfaces();
    // Reserved for LocalizationManager: other classes can't be given the raw store and have to go
    // through the manager's interfaces.
    container.BindInstance(m_localizationDatStore).OnlyFor<LocalizationManager>();
    container.Bind<VXTimeService>().WithInterfaces().Eager();
    container.Bind<BuildNumber>().WithInterfaces().Eager();
    container.Bind<BuildInfo>().WithInterfaces().Eager();
    container.BindInstance(m_options).Eager();
    // The frame-rate monitor is no root object: it stands in the testers' overlay, whose stats switch turns it on and
    // off through its own signal, and nothing asks the container for it.
    container.BindInstance(m_hapticManager).Eager();
    container.BindInstance(m_sceneManager).WithInterfaces().Eager();
    container.BindInstance(m_transitionController).WithInterfaces();
    container.BindInstance(m_sceneStateManager).WithInterfaces().Eager();
    container.Install<GlobalSettingsInstaller>();
    // Designated initializers must follow the order in which the struct declares its members;
    // reordering these lines, or the struct alone, stops the code compiling.
    container.Install<AccountInstaller>(AccountInstaller::Authored{
        .authService = m_authService,
        .ageGateManager = m_ageGateManager,
        .localPushNotificationDataStore = m_localPushNotificationDataStore,
        .localPushNotificationArchive = m_localPushNotificationArchive,
    });
    // postFtueCombatCharacterManager may be null here, since its field is Optional, so the
    // receiving installer is passed an empty reference in that case.
    container.Install<FTUEInstaller>(FTUEInstaller::Authored{
        .ftueManager = m_ftueManager,
        .postFtueCombatCharacterManager = m_postFtueCombatCharacterManager,
    });
    // The companions' service serves the inventory alone, so it is wired here, where both are known.
    container.Bind<VXTinkrelService>().WithInterfaces().OnlyFor<Inventory>().Eager();
    // Nothing needs to ask for the bootstrapper; Eager creates it, and its Initialize then starts
    // the startup routines. Without that mark the game could sit at launch with no one driving it.
    container.Bind<GameBootstrapper>().WithInterfaces().Eager();
    container.Bind<MainCameraProxy>();
    container.Install<ModelViewerStoreInstaller>();
    // Bound under its own class. GameBootstrapper runs its routines on a coroutine runner, so this
    // row is needed for startup to move at all.
    container.BindInstance(m_coroutineRunner);
    container.Install<StoreInstaller>(m_shopManager);
    container.Install<ChatInstaller>(m_chatManager);
    // The field is Optional; with none authored, no row is added.
    if (m_applicationFocusManager)
        container.BindInstance(m_applicationFocusManager);
    // The factory row exists only along with its single consumer. MapCharacterPrefabArchive, its
    // template argument, is bound by AssetArchiveInstaller, so that installer's row must be there
    // too. The OnlyFor condition keeps this factory from answering other classes that ask for a
    // CharacterFactory, which may want different prefabs.
    if (m_postFtueCombatCharacterManager) {
        // Its robots stand on the map, in the map's models.
        container.Bind<CharacterFactoryImpl<MapCharacterPrefabArchive>>()
            .As<CharacterFactory>()
            .OnlyFor<PostFtueCombatCharacterManager>();
    }
}

// Declares signal types on the bus and binds no handlers. The calls only group the types by
// subject, so a new core signal can join whichever list fits it. The function is static because it
// uses none of the authored fields.
void CoreSystemsInstaller::DeclareCoreSignals(Container& container)
{
    // The settings' and the bundles' signals are declared by their installers.
    DeclareSignals<AuthDidSucceedSignal, AuthDidFailSignal, AdditiveSceneDidChangeSignal, MainSceneDidChangeSignal,
                   SceneDidStartLoadingSignal, SceneDidUpdateLoadingSignal, SceneDidFinishLoadingSignal,
                   SceneDidFailLoadingSignal, PushTokenReceivedSignal>(container);
    // Signals of the debug settings and overlays, declared unconditionally, with no test for the
    // kind of build.
    DeclareSignals<DebugLocationProviderMethodDidChangeSignal, DebugConsoleSettingDidChangeSignal,
                   DebugTinkrelSpawnSettingDidChangeSignal, DebugHapticStateDidChangeSignal,
                   StatsMonitorSettingDidChange, LastServerTimestampSettingDidChange, ShowHelpshiftSignal>(container);
    // Changes to the player's records. The two progression signals are distinct types, so a
    // listener to one doesn't hear the other.
    DeclareSignals<QuoriteRecordDidUpdateSignal, PlayerStatsRecordDidUpdateSignal, MapResourceRecordDidUpdateSignal,
                   ItemRecordDidUpdateSignal, CharacterContactsDidUpdateSignal, TinkrelRecordDidUpdateSignal,
                   SendOnlyGiftsDidUpdateSignal, PlayerProgressionDidUpdateSignal, PlayerProgressionDidUpdateSignalV2,
                   ContactThreadsDidUpdateSignal, CharacterModRecordDidUpdateSignal, FeatureUnlocksDidUpdateSignal>(
        container);
    // Store, social, interface, device and request signals share this last list.
    DeclareSignals<ShopBalancesDidUpdateSignal, ShopDidUpdateSignal, LobbyDidUpdateSignal, InboxDidUpdateSignal,
                   ForceClosePositionalUISignal, TutorialThreadDidCompleteSignal, ReactiveMapSettingDidToggleSignal,
                   SafetyReminderDidAcknowledgeSignal, ApplicationFocusDidChangeSignal,
                   LocalPushNotificationDidExpireSignal, LocalPushNotificationDidOpenWithIntentSignal,
                   RPCRequestSentSignal, RPCRequestReceivedSignal>(container);
}

} // namespace Tavro
