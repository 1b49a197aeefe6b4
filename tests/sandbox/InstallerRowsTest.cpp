/*
 * Loads four scenes, each in a restarted engine, and compares what their dependency containers
 * hold with a table of expected rows. Every contract of a container is flattened into an entry of
 * plain text and numbers, filed under its context's name, and the rows are looked up among those
 * entries after the engine has stopped. All rows are checked for presence; the map's rows are also
 * checked for order, kind of object, what they answer to, time of making and value. The signals
 * that the map's scene declares are compared with a list of their own. A row that finds nothing is
 * reported as text, so one run shows every difference.
 */
#include "di/Context.h"
#include "engine/content/SceneLoading.h"
#include "sandbox/World.h"
#include "sandbox/content/Authored.h"
#include "signals/SignalBus.h"
#include "tests/support/EngineTest.h"

namespace Sandbox {
namespace {

using Tavro::SignalBus;
using Tavro::SignalDeclaration;
using Tavro::SignalOptions;
using InstallerRowsThreads = EngineTest;

/// What the object of a row is.
enum class Given : uint8_t {
    // The row makes no claim about its object, and nothing is checked.
    Any,
    Template, ///< A template itself, not a copy of it.
    InScene,  ///< An object of the scene: one that was there, one that the container made, or a new copy of a template.
};

/// A class with no interfaces answers as itself alone, whether or not its row adds them.
enum class Answers : uint8_t { Any, Self, Interfaces, InterfacesAndSelf };

// Whether the container makes the object at its start or when it is first asked for. Any leaves
// that unchecked.
enum class Made : uint8_t { Any, Eager, Lazy };

constexpr Made EAGER = Made::Eager;
constexpr Made LAZY = Made::Lazy;
constexpr Given TEMPLATE = Given::Template;
constexpr Given IN_SCENE = Given::InScene;
constexpr Answers SELF = Answers::Self;
constexpr Answers INTERFACES = Answers::Interfaces;
constexpr Answers INTERFACES_AND_SELF = Answers::InterfacesAndSelf;

/// One row that an installer must have made in a context: what it answers to, or the class of what it gives.
/// A row that says what its object is, what that object answers to or which value it gives is held to that too.
struct Row {
    // The key under which the test files a container's entries: the root's name, a scene's file
    // name, or a scene's file name followed by the path of the object that holds the context.
    std::string_view context;
    // A name without its namespace is enough, as IsNamed compares whole parts counted from the
    // end.
    std::string_view bound;
    // Compared exactly, even when it is empty: a row without an id does not match an entry that
    // has one.
    std::string_view id = {};
    // It is enough that this consumer is among those the entry is kept for; there may be more.
    std::string_view onlyFor = {}; ///< A consumer that the row is kept for.
    // When false and onlyFor is empty too, the row makes no claim about consumers, and an entry
    // kept for just one of them still matches.
    bool forEveryone = false;      ///< Kept for no consumer in particular.
    // This and the next three that say more than Any or an empty text are compared by
    // BoundOtherwise, which the test calls for the map only. On a row of another context they
    // would have no effect.
    Given given = Given::Any;
    Answers answers = Answers::Any;
    // The number as text: "30" matches an entry whose value is the int 30. Empty means that no
    // value is checked.
    std::string_view value = {}; ///< Of an int.
    Made made = Made::Any;
};

// The root's context is not named after a scene, as it is shared by whichever scene is loaded.
constexpr std::string_view ROOT = "root";
// The scene names serve twice, as the argument for loading the scene and as the key of its
// context, so both uses have to keep the same spelling.
constexpr std::string_view MAP = "Map.scene";
constexpr std::string_view COMBAT = "Combat.scene";
constexpr std::string_view COMBAT_PREVIEW = "CombatAnimationPreview.scene";
constexpr std::string_view VIVUR = "CombinerAR.scene";
// A context inside a scene, on the object at the path "Vivur". The test joins the scene's name and
// that path with a space.
constexpr std::string_view THE_VIVUR = "CombinerAR.scene Vivur";
/// Any context of the scenes above, for an archive that a feature binds where it is used.
constexpr std::string_view ANY = "any";

// clang-format off
const Row ROWS[] = {
    // The core installer.
    {ROOT, "TaskScheduler"}, {ROOT, "ScheduledTickableManager"}, {ROOT, "VXAuthenticationService"},
    {ROOT, "VXTinkrelService", {}, "Inventory"}, {ROOT, "VXAssetBundleService"}, {ROOT, "AssetBundleHistoryManager"},
    {ROOT, "AssetBundleDownloadProgress"}, {ROOT, "AssetBundleManager"}, {ROOT, "AssetAvailabilityUtility"},
    {ROOT, "FTUEAssetContext"}, {ROOT, "SerializableAssetContextConfiguration", {}, "FTUEAssetContext"},
    {ROOT, "AlwaysLoadedAssetContext"}, {ROOT, "SerializableAssetContextConfiguration", {}, "AlwaysLoadedAssetContext"},
    {ROOT, "AssetBundleDeliveryConfig"}, {ROOT, "PreloadableAssetBundleConfig"}, {ROOT, "LocalizationManager"},
    {ROOT, "LocalizationDataStore", {}, "LocalizationManager"}, {ROOT, "LocalPushNotificationManager"},
    {ROOT, "LocalPushNotificationDataStore", {}, {}, true}, {ROOT, "LocalPushNotificationArchive", {}, {}, true},
    {ROOT, "AndroidLocalPushNotificationHandler", {}, "LocalPushNotificationManager"}, {ROOT, "AgeGateManager"},
    {ROOT, "AssetBundleDataStore"}, {ROOT, "VXTimeService"}, {ROOT, "BuildNumber"}, {ROOT, "BuildInfo"},
    {ROOT, "ShaderCollectionManager"}, {ROOT, "EditorAssetSourceSetter"}, {ROOT, "AssetSource"}, {ROOT, "GameOptions"},
    {ROOT, "HapticManager"}, {ROOT, "FTUEManager"}, {ROOT, "PostFtueCombatCharacterManager"}, {ROOT, "ChatManager"},
    {ROOT, "ModelViewerStore"}, {ROOT, "SceneManager"}, {ROOT, "SceneTransitionController"}, {ROOT, "SceneStateManager"},
    {ROOT, "IGlobalSettingsService"}, {ROOT, "IGlobalMapSettings"}, {ROOT, "IGlobalInventorySettings"},
    {ROOT, "IGlobalSocialSettings"}, {ROOT, "IGlobalStringBundleSettings"}, {ROOT, "IGlobalPrivacyPolicySettings"},
    {ROOT, "IGlobalTermsOfUseSettings"}, {ROOT, "IGlobalClientVersionSettings"},
    {ROOT, "IGlobalClientFtueVersionsSettings"}, {ROOT, "IGlobalBeaconSettings"},
    {ROOT, "IGlobalConnectivityMonitorSettings"}, {ROOT, "GlobalGameFeatureGateSettings"},
    {ROOT, "PrivacyPolicyAndTOSManager"}, {ROOT, "SafetyReminderManager"}, {ROOT, "GameBootstrapper"},
    {ROOT, "VXMatchmakingService"}, {ROOT, "MatchmakingManager"}, {ROOT, "PrefabFactory"}, {ROOT, "EffectFactory"},
    {ROOT, "MainCameraProxy"}, {ROOT, "ShopManager"}, {ROOT, "CoroutineRunner"}, {ROOT, "ApplicationFocusManager"},
    {ROOT, "TavroBundledSpriteAtlasManager"},

    // The UI's installer.
    {ROOT, "UIManager"}, {ROOT, "HalvornSceneManager"}, {ROOT, "UIWindow"}, {ROOT, "UIPrefabPool"},
    {ROOT, "MenuSettings"}, {ROOT, "RewardsSequencer"}, {ROOT, "float", {}, "IUIManager"}, {ROOT, "RewardIconRepository"},
    {ROOT, "UIWindowProxy"}, {ROOT, "JITOptionsArchive"}, {ROOT, "FTUEModalManager"},
    {ROOT, "CharacterFactory", {}, "UIViewController"}, {ROOT, "CharacterGridView.Factory"},
    {ROOT, "TinkrelFactory", {}, "TinkrelRevealCartridge"}, {ROOT, "UIViewFactory"}, {ROOT, "UIProps.Factory"},
    {ROOT, "EmojiManager"}, {ROOT, "QueuedMessageManager"}, {ROOT, "MessagePriorities", {}, "QueuedMessageManager"},

    // The social installer.
    {ROOT, "VXSocialService"}, {ROOT, "GiftingManager"}, {ROOT, "VXGiftingService", {}, "GiftingManager"},
    {ROOT, "ISocialSettings"}, {ROOT, "SocialWebManager"}, {ROOT, "SocialWebViewRunner"},
    {ROOT, "SocialWebViewRunnerFactory", {}, "SocialWebManager"}, {ROOT, "ICrossGameSocialService"},
    {ROOT, "AddressBookService"}, {ROOT, "IClientSettingsService"},

    // The archives' installer.
    {ROOT, "CombatCharacterPrefabArchive"}, {ROOT, "MapCharacterPrefabArchive"}, {ROOT, "RaidPOICharacterPrefabArchive"},
    {ROOT, "UICharacterPrefabArchive"}, {ROOT, "RaidBackgroundCharacterPrefabArchive"}, {ROOT, "CharacterPortraitArchive"},
    {ROOT, "TinkrelPrefabArchive"}, {ROOT, "UITinkrelPrefabArchive"}, {ROOT, "MapTinkrelPrefabArchive"},
    {ROOT, "TinkrelPortraitArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "CombatCharacterPrefabArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "MapCharacterPrefabArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "RaidPOICharacterPrefabArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "UICharacterPrefabArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "RaidBackgroundCharacterPrefabArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "CharacterPortraitArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "TinkrelPrefabArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "UITinkrelPrefabArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "MapTinkrelPrefabArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "TinkrelPortraitArchive"},
    {ROOT, "SerializableAssetContextConfiguration", {}, "ProfilePictureAssetArchive"},
    {ROOT, "TinkrelSizedPortraitArchive<(Tavro.TinkrelPortraitType)1>"},
    {ROOT, "TinkrelSizedPortraitArchive<(Tavro.TinkrelPortraitType)0>"}, {ROOT, "ProfilePictureAssetArchive"},
    {ROOT, "GuildProfilePictureAssetArchive"}, {ROOT, "RaidEmoteAssetArchive"}, {ROOT, "LootBoxPrefabArchive"},
    {ROOT, "NarrativeStoryArchive"}, {ROOT, "CombatStatusEffectAssetArchive"}, {ROOT, "CombatEffectPrefabAssetArchive"},
    {ROOT, "CharacterModelSettings"}, {ROOT, "CombinerARSessionSpawnableAssetArchive"}, {ROOT, "RewardIconAssetArchive"},
    {ROOT, "TinkrelRelicPrefabAssetArchive"},
    {ROOT, "ModItemSlotRestrictionIconAssetArchive"}, {ROOT, "ModItemIconAssetArchive"},
    {ROOT, "CombatCardComposableImageAssetArchive"}, {ROOT, "XPIconArchive"}, {ROOT, "MenuTabIconAssetArchive"},
    {ROOT, "CombatCardComposableIconImageAssetArchive"}, {ROOT, "TinkrelRevealCartridgeAssetArchive"},
    {ROOT, "TinkrelRevealModelAssetArchive"}, {ROOT, "BotOrvanisNameArchive"}, {ROOT, "FTUEAssetArchive"},
    {ROOT, "JITModalBannerAssetsArchive"}, {ROOT, "SkyboxAssetArchive"}, {ROOT, "BountyBoardFrameAssetArchive"},
    {ROOT, "BountyBoardCharacterIconAssetArchive"}, {ROOT, "BountyBoardMissionIconAssetArchive"},
    {ROOT, "CurrencyIconAssetArchive"}, {ROOT, "CharacterUnlockRewardIconAssetArchive"},
    {ROOT, "BountyBoardSplashImageAssetArchive"}, {ROOT, "EnemyCharacterImageArchive"},
    {ROOT, "PairedRelicUnlockerPrefabArchive"}, {ROOT, "UnpairedRelicUnlockerPrefabArchive"},
    {ROOT, "RelicEncryptedCartridgePrefabArchive"}, {ROOT, "RelicEncryptedCartridgeRevealPrefabArchive"},
    {ROOT, "BeaconVisualsAssetArchive"},
    {ROOT, "CharacterPortraitAssetArchive"}, {ROOT, "UIPropsAssetArchive"}, {ROOT, "BundledSpriteAtlasArchive"},
    {ROOT, "UIViewControllerAssetArchive"}, {ROOT, "UIViewAssetArchive"},
    {ROOT, "TinkrelFactoryImpl<Tavro.TinkrelPrefabArchive>"}, {ROOT, "MapTinkrelFactoryImpl"},
    {ROOT, "LootBoxFactoryImpl"},
    {ROOT, "PairedRelicUnlockerFactoryImpl"}, {ROOT, "UnpairedRelicUnlockerFactoryImpl"},
    {ROOT, "RelicEncryptedCartridgePairedFactoryImpl"}, {ROOT, "RelicEncryptedCartridgeRevealFactoryImpl"},
    {ROOT, "RelicPrefabAssetArchive"}, {ROOT, "RaidHatAssetArchive"}, {ROOT, "RegionDecoratorVisualsAssetArchive"},
    {ROOT, "MapPatrolCharacterObjectFactoryImpl"},

    // The archives that the Parts list, wherever a feature binds them.
    {ANY, "BoostCoreFrameAssetArchive"}, {ANY, "CombatStatIconAssetArchive"},
    {ANY, "CombatStatusEffectIconAssetArchive"}, {ANY, "TinkrelAffinityIconArchive"}, {ANY, "TinkrelClassIconArchive"},
    {ANY, "TinkrelMetalIconArchive"}, {ANY, "TinkrelZodiacIconArchive"}, {ANY, "OffscreenIndicatorIconAssetArchive"},
    {ANY, "ResourceDrawerIconAssetArchive"}, {ANY, "BoostCoreClassIconAssetArchive"},
    {ANY, "BoostCoreSlotIconAssetArchive"}, {ANY, "BotUpgradePointIconArchive"}, {ANY, "InventoryItemIconAssetArchive"},
    {ANY, "RankIconAssetArchive"}, {ANY, "UIIconAssetArchive"}, {ANY, "RelicIconAssetArchive"},
    {ANY, "RelicPairedIconAssetArchive"}, {ANY, "RelicUnlockerIconAssetArchive"}, {ANY, "CombatInfoToastAssetArchive"},
    {ANY, "CombinerEnemyAssetArchive"}, {ANY, "CombinerProjectileAssetArchive"}, {ANY, "CombinerProjectilePropAssetArchive"},
    {ANY, "CombinerStationAssetArchive"}, {ANY, "VivurAmmoPickupAssetArchive"},
    {ANY, "CharacterClassIconArchive"}, {ANY, "RegionClassIconAssetArchive"}, {ANY, "CharacterModItemIconAssetArchive"},
    {ANY, "CharacterModItemInnerIconAssetArchive"}, {ANY, "PrivateLobbyCodeIconAssetArchive"},
    {ANY, "CharacterLargePortraitIconAssetArchive"}, {ANY, "XpAcceleratorIconArchive"},

    // The combat's installer.
    {ROOT, "CombatSessionManager"}, {ROOT, "CombatManager"}, {ROOT, "CombatPosition"}, {ROOT, "VXRaidService"},
    {ROOT, "RaidManager"}, {ROOT, "VXCombatService", {}, "CombatManager"}, {ROOT, "CombatContext"},

    // The vivur fight's installers.
    {ROOT, "VXCombinerCombatService", {}, "CombinerInteractionManager"}, {ROOT, "CombinerSessionManager"},
    {ROOT, "ILatencyCalculator"}, {ROOT, "CombinerCombatSessionFactory"}, {ROOT, "CombinerAnalyticsFactory"},
    {ROOT, "VivurCombatSessionPlayerFactory"}, {ROOT, "CombinerCombatWeakpointFactory"},
    {VIVUR, "OffscreenObjectManager"}, {VIVUR, "OffscreenIndicatorIconAssetArchive"},
    {VIVUR, "CombatStatIconAssetArchive"}, {VIVUR, "Transform", "GlobalEffectParent"}, {VIVUR, "EffectFactory"},
    {VIVUR, "PrefabFactory"}, {VIVUR, "basic_string", "VivurInjectID.AssetBundleName"},
    {VIVUR, "basic_string", "VivurInjectID.GollomarBundleName"}, {VIVUR, "basic_string", "VivurInjectID.PrefabsBundleName"},
    {VIVUR, "CombinerP2PService", {}, "CombinerInteractionManager"}, {VIVUR, "VivurCombatActionHandler"},
    {VIVUR, "CombinerCombatDamageHandler"}, {VIVUR, "CombinerInteractionManager"}, {VIVUR, "AirStrike"},
    {VIVUR, "PeaShooterController"}, {VIVUR, "GroundPlaneManager"}, {VIVUR, "PlayerBoundsManager"},
    {VIVUR, "ReticleManager"}, {VIVUR, "UIWindow"}, {VIVUR, "CombinerMainGameView"},
    {VIVUR, "VivurAmmoPickupObjectManager"}, {VIVUR, "CombinerProjectileObjectManager"},
    {VIVUR, "CombinerEnemyObjectManager"}, {VIVUR, "StationObjectManager"}, {VIVUR, "CombinerSceneCamera"},
    {VIVUR, "CombinerGameStateManager"}, {VIVUR, "InitializeCombinerGameState", {}, "CombinerGameStateManager"},
    {VIVUR, "ARSetupCombinerGameState", {}, "CombinerGameStateManager"},
    {VIVUR, "HostCombatSetupCombinerGameState", {}, "CombinerGameStateManager"},
    {VIVUR, "InCombatCombinerGameState", {}, "CombinerGameStateManager"},
    {VIVUR, "WinCombinerGameState", {}, "CombinerGameStateManager"},
    {VIVUR, "LoseCombinerGameState", {}, "CombinerGameStateManager"},
    {VIVUR, "LeaveCombinerGameState", {}, "CombinerGameStateManager"},
    {VIVUR, "VivurAmmoPickupAssetArchive"}, {VIVUR, "CombinerProjectileAssetArchive"},
    {VIVUR, "CombinerProjectilePropAssetArchive"}, {VIVUR, "CombinerEnemyAssetArchive"},
    {VIVUR, "CombinerStationAssetArchive"},
    {VIVUR, "SerializableAssetContextConfiguration", {}, "VivurAmmoPickupAssetArchive"},
    {VIVUR, "SerializableAssetContextConfiguration", {}, "CombinerProjectileAssetArchive"},
    {VIVUR, "SerializableAssetContextConfiguration", {}, "CombinerProjectilePropAssetArchive"},
    {VIVUR, "SerializableAssetContextConfiguration", {}, "CombinerEnemyAssetArchive"},
    {VIVUR, "SerializableAssetContextConfiguration", {}, "CombinerStationAssetArchive"},
    {VIVUR, "CombinerInputManager"}, {VIVUR, "ChromaColorManager"}, {VIVUR, "CombinerARCameraController"},
    {VIVUR, "ARGroundPlaneInput"}, {VIVUR, "PlayerAttackManager"}, {VIVUR, "PlayerAimController"},
    {THE_VIVUR, "Vazuvave"},

    // The narrative's installer.
    {ROOT, "NarrativePollRunner", {}, "NarrativeManager"}, {ROOT, "NarrativeInkLoader"}, {ROOT, "NarrativeStoryManager"},
    {ROOT, "VXNarrativeService", {}, "NarrativeManager"}, {ROOT, "VXNarrativeService", {}, "NarrativeStoryManager"},
    {ROOT, "VXNarrativeService", {}, "NarrativePollRunner"}, {ROOT, "NarrativeManager"}, {ROOT, "NarrativeSettings"},
    {ROOT, "NarrativeStoryHistoryDataStore"}, {ROOT, "NarrativeStoryHistoryManager"}, {ROOT, "ContactDataFactory"},
    {ROOT, "NarrativeStoryDispatcher.Pool", {}, "NarrativeStoryManager"}, {ROOT, "INarrativeStoryCommandManager"},
    {ROOT, "NarrativeCommandHandler"}, {ROOT, "NarrativeStoryMessageComposer"},

    // The map's installers, in the order that the map's scene binds them.
    {MAP, "MapSettings", {}, {}, true}, {MAP, "MapCharacter", {}, {}, true, TEMPLATE},
    {MAP, "MapParentObjects", {}, "IFTUEMapTutorial", false, IN_SCENE},
    {MAP, "Transform", "MapTileParent", {}, true, IN_SCENE},
    {MAP, "Transform", "LocalStoryNPCParent", {}, true, IN_SCENE},
    {MAP, "MapRegionDetailsManager", {}, {}, true, IN_SCENE, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "int", "MapViewID", {}, true}, {MAP, "LatLng", {}, "MapManager"},
    {MAP, "MapManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapEntityManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "VoronoiMeshProvider", {}, {}, true, {}, SELF, {}, LAZY},
    {MAP, "VoronoiTileManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "PingMeshProvider", {}, {}, true, {}, SELF, {}, EAGER},
    {MAP, "RegionStateManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapRegionPOIManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapRegionFortificationManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapRegionRewardsManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapRegionRaidManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapRegionCharacterManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapRegionGeodesManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "BeaconMapObjectManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "IMapRegionCartridgesManager", {}, {}, true, {}, INTERFACES, {}, EAGER},
    {MAP, "MapRegionSocialActivityManager", {}, {}, true, {}, INTERFACES, {}, EAGER},
    {MAP, "IMapViewStateController", {}, {}, true, {}, INTERFACES, {}, EAGER},
    {MAP, "DebugMapCharacterManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, LAZY},
    {MAP, "DebugMapTinkrelManager", {}, {}, true, {}, SELF, {}, LAZY},
    {MAP, "MapRegionThreatManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapRegionThreatCombatVictoryFeedbackManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapPingManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapPingableManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "VXMapRegionService", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    // Each pool: its parent, its template, its initial size, then the pool.
    {MAP, "Transform", "VoronoiMeshParent", {}, true, IN_SCENE},
    {MAP, "VoronoiTile", {}, "VoronoiTilePool", false, TEMPLATE},
    {MAP, "int", "PoolInitialSize", "VoronoiTilePool", false, {}, {}, "30"},
    {MAP, "VoronoiTilePool", {}, {}, true},
    {MAP, "MapRegionPOI", {}, "MapRegionPOIPool<Tavro.MapRegionPOI>", false, TEMPLATE},
    {MAP, "Transform", {}, "MapRegionPOIPool<Tavro.MapRegionPOI>", false, IN_SCENE},
    {MAP, "int", "PoolInitialSize", "MapRegionPOIPool<Tavro.MapRegionPOI>", false, {}, {}, "30"},
    {MAP, "MapRegionPOIPool<Tavro.MapRegionPOI>", {}, {}, true},
    // The effects archive holds templates of the map's own bundle.
    {MAP, "RegionPOIEffectAssetArchive"}, {MAP, "POIEffectFactoryImpl"},
    {MAP, "MapRegionRaidPOI", {}, "MapRegionPOIPool<Tavro.MapRegionRaidPOI>", false, TEMPLATE},
    {MAP, "Transform", {}, "MapRegionPOIPool<Tavro.MapRegionRaidPOI>", false, IN_SCENE},
    {MAP, "int", "PoolInitialSize", "MapRegionPOIPool<Tavro.MapRegionRaidPOI>", false, {}, {}, "0"},
    {MAP, "MapRegionPOIPool<Tavro.MapRegionRaidPOI>", {}, {}, true},
    {MAP, "MapRegionGeode", {}, "MapRegionGeodeFactoryImpl", false, TEMPLATE},
    {MAP, "Transform", {}, "MapRegionGeodeFactoryImpl", false, IN_SCENE}, {MAP, "MapRegionGeodeFactory"},
    {MAP, "GeodeVisualsFactory"}, {MAP, "RelicVisualsFactory"},
    {MAP, "Transform", {}, "MapCharacterFactoryImpl", false, IN_SCENE}, {MAP, "MapCharacterFactory"},
    {MAP, "CharacterFactoryImpl<Tavro.MapCharacterPrefabArchive>"},
    {MAP, "Transform", {}, "MapPatrolCharacterObjectFactoryImpl", false, IN_SCENE},
    // The map's own patrol factory, over the root's.
    {MAP, "MapPatrolCharacterObjectFactoryImpl"},
    {MAP, "MapVivurManager", {}, {}, true, IN_SCENE, {}, {}, EAGER}, {MAP, "MapVivurCharacterDataFactory"},
    {MAP, "MapEnemyPatrolsManager", {}, {}, true, IN_SCENE, {}, {}, EAGER},
    {MAP, "MapEnemyPatrolDataFactory"}, {MAP, "CharacterFactory", {}, "MapRegionRaidPOI"},
    {MAP, "Transform", {}, "BeaconMapObjectFactoryImpl", false, IN_SCENE}, {MAP, "BeaconMapObjectFactory"},
    {MAP, "PlayerSpeedLimitManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapRegionDecoratorObject", {}, "MapRegionDecoratorObjectFactoryImpl", false, TEMPLATE},
    {MAP, "Transform", {}, "MapRegionDecoratorObjectFactoryImpl", false, IN_SCENE},
    {MAP, "MapRegionDecoratorObjectFactory"},
    {MAP, "MapRegionDecoratorObjectManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapRegionDecoratorVisualsFactory"},
    {MAP, "ITileBuilder"}, {MAP, "MapTile", {}, {}, true, TEMPLATE},
    {MAP, "MapTileManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "PrefabPool", {}, {}, true, {}, SELF, {}, LAZY},
    {MAP, "Camera", {}, {}, true, IN_SCENE}, {MAP, "Transform", "CameraTargetTransform", {}, true, IN_SCENE, SELF},
    {MAP, "Transform", "CameraRotationTargetTransform", {}, true, IN_SCENE, SELF},
    {MAP, "MapCameraController", {}, {}, true, IN_SCENE}, {MAP, "UIWindow", {}, {}, true, IN_SCENE},
    {MAP, "LocalStoryNPC", {}, {}, false, TEMPLATE},
    {MAP, "MapAvatarController", {}, {}, true, IN_SCENE, {}, {}, EAGER},
    {MAP, "MapPingRenderer", {}, {}, true, IN_SCENE, INTERFACES_AND_SELF},
    {MAP, "Transform", {}, "MapPingRenderer", false, IN_SCENE, SELF},
    {MAP, "BuddyBotManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "LocalStoryNPCManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapCameraInputHandler", {}, {}, true, IN_SCENE, INTERFACES_AND_SELF},
    {MAP, "MapInteractionManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "MapGeodeAcquisitionInteractionFlow", {}, {}, true, {}, SELF, {}, LAZY},
    {MAP, "RegionBadges", {}, {}, true, {}, SELF, {}, EAGER},
    {MAP, "PlayerAvatarPositionTracker", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "BuddyBot.Factory"}, {MAP, "BuddyBotTinkrel.Factory"}, {MAP, "TinkrelRevealCartridge.Factory"},
    {MAP, "TinkrelRevealModel.Factory"}, {MAP, "EffectPopupController", {}, {}, true, IN_SCENE},
    {MAP, "EffectPopupController_Map", {}, {}, true, IN_SCENE},
    {MAP, "RemoteRegionManager", {}, {}, true, {}, INTERFACES_AND_SELF, {}, EAGER},
    {MAP, "SceneObject", {}, "RemoteRegionFactory", false, TEMPLATE},
    {MAP, "Transform", {}, "RemoteRegionFactory", false, IN_SCENE}, {MAP, "RemoteRegionFactory", {}, {}, true},

    // The combat scene's and the combat preview's installers.
    {COMBAT, "CombatActionManager"}, {COMBAT, "CombatReactionAnimationHelper"}, {COMBAT, "CombatActionList"},
    {COMBAT, "CombatUI"}, {COMBAT, "CombatantsManager"}, {COMBAT, "CombatantSpawnManager"},
    {COMBAT, "CombatantTimelineBindings"}, {COMBAT, "CombatTimelineProcessor"}, {COMBAT, "StatusEffectView"},
    {COMBAT, "CombatStatIconAssetArchive"}, {COMBAT, "Combatant", {}, "Combatant.FactoryImpl"},
    {COMBAT, "Transform", {}, "Combatant.FactoryImpl"}, {COMBAT, "Combatant.Factory"}, {COMBAT, "CombatantTinkrel"},
    {COMBAT, "CharacterFactoryImpl<Tavro.CombatCharacterPrefabArchive>"}, {COMBAT, "StatusEffectView.Factory"},
    {COMBAT, "EffectPopupController"},
    {COMBAT_PREVIEW, "DebugCombatManager"}, {COMBAT_PREVIEW, "CombatActionManager"},
    {COMBAT_PREVIEW, "CombatReactionAnimationHelper"}, {COMBAT_PREVIEW, "CombatActionList"}, {COMBAT_PREVIEW, "CombatUI"},
    {COMBAT_PREVIEW, "CombatantsManager"}, {COMBAT_PREVIEW, "CombatantSpawnManager"},
    {COMBAT_PREVIEW, "CombatantTimelineBindings"}, {COMBAT_PREVIEW, "CombatTimelineProcessor"},
    {COMBAT_PREVIEW, "StatusEffectView"}, {COMBAT_PREVIEW, "Combatant", {}, "Combatant.FactoryImpl"},
    {COMBAT_PREVIEW, "Transform", {}, "Combatant.FactoryImpl"}, {COMBAT_PREVIEW, "Combatant.Factory"},
    {COMBAT_PREVIEW, "CombatantTinkrel"}, {COMBAT_PREVIEW, "CharacterFactoryImpl<Tavro.CombatCharacterPrefabArchive>"},
    {COMBAT_PREVIEW, "StatusEffectView.Factory"},
};
// clang-format on

/// The signals that the map's scene declares, in order, each with no options: the map world's, then the map
/// screen's.
// clang-format off
constexpr std::string_view MAP_SIGNALS[] = {
    "WorldOffsetDidUpdateSignal", "FortificationDidChangeSignal", "MapRegionWillUpdateSignal",
    "MapRegionDidUpdateSignal", "MapRegionDidRevealSignal", "MapRegionDidClaimSignal", "MapRegionStateDidChangeSignal",
    "DidCollectRegionRewardsSignal", "MapRegionRewardsAvailabilityDidChangeSignal",
    "MapRegionCartridgeAvailabilityDidChangeSignal", "MapRegionSocialActivityDidChangeSignal",
    "MapPOIInteractabilityDidChangeSignal", "MapRegionBlockedStatusDidChangeSignal", "MapCameraStateDidChangeSignal",
    "MapRegionThreatDidUpdateSignal", "CurrentRegionThreatDidUpdateSignal", "CurrentRegionPlayerThreatDidUpdateSignal",
    "MapRegionDetailsDidUpdateSignal", "MapViewDidUpdateSignal", "DidSelectPOISignal", "DidSelectRegionSignal",
    "DidSelectGeodeSignal", "DidSelectMapCharacterSignal", "DidSelectBuddyBotSignal", "MapViewStateDidChangeSignal",
    "PatrolStateDidChangeSignal", "VivurDidSpawnSignal", "VivurWillDespawnSignal", "VivurStateDidChangeSignal",
    "VivurInteractabilityDidChangeSignal", "VivurDidSelectSignal", "PatrolDidSelectSignal",
    "LocalStoryNpcDidSelectSignal", "RaidDidAddSignal", "RaidDidRemoveSignal", "RaidDidUpdateSignal",
    "PlayerAvatarDidEnterRegionSignal", "PlayerAvatarWillEnterRegionSignal", "PlayerAvatarDidExitRegionSignal",
    "PlayerSpeedLimitStatusDidChangeSignal", "TinkrelDidCollectSignal", "TinkrelCollectionIntroSequenceDidFinishSignal",
    "TinkrelCollectionDidFinishSignal", "TinkrelCollectionAnimationDidFinishSignal", "OpenMapLootBoxDidFinishSignal",
    "RemoteRegionViewDidToggleSignal",
    "DidShowMapRegionDetailsUISignal", "DidCloseMapRegionDetailsUISignal", "MapCameraTacticalStateDidChangeSignal",
    "MapCameraStateDidChangeSignal", "DidBuddyBotThreatenSignal", "TinkrelWillMingleSignal", "TinkrelWillAssembleSignal",
};
// clang-format on

/// What a context's bus declares, in order; a declaration with options says so.
std::vector<std::string> DeclaredSignals(Container& container)
{
    // Asks as the signal bus would, since declarations may be kept for that consumer, and only in
    // this container, so that signals declared in a parent context are not mixed in. The order of
    // the answers is kept, because the test compares it.
    std::vector<std::string> names;
    for (const SignalDeclaration& declaration :
         container.ResolveAll<SignalDeclaration>({.source = InjectSource::Local, .consumer = &TypeOf<SignalBus>()})) {
        names.emplace_back(declaration.SignalType->Name());
        // A plain name would hide the options. With the suffix, a signal declared with an option
        // no longer equals its plain name in the expected list and fails the comparison.
        if (declaration.Options != SignalOptions::None)
            names.back() += fmt::format(" with options {}", static_cast<int>(declaration.Options));
    }
    return names;
}

/// "Tavro.MapCharacter.Factory" is "MapCharacter.Factory", "Factory" and itself; a class template is also known
/// without its arguments.
bool IsNamed(std::string_view full, std::string_view name)
{
    // "Tavro.MapCharacter.Factory" ends with "Factory" and has a dot before it, so it matches;
    // "MapCharacterFactory" has an "r" there and does not. The index cannot run below zero: equal
    // texts are accepted first, so a candidate that reaches the second test and ends with the name
    // is longer by at least one character.
    const auto matches = [name](std::string_view candidate) {
        return candidate == name || (candidate.ends_with(name) && candidate[candidate.size() - name.size() - 1] == '.');
    };
    // The second try cuts the name at its first angle bracket, so "MapRegionPOIPool" alone finds
    // any instance of that class template, while a row that gives the arguments finds just that
    // instance. Without a bracket, find gives npos and the whole name is tried again, which
    // changes nothing.
    return matches(full) || matches(full.substr(0, full.find('<')));
}

/// What one contract of a context answers to, and what it gave.
struct Entry {
    // The full name of the type that is asked for. An object bound to several types has one entry
    // for each, and they share the same object number.
    std::string contract;
    // Empty when asking gave no object, as for a plain value.
    std::string made; ///< The class of the object.
    std::string id;
    // Full names of the types that the contract is kept for. An empty list means that anyone may
    // ask.
    std::vector<std::string> consumers;
    // The object's address as a number. The entries are examined after the engine has stopped, so
    // it may be compared but never followed. It is 0 where no object was given.
    uintptr_t object = 0;           ///< Tells apart the objects, for the contracts that give one object.
    // Without a value for an object that is neither a component nor a scene object, so there are
    // three cases and not two.
    std::optional<bool> isTemplate; ///< Of an object of a scene or a template.
    std::string value;              ///< Of an int.
    bool isEager = false;
};

// A component is as much a template as the scene object it sits on, so the question is passed on
// to that object. Anything else has no place in a scene and gives no answer, which later differs
// from both true and false.
std::optional<bool> IsTemplate(const Object& object)
{
    if (const auto* component = dynamic_cast<const Component*>(&object))
        return component->GetSceneObject().IsTemplate();
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object))
        return sceneObject->IsTemplate();
    return std::nullopt;
}

/// Several rows that answer to one interface, as the listeners of one signal, are told apart by their order: a row
/// gives the object that comes at its place among all that answer the same ask.
std::vector<Entry> EntriesOf(Container& container)
{
    std::vector<Entry> entries;
    // The entries keep the order of this list, and OutOfOrder reads their places as the order of
    // binding. Sorting or filtering here would break that check.
    const std::vector<Container::Contract> contracts = container.Contracts();
    for (auto contract = contracts.begin(); contract != contracts.end(); ++contract) {
        // The reference stays valid for the rest of this turn, since nothing more is added until
        // the next one. The eager flag comes from the contract itself, because asking for the
        // object below may be what makes a lazy one.
        Entry& entry = entries.emplace_back(Entry{
            .contract = contract->type->FullName(), .id = std::string(contract->id), .isEager = contract->isEager});
        for (const Type* consumer : contract->consumers)
            entry.consumers.push_back(consumer->FullName());
        // A contract kept for certain consumers is given only to them, so the question is put in
        // the name of the first. One that is open to everyone is asked for with no consumer. Only
        // this container is searched, so a binding of the parent is not taken for one of its own.
        const Query query{.id = contract->id,
                          .source = InjectSource::Local,
                          .consumer = contract->consumers.empty() ? nullptr : contract->consumers.front()};
        // Tells whether another contract would also answer this query: it has the same type and
        // id, and is open to everyone or kept for the one who asks. When nobody in particular
        // asks, contracts kept for consumers do not count.
        const auto answersTheSame = [&](const Container::Contract& row) {
            return row.type == contract->type && row.id == contract->id
                   && (row.consumers.empty()
                       || std::ranges::find(row.consumers, query.consumer) != row.consumers.end());
        };
        // Counts the earlier contracts that answer the same query. Of three bound to one
        // interface, the third has two before it and so takes the object at index 2. This relies
        // on ResolveAll giving its answers in the order of the contracts.
        const auto place = static_cast<size_t>(std::count_if(contracts.begin(), contract, answersTheSame));
        const std::vector<Supplied> supplied = container.ResolveAll(*contract->type, query);
        // With fewer answers than expected, or an answer without an object, the class stays empty
        // and the object stays 0. Such an entry can still be found by its contract.
        if (place < supplied.size() && supplied[place].object) {
            // The class of the object itself, not the type it was asked for by. An entry for an
            // interface therefore still tells which class stands behind it.
            entry.made = TypeOf(*supplied[place].object).FullName();
            entry.object = reinterpret_cast<uintptr_t>(supplied[place].object.Get());
            entry.isTemplate = IsTemplate(*supplied[place].object);
        } else if (place < supplied.size() && supplied[place].value.type() == typeid(int32_t)) {
            entry.value = std::to_string(std::any_cast<int32_t>(supplied[place].value));
        }
    }
    return entries;
}

/// `byMade` also takes an entry that gives an object of the row's class, whatever it answers to.
bool Matches(const Entry& entry, const Row& row, bool byMade = true)
{
    return (IsNamed(entry.contract, row.bound) || (byMade && !entry.made.empty() && IsNamed(entry.made, row.bound)))
           && entry.id == row.id && (!row.forEveryone || entry.consumers.empty())
           && (row.onlyFor.empty()
               || std::ranges::any_of(entry.consumers, [&](const std::string& c) { return IsNamed(c, row.onlyFor); }));
}

// One match is enough and matches are not counted, so a contract that is bound twice still passes.
bool Holds(const std::vector<Entry>& entries, const Row& row)
{
    return std::ranges::any_of(entries, [&](const Entry& entry) { return Matches(entry, row); });
}

/// A row is found by what it answers to, or else by what it gives.
std::vector<Entry>::const_iterator Find(const std::vector<Entry>& entries, const Row& row)
{
    // The first pass looks through the whole list by contract before the second accepts a match by
    // class. In a single pass, an earlier interface entry that gives the same class would be taken
    // instead of the one that answers by its own name, and its place and flags would be compared
    // with the row. The result points into the caller's list and is its end when nothing matches.
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return Matches(entry, row, false); });
    return found != entries.end()
               ? found
               : std::ranges::find_if(entries, [&](const Entry& entry) { return Matches(entry, row); });
}

// Gives, for example, "Map.scene: int with the id 'PoolInitialSize' for VoronoiTilePool". Parts
// that the row leaves empty are left out, and what it says of the object, its answers or its value
// is added by the callers that report it.
std::string Describe(const Row& row)
{
    return fmt::format("{}: {}{}{}", row.context, row.bound,
                       row.id.empty() ? "" : fmt::format(" with the id '{}'", row.id),
                       row.onlyFor.empty() ? "" : fmt::format(" for {}", row.onlyFor));
}

/// The rows of a context that its installers bound before a row listed above them.
std::vector<std::string> OutOfOrder(const std::vector<Entry>& entries, std::string_view context)
{
    // Walks the table from top to bottom and looks at the place where each row was found among the
    // entries. The places may not go down. Rows of other contexts are passed over, so they may
    // stand anywhere in the table.
    std::vector<std::string> lines;
    // The furthest place reached so far. For the places 4, 6, 5 and 7 only the third row is
    // reported, because the mark stays at 6 and 7 is beyond it.
    size_t latest = 0;
    for (const Row& row : ROWS) {
        if (row.context != context)
            continue;
        const auto found = Find(entries, row);
        if (found == entries.end())
            continue; // missing, which the rows' check tells
        const auto at = static_cast<size_t>(found - entries.begin());
        // An equal place is allowed, since two rows may find the same entry.
        if (at < latest)
            lines.push_back(Describe(row));
        // Taking the larger value keeps a row that comes too early from lowering the mark, which
        // would let later rows that are also too early go unreported.
        latest = std::max(latest, at);
    }
    return lines;
}

/// The rows of a context that are bound otherwise than they say: a template in place of an object of the scene or
/// the other way round, answering as more or less than they say, or giving another value.
std::vector<std::string> BoundOtherwise(const std::vector<Entry>& entries, std::string_view context)
{
    // One row may add several lines, as each claim is checked on its own and the checks go on
    // after a difference.
    std::vector<std::string> lines;
    for (const Row& row : ROWS) {
        // A row of another context and a row that was not found both end up as the end of the list
        // and are skipped. The missing ones are reported by the presence check.
        const auto found = row.context == context ? Find(entries, row) : entries.end();
        if (found == entries.end())
            continue;
        const Entry& entry = *found;
        // The entry's side may have no value, and then it differs from both true and false. A row
        // that expects a template or an object of the scene is therefore also reported when it
        // gives neither, and the text tells the three cases apart.
        if (row.given != Given::Any && entry.isTemplate != (row.given == Given::Template))
            lines.push_back(fmt::format("{} gives {}", Describe(row),
                                        !entry.isTemplate   ? "no object of a scene"
                                        : *entry.isTemplate ? "the template itself"
                                                            : "an object of the scene"));
        // What an object answers to is spread over several entries, so it is gathered from all
        // those with the same object. If a manager is bound to itself and to two interfaces, three
        // entries share its number: the one whose contract equals its class sets isSelf, and the
        // other two set isInterface.
        bool isSelf = false;
        bool isInterface = false;
        for (const Entry& other : entries) {
            // Entries without an object all carry 0. Leaving them out keeps values and failed asks
            // from being taken for one shared object.
            if (other.object != 0 && other.object == entry.object) {
                isSelf = isSelf || other.contract == entry.made;
                // Whatever contract differs from the object's own class counts as an interface
                // here, a base class included.
                isInterface = isInterface || other.contract != entry.made;
            }
        }
        // The claim must fit exactly. A row that says SELF fails when the object also answers to
        // an interface, and one that says INTERFACES fails when it also answers to its own class.
        // An entry without an object has neither mark, so a row with any claim but Any is
        // reported.
        const bool answersAsSaid = row.answers == Answers::Any
                                   || (row.answers == Answers::Self && isSelf && !isInterface)
                                   || (row.answers == Answers::Interfaces && !isSelf && isInterface)
                                   || (row.answers == Answers::InterfacesAndSelf && isSelf && isInterface);
        if (!answersAsSaid)
            lines.push_back(fmt::format("{} answers as {}{}{}", Describe(row), isSelf ? "itself" : "",
                                        isSelf && isInterface ? " and " : "", isInterface ? "its interfaces" : ""));
        // The expected side is true for Eager and false for Lazy, so one comparison with the
        // entry's flag covers both.
        if (row.made != Made::Any && (row.made == Made::Eager) != entry.isEager)
            lines.push_back(fmt::format("{} is made {}", Describe(row), entry.isEager ? "eagerly" : "at first use"));
        // Both sides are text, so the size of a pool is compared as "30" and not as a number. If
        // the entry gave no int, the line shows empty quotes.
        if (!row.value.empty() && entry.value != row.value)
            lines.push_back(fmt::format("{} gives '{}'", Describe(row), entry.value));
    }
    return lines;
}

// First gathers everything while the engine runs, then stops it and compares. The checks at the
// end only expect and do not assert, so a missing row does not hide one that is out of order or
// bound otherwise.
TEST_F(InstallerRowsThreads, EveryRowAndArchiveIsBoundInItsContext)
{
    // One world serves all four scenes. It is made once and attached again to the runtime of each
    // restart.
    World world(GetRuntime(), Folder());
    // The transparent comparison lets the later lookup use a row's string_view directly. Indexing
    // has no such form and needs a string, hence the conversions below.
    std::map<std::string, std::vector<Entry>, std::less<>> contexts;
    std::vector<std::string> mapSignals;
    // The order matters for the root: its entries are replaced at each scene in which it is found,
    // so the root's rows are held to the root of the last scene loaded. The map's entries and
    // signals come from the first.
    for (const std::string_view scene : {MAP, COMBAT, COMBAT_PREVIEW, VIVUR}) {
        // A fresh engine for each scene, so that objects and contexts of the scene before are not
        // found again. The runtime is a new one after this, which is why the world is attached
        // next.
        RestartEngine();
        world.Attach(GetRuntime());
        // The list is not read. It holds its references to the bundles until the end of this turn,
        // through the loading of the scene and the reading of its containers.
        const std::vector<Ref<BundleArchive>> bundles = Authored::OpenAllBundles();
        Scenes::EnsureRoot();
        Scenes::Load(scene);
        // The containers are read only after these frames, not straight after the load.
        RunFrames(2);
        for (const Ref<Di::Context>& context : Scenes::FindComponents<Di::Context>(true)) {
            const Ref<Container> container = context->GetContainer();
            // A context may have no container, and then there is nothing to list.
            if (!container)
                continue;
            // The root is known by being the same container as the global one, whatever object
            // holds it. A context of exactly the scene class takes the scene's name. Any other,
            // such as one on the object "Vivur", is told apart by the scene's name and its path,
            // which gives "CombinerAR.scene Vivur".
            std::string name = container == Di::Contexts::Root() ? std::string(ROOT)
                               : &TypeOf(*context) == &TypeOf<Di::SceneContext>()
                                   ? std::string(scene)
                                   : fmt::format("{} {}", scene, context->GetSceneObject().Path());
            // The other scenes may declare signals of their own, so only the context with the
            // map's name is asked.
            if (name == MAP)
                mapSignals = DeclaredSignals(*container);
            std::vector<Entry> entries = EntriesOf(*container);
            // Copied before the move on the next line, which leaves the list without its content.
            // The shared key collects the entries of every context visited, the root's included,
            // and keeps them from scene to scene, while a context's own key holds just its latest
            // list.
            std::ranges::copy(entries, std::back_inserter(contexts[std::string(ANY)]));
            contexts[name] = std::move(entries);
        }
    }
    // Can come before the comparisons because the entries and signal names hold text and numbers
    // of their own and refer to nothing in the engine.
    StopEngine();

    // A row is missing when its context was never met or when nothing in that context matches. The
    // first condition is tested first, as the second reads the entries found. A misspelt context
    // in the table therefore shows up as a missing row and is not passed over.
    const auto missing = [&](std::span<const Row> rows) {
        std::vector<std::string> lines;
        for (const Row& row : rows) {
            const auto context = contexts.find(row.context);
            if (context == contexts.end() || !Holds(context->second, row))
                lines.push_back(Describe(row) + (row.forEveryone ? " for everyone" : ""));
        }
        return lines;
    };
    EXPECT_THAT(missing(ROWS), testing::IsEmpty());
    // The map's eager objects are made in the order bound, so its rows keep their order.
    EXPECT_THAT(OutOfOrder(contexts[std::string(MAP)], MAP), testing::IsEmpty());
    // Rows that were not found are skipped here, so this list being empty means something only
    // together with the presence check above.
    EXPECT_THAT(BoundOtherwise(contexts[std::string(MAP)], MAP), testing::IsEmpty());
    // The names must agree in number and order, so an extra signal fails as well as a missing one.
    // MapCameraStateDidChangeSignal stands twice in the expected list and has to be declared
    // twice. If the map's context was never met, the list is empty and the check fails.
    EXPECT_THAT(mapSignals, testing::ElementsAreArray(MAP_SIGNALS));
}

} // namespace
} // namespace Sandbox
