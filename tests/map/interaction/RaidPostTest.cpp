/*
 * Follows a tap on a region's post through the screens it opens: the pre-raid screen, the raid
 * pass and lobby, and the region's details with their loot box. The base fixture signs in to the
 * sandbox's server, binds the map's real managers and loads the regions before a test body starts.
 * Two derived fixtures add what the lobby and the collecting of rewards need, on a container that
 * is already running. Tests act by firing signals or calling the screens' own handlers, then let
 * time pass so that replies and fades can finish. Client and server have separate clocks, which
 * are set to the same time wherever raid timing matters.
 */
#include "account/api/progression/XpAcceleratorBoost.h"
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/availability/AssetAvailabilityUtility.h"
#include "combat/api/CombatSignals.h"
#include "core/api/location/ILocationProvider.h"
#include "core/api/plugin/PluginSingleton.h"
#include "core/api/rpc/ServerTime.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "core/device/HapticManager.h"
#include "core/rendering/LightingManager.h"
#include "core/scheduling/CoroutineRunner.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/geodes/GeodeInteraction.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/relics/ClientRelicSpawnTemplates.h"
#include "inventory/rewards/RewardsSequencer.h"
#include "inventory/screens/InventoryItemModalViewController.h"
#include "inventory/screens/ResourceDrawerViewController.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/interaction/MapInteractionManager.h"
#include "map/objects/MapEntityManager.h"
#include "map/regions/details/MapRegionDetailsViewController.h"
#include "map/regions/geodes/MapGeodeAcquisitionInteractionFlow.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "map/regions/info/FortificationHealthGameMasterTemplates.h"
#include "map/regions/info/MapRegionRewardsManager.h"
#include "map/regions/poi/MapRegionPOIManager.h"
#include "map/regions/raids/MapRegionRaidManager.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/scene/MapInstaller.h"
#include "map/settings/GlobalMapSettings.h"
#include "map/space/MapManager.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/streaks/IStreaksManager.h"
#include "protocol/map/MapObjectRpc.h"
#include "protocol/mission/MissionRpc.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "raid/preraid/MapPreRaidViewController.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/core/ServedSettings.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/raid/Raids.h"
#include "signals/AssetSignals.h"
#include "signals/CharacterSignals.h"
#include "signals/DebugSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SettingsSignals.h"
#include "signals/TemplateSignals.h"
#include "store/api/ShopSignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/map/regions/InertGeodes.h"
#include "tests/raid/RaidTest.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/MockStreaksManager.h"
#include "tests/support/ProfilePictures.h"
#include "tests/support/TestAuthenticationService.h"
#include "tests/ui/StageTest.h"
#include "widgets/lootbox/LootBox.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/raid/RaidCharacterScrollView.h"
#include "widgets/xp/BuddyCharacterDataUtility.h"
#include "widgets/xp/PlayerDataUtility.h"

#include <fmt/format.h>

namespace Tavro {
namespace {

using Character = Protos::Common::Character;

// One point serves as the phone's position, the map's default location and the view's centre, so
// the region the server finds there is the one the map loads.
const LatLng HOME{Sandbox::DeviceLocation::Home().Latitude, Sandbox::DeviceLocation::Home().Longitude};

/// Every region's post, plain: the raid's own post is a look that the tap does not need.
constexpr std::string_view POST = R"({
    "MapRegionPOI": {"m_regionStateChanger": "."}, "BoxCollider": {"isTrigger": true},
    "SceneNodeActiveStateChanger": {"m_states": [{"m_name": "Covered"}, {"m_name": "Claimed"}, {"m_name": "ClaimedInRange"}]}})";

// A phone that has a fix from the start, so nothing has to wait for a location; its timestamp is
// the default value.
struct Phone final : ILocationProvider {
    std::optional<LatLng> Location() const override { return HOME; }
    DateTime LocationTimestamp() const override { return {}; }
};

/// The map of the phone's home with its regions, the player's robots and bag, the raids and the game's window,
/// against the sandbox's server: the home region is claimed, and its raid is open.
class RaidPostTest : public WithStage<Sandbox::SandboxTest> {
protected:
    // The container is started twice. The first start brings up the RPC manager, which signing in
    // needs; the second comes after the map, raid and bag services are bound and their signals
    // declared. Derived fixtures run their constructors after all of this, with the regions
    // already loaded.
    RaidPostTest()
    {
        // With beacons off the server marks the home region visited, and the client claims it at once; raids open
        // from the first level.
        {
            // The settings are changed before signing in, so the account meets them from its first
            // call, and the inner scope lets go of the handle before the server is used again.
            auto settings = GetServer().State<Sandbox::ServedSettings>();
            settings->values.GlobalFeatureGateSettings.Mutable().EnableBeacons = false;
            settings->values.PlayerGameFeatureGateSettings.Mutable().RaidMinLevel = 1;
        }
        Container& container = GetContainer();
        InstallRPCManager(container);
        StartContainer();
        RunFrames();
        m_accountID = SignIn();
        // The account exists on the server from the sign-in on, so its robots can be stocked no
        // earlier than here.
        Sandbox::Account& account = *GetServer().GetAccount(m_accountID);
        Sandbox::StockRobots(GetServer(), account);
        Sandbox::Raids::Stock(GetServer());
        // The client takes over the server's clock, so that a raid's times mean the same on both
        // sides.
        ServerTime::SetUTCNow(GetServer().Now());
        container.BindInstance<IGameStateManager>(m_states);
        container.BindInstance<IPlayerManager>(m_player);
        container.BindInstance<ILocationProvider>(Ref(&m_phone));
        InstallRaidServices(container);
        InstallRobotsAndBag(container);
        BindTheMap(container);
        // The geodes' manager, with geodes that load no model.
        container.BindInstance<MapRegionGeodeFactory>(Ref(&m_geodes));
        // This manager is bound after the factory above, which hands it the inert geodes.
        container.Bind<MapRegionGeodesManager>().WithInterfaces().AsOwnClass().Eager();
        container.Bind<GeodeContext>().WithInterfaces();
        container.Bind<ClientRelicSpawnTemplates>().WithInterfaces();
        container.Bind<MapGeodeAcquisitionInteractionFlow>();
        container.Bind<MapInteractionManager>().WithInterfaces().Eager();
        // What the pre-raid screen reaches: a won raid's rewards, and the raid pass.
        container.BindInstance(CreateComponent<CoroutineRunner>());
        container.Bind<RewardsSequencer>().WithInterfaces();
        container.BindInstance<IStreaksManager>(m_streaks);

        // The stage's bus was made before these installers declared their signals, and hears of them here; the rest
        // are the game's root's.
        for (const SignalDeclaration& declaration :
             container.ResolveAll<SignalDeclaration>({.source = InjectSource::Local, .consumer = &TypeOf<SignalBus>()}))
            Bus().AddSignalDeclaration(declaration);
        DeclareOnTheBus<LoginDidSucceedSignal, PlayerProgressionDidUpdateSignal, PlayerProgressionDidUpdateSignalV2,
                        PlayerDidLevelUpSignal, GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>,
                        GameMasterTemplateDidUpdateSignal<ICharacterLoadoutGameMasterTemplates>,
                        ShopBalancesDidUpdateSignal, QuoriteRecordDidUpdateSignal, TinkrelRecordDidUpdateSignal,
                        InboxDidUpdateSignal, PlayerAvatarDidEnterRegionSignal, PlayerMapPatrolInfoDidUpdateSignal,
                        ReactiveMapSettingDidToggleSignal, GlobalFeatureGateSettingsDidUpdateSignal,
                        FeatureUnlocksDidUpdateSignal, AssetBundleDidDownloadSignal,
                        BeaconsOccupiedRegionDidUpdateSignal, MissionDidTurnInSignal>();
        // The status is set before the second start, so that services which look at it while
        // starting find a signed-in player.
        m_auth->status = AuthStatus::Authorized;
        StartContainer();
        RunFrames();
        // The client's gates, as the served settings above would set them.
        Resolve<GlobalGameFeatureGateSettings>()->SetFeatureDisabled(FeatureGate::Beacons, true);
        // Level 1 matches the RaidMinLevel served above; with different values the client could
        // hide a raid that the server has opened.
        Resolve<GlobalGameFeatureGateSettings>()->SetFeatureLevelGate(FeatureGate::Raids, 1);
        // The raid's enemies stand in a bundle that the stage holds.
        for (const Character enemy : {Character::CHARACTER_NOCTURI_SOLDIER, Character::CHARACTER_NOCTURI_HACKER,
                                      Character::CHARACTER_NOCTURI_TACTICIAN})
            Resolve<AssetGameMasterTemplates>()->SetCharacterAssetData({.Character = enemy, .AssetBundleName = BUNDLE});
        // The result is dropped: the call is there to have the manager in place before the first
        // map view is announced.
        Resolve<MapManager>();
        // The state has to be Map before the regions are loaded, as it would be for a player
        // looking at the map.
        m_states.state = GameState::Map;
        WaitForTheRegions();
    }

    void TearDown() override
    {
        RunSeconds(3); // Tiles of the view are under way; a fetch cut off at the end would be an error line.
        WithStage::TearDown();
    }

    // The fold declares the signals one after another, from left to right. It works on the running
    // bus, so derived fixtures and single tests can add their own after the container has started.
    template <class... Signals>
    static void DeclareOnTheBus()
    {
        (Bus().AddSignalDeclaration<Signals>(), ...);
    }

    // The id comes from the server's own lookup, so a test asks for the region by the same id that
    // the server sends.
    static std::string HomeRegion() { return Sandbox::MapObjects::RegionAt(HOME.Latitude, HOME.Longitude).Id; }

    // Loads the regions by announcing a view over the home point. Frames let queued work start and
    // the half seconds leave time for the server's replies, once before the view is announced and
    // once after.
    void WaitForTheRegions()
    {
        const Ref<MapEntityManager> store = Resolve<MapEntityManager>();
        RunFrames(1);
        RunSeconds(0.5);
        // The signal carries the store's own view id, which marks the view as the one this store
        // follows.
        Bus().Fire(MapViewDidUpdateSignal{store->ViewID,
                                          Veltrix::Platform::Maps::ViewPoint({HOME.Latitude, HOME.Longitude}, 500, 0)});
        RunFrames(1);
        RunSeconds(0.5);
        // The posts' manager is ticked by hand, so the posts need not wait for its schedule.
        Resolve<MapRegionPOIManager>()->ScheduledTick();
    }

    /// The claim's reply carries the region with its raid, and the raid's post follows.
    bool WaitForTheHomeRaid(MapRaidData& raid)
    {
        // Each poll ticks the posts' manager and then asks for both the raid and its post. The
        // raid is written to the out parameter before the post is looked up, so raid can be filled
        // although the wait fails; use it only after a true result.
        const Ref<MapRegionPOIManager> posts = Resolve<MapRegionPOIManager>();
        return RunUntil([&] {
            posts->ScheduledTick();
            return Resolve<MapRegionRaidManager>()->TryGetRaidOnRegion(HomeRegion(), raid)
                   && posts->TryGetPOI(HomeRegion());
        });
    }

    // Sends the signal that selects a post, without a touch or a hit test, and then waits out the
    // fade so that the screen it opened can be looked at.
    void TapThePost(const std::string& region)
    {
        Bus().Fire(DidSelectPOISignal{region});
        RunSeconds(FADE_SECONDS);
    }

    // The enemies share one bundle name, so a single bundle covers the whole raid.
    static constexpr const char* BUNDLE = "characters/robots";

    std::string m_accountID;
    // The members from here to the geodes are bound into the container as existing objects: the
    // fixture owns them, and tests can change them after the start.
    TestGameStates m_states;
    // NiceMock keeps calls without an expectation quiet; the derived fixtures set the answers that
    // their screens read.
    testing::NiceMock<MockPlayerManager> m_player;
    testing::NiceMock<MockStreaksManager> m_streaks;
    Phone m_phone;
    InertGeodes m_geodes;
    // Created while the members are initialised, which works because the base class, and the
    // container with it, is constructed first.
    Ref<TestAuthenticationService> m_auth = GetContainer().Create<TestAuthenticationService>();
    Ref<SceneObject> m_map;

private:
    // Binds the map's services and then builds its scene from JSON through MapInstaller. The
    // installer resolves its fields by the names of the child objects, so MapRoot, Points and
    // RegionDetails have to match in both parts of the text.
    void BindTheMap(Container& container)
    {
        container.BindInstance(m_auth).WithInterfaces();
        container.Bind<AssetAvailabilityUtility>().WithInterfaces(); // Over the stage's asset templates.
        container.Bind<Veltrix::Quarnix::IQuarnixPlugin>().From([](Container&) { return GetPlugin(); });
        container.Bind<Veltrix::Platform::Maps::IMapViewManager>().From(
            [](Container&) -> auto& { return PluginSingleton::GetPlatformMapViewManager(); });
        container.Bind<PlayerAvatarInfo>().WithInterfaces();
        container.Bind<GlobalMapSettings>().WithInterfaces();
        container.Bind<ItemGameMasterTemplates>().WithInterfaces();
        container.Bind<FortificationHealthGameMasterTemplates>().WithInterfaces();
        // The post has to be registered before the map is parsed, since the map names it as its
        // prefab under @builtin/tests/Post.
        Content::AddFile("tests/Post.json", POST);
        // The text passes through fmt, so a doubled brace stands for one brace in the JSON and the
        // two single pairs take the latitude and longitude.
        m_map = InstantiateInstalled<MapInstaller>(Content::Parse<SceneObject>(fmt::format(
            R"({{"MapInstaller": {{"m_mapTileParentTransform": "MapRoot", "m_mapSettings": {{"$type": "MapSettings",
                  "m_defaultLocation": {{"Latitude": {}, "Longitude": {}}}, "m_mapAreaRadius": 500,
                  "m_gameAreaRadius": 2000, "m_gameAreaCacheRadius": 4000}},
                  "m_poiPrefab": "@builtin/tests/Post", "m_poiParentTransform": "Points",
                  "m_mapRegionDetailsManager": "RegionDetails"}},
                "children": {{"MapRoot": {{"scale": [6000, 6000, 6000]}}, "Points": {{}},
                              "RegionDetails": {{"MapRegionDetailsManager": {{}}}}}}}})",
            HOME.Latitude, HOME.Longitude)));
    }
};

TEST_F(RaidPostTest, TappingAClaimedRegionsPostOpensItsRaidsPreRaidScreen)
{
    // The region must already be claimed, because a covered region's post opens nothing and the
    // tap would then prove nothing about raids.
    RegionState state = RegionState::None;
    ASSERT_TRUE(Resolve<RegionStateManager>()->TryGetRegionState(HomeRegion(), state));
    ASSERT_EQ(state, RegionState::Claimed);
    MapRaidData raid;
    ASSERT_TRUE(WaitForTheHomeRaid(raid)) << "the home raid and its post";

    TapThePost(HomeRegion());
    // The screen is looked for below the window's root view, so a screen made but not presented
    // there would not count.
    const Ref<MapPreRaidViewController> screen =
        Window().RootView()->GetComponentInChildren<MapPreRaidViewController>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Scenes::FindComponent<MapRegionDetailsViewController>()) << "a raid's region opens no details";
    // Its raid is the home one, open to a team, with an enemy for each floor.
    RunSeconds(1);
    EXPECT_TRUE(Find(*screen, "Public")) << "the team's button";
    const Ref<RaidCharacterScrollView> enemies = screen->GetComponentInChildren<RaidCharacterScrollView>();
    ASSERT_TRUE(enemies);
    // The count is compared with the raid the client holds, not with a fixed number, so the test
    // stands when the stocked raids change.
    EXPECT_EQ(enemies->Items().size(), raid.RaidEnemies.size());
}

TEST_F(RaidPostTest, ThePreRaidScreenKeepsTheResourceDrawerAwayUntilItCloses)
{
    // The drawer hears these too; the map's scene declares the screens' two.
    DeclareOnTheBus<MapResourceRecordDidUpdateSignal, GameStateDidChangeSignal, DidShowMapRegionDetailsUISignal,
                    DidCloseMapRegionDetailsUISignal>();
    // The drawer gets a parent of its own under the root view, beside the screens and not inside
    // one, so closing a screen does not take it along.
    const Ref<SceneObject> hud = SceneObject::Create("Hud", Ref(&Window().RootView()->GetTransform()));
    const Ref<ResourceDrawerViewController> drawer =
        Instantiate(Content::Load<SceneObject>("inventory/ResourceDrawer"), Ref(&hud->GetTransform()))
            ->GetComponent<ResourceDrawerViewController>();
    RunFrames(2);
    // The signal goes straight to the drawer and not over the bus, so no other listener reacts to
    // these made-up amounts.
    const auto quorite = [&](int32_t amount) {
        drawer->OnSignalFired(QuoriteRecordDidUpdateSignal{
            QuoriteInventoryRecord(Corvane::SharedProtos::Common::QuoriteType::QUORITE_PURE, amount)});
    };
    // Two amounts are sent, 100 and then 120, so that the second is a change from one the drawer
    // already knows.
    quorite(100);
    RunFrames();
    quorite(120);
    RunSeconds(0.5);
    // The drawer has to be in sight here, or finding it hidden after the tap would show nothing.
    ASSERT_TRUE(drawer->IsShowing());

    MapRaidData raid;
    ASSERT_TRUE(WaitForTheHomeRaid(raid)) << "the home raid and its post";
    TapThePost(HomeRegion());
    const Ref<MapPreRaidViewController> screen =
        Window().RootView()->GetComponentInChildren<MapPreRaidViewController>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(drawer->IsShowing()) << "the pre-raid screen hides the drawer";
    quorite(150);
    RunSeconds(0.5);
    EXPECT_FALSE(drawer->IsShowing()) << "a change while it is open waits";

    // The region's own details, opened from the raid's screen and closed again, leave the raid's screen in charge.
    screen->OnStandardPOITapped();
    RunSeconds(FADE_SECONDS);
    const Ref<MapRegionDetailsViewController> standard =
        Window().RootView()->GetComponentInChildren<MapRegionDetailsViewController>();
    ASSERT_TRUE(standard);
    standard->Dismiss();
    RunSeconds(FADE_SECONDS);
    // Closing the inner screen could wrongly release the drawer, so a fresh change from 150 to 160
    // is sent to tempt it out.
    quorite(160);
    RunSeconds(0.5);
    EXPECT_FALSE(drawer->IsShowing()) << "still away while the pre-raid screen is open";

    screen->Dismiss();
    RunSeconds(FADE_SECONDS);
    // No amount is sent after the dismissal: the changes to 150 and 160, made while the drawer was
    // away, are what bring it back.
    EXPECT_TRUE(drawer->IsShowing()) << "the drawer comes back with what changed meanwhile";
    // The drawer goes away by itself in this time, so its next showing can be put down to the
    // change to 170.
    RunSeconds(5);
    ASSERT_FALSE(drawer->IsShowing());

    // A region's own details screen leaves it in sight.
    const Ref<MapRegionDetailsViewController> details = Window().Present<MapRegionDetailsViewController>(
        true, Unowned([](MapRegionDetailsViewController& shown) { shown.Prepare(HomeRegion()); }));
    RunSeconds(FADE_SECONDS);
    quorite(170);
    RunSeconds(0.5);
    EXPECT_TRUE(drawer->IsShowing());
}

TEST_F(RaidPostTest, ACoveredRegionsPostOpensNothing)
{
    // The last covered post found is kept; if there is none the string stays empty and the test
    // stops before tapping.
    std::string covered;
    Resolve<MapRegionPOIManager>()->ForEachSpawnedObject([&](MapRegionPOIBase& post) {
        if (post.CurrentState() == RegionState::Covered)
            covered = post.RegionID();
    });
    ASSERT_FALSE(covered.empty());
    TapThePost(covered);
    // Both screens are ruled out, since a claimed region's post leads to the first and the details
    // could open in its place.
    EXPECT_FALSE(Scenes::FindComponent<MapPreRaidViewController>());
    EXPECT_FALSE(Scenes::FindComponent<MapRegionDetailsViewController>());
}

TEST_F(RaidPostTest, AnEmptyCartridgeSlotOffersOnlyThePlayersCartridges)
{
    DeclareOnTheBus<ItemRecordDidUpdateSignal>(); // the picker follows the bag; the root declares it
    const Ref<MapRegionDetailsViewController> details = Window().Present<MapRegionDetailsViewController>(
        true, Unowned([](MapRegionDetailsViewController& screen) { screen.Prepare(HomeRegion()); }));
    // The screen is presented before its details have come, so the slot is tapped only once they
    // are there.
    ASSERT_TRUE(RunUntil([&] { return bool(details->RegionDetails()); })) << "the home region's details";
    RunSeconds(FADE_SECONDS);
    Tap(*details, "Cartridge");
    RunSeconds(FADE_SECONDS);
    const Ref<InventoryItemModalViewController> picker = Scenes::FindComponent<InventoryItemModalViewController>();
    ASSERT_TRUE(picker) << "the item picker";
    // The picker itself must open, so an empty list means that the bag's other items were filtered
    // out and not that the picker failed.
    EXPECT_TRUE(picker->Cells().empty()) << "the bag holds no cartridge, whatever else it holds";
}

/// The home raid's pre-raid screen with what its lobby needs: the player's robot, the lobby's portraits and the
/// fights' templates.
class PreRaidLobby : public RaidPostTest {
protected:
    // Runs after the base constructor, on a started container with the regions loaded. The signals
    // are therefore declared straight on the bus, and the templates are filled in through managers
    // that already exist.
    PreRaidLobby()
    {
        DeclareOnTheBus<LobbyDidUpdateSignal, CombatDidFinishSignal, CombatDidLeaveSignal, CombatDidNotLeaveSignal,
                        CombatDidNotReceiveRewardsSignal, CombatDidReceiveRewardsSignal,
                        CombatSessionPlayersDidUpdateSignal, CombatSessionStateDidChangeSignal,
                        GameStateDidChangeSignal>();
        // The server's account and the mocked player get the same codename, so both sides speak of
        // one player in the lobby.
        GetServer().GetAccount(m_accountID)->Get<Protos::Player::ClientPlayerProto>().Codename = "Ada";
        // Codename() gives back a reference, so the action keeps its own copy of the string; a
        // reference to the temporary would dangle.
        ON_CALL(m_player, Codename()).WillByDefault(testing::ReturnRefOfCopy(std::string("Ada")));
        m_portraits.Install(GetContainer());
        const auto templates = Resolve<CombatGameMasterTemplates>();
        templates->AddOrUpdateCharacter("COMBAT_CHARACTER_KESTRIN", {.Character = Character::CHARACTER_KESTRIN});
        // The same three enemies got their asset data in the base fixture; a fight needs a combat
        // template for each as well, under the COMBAT_ prefix that the robot's key has.
        for (const Character enemy : {Character::CHARACTER_NOCTURI_SOLDIER, Character::CHARACTER_NOCTURI_HACKER,
                                      Character::CHARACTER_NOCTURI_TACTICIAN})
            templates->AddOrUpdateCharacter("COMBAT_" + Engine::EnumName(enemy), {.Character = enemy});
        // Gives the player the robot to bring, matching the combat template added for it above.
        Resolve<CharacterLoadoutManager>()->OnBuddyCharacterUpdated(
            {.Exists = true, .Character = Character::CHARACTER_KESTRIN});
    }

    ProfilePictures m_portraits;
};

TEST_F(PreRaidLobby, ARaidJoinedFromThePreRaidScreenClosesOnlyItsLobbyWhenItStarts)
{
    MapRaidData raid;
    ASSERT_TRUE(WaitForTheHomeRaid(raid)) << "the home raid and its post";
    TapThePost(HomeRegion());
    const Ref<MapPreRaidViewController> screen =
        Window().RootView()->GetComponentInChildren<MapPreRaidViewController>();
    ASSERT_TRUE(screen);
    RunSeconds(1);
    screen->OnStartPublicRaidTapped();
    RunSeconds(FADE_SECONDS);
    // Starting a public raid asks about the raid pass first; the lobby comes after Continue.
    const Ref<UseRaidPassViewController> pass = Scenes::FindComponent<UseRaidPassViewController>();
    ASSERT_TRUE(pass) << "the pass's question";
    Tap(*pass, "Continue");
    Ref<RaidLobbyViewController> lobby;
    // The predicate assigns and tests at once, so lobby holds the screen as soon as the wait
    // succeeds.
    ASSERT_TRUE(RunUntil([&] { return bool(lobby = Scenes::FindComponent<RaidLobbyViewController>()); }));
    EXPECT_EQ(lobby->ParentViewController(), screen->ParentViewController()) << "the pre-raid screen's own parent";
    RunSeconds(FADE_SECONDS);

    // The raid's start closes the lobby alone: the map's scene goes at that start, and the pre-raid screen with it.
    const int starts = GetServer().Count(Protos::Method::START_RAID);
    // The server's clock jumps one second past the time for joining. Dividing by 1000.0 keeps a
    // part of a second that whole-number division would drop.
    GetServer().AdvanceClock(Duration::FromSeconds(Sandbox::RaidWorld::PUBLIC_JOIN_MS / 1000.0 + 1));
    // The client's clock has to follow the jump, or the lobby would go on counting down from the
    // old time.
    ServerTime::SetUTCNow(GetServer().Now());
    ASSERT_TRUE(RunUntil([&] { return GetServer().Count(Protos::Method::START_RAID) > starts; }, 30));
    EXPECT_TRUE(RunUntil([] { return !Scenes::FindComponent<RaidLobbyViewController>(); }, 30));
    RunSeconds(FADE_SECONDS);
    // The reference tests false once its screen is destroyed, so this shows that the screen is
    // still alive.
    EXPECT_TRUE(screen) << "the pre-raid screen stands until the map goes";
}

/// The home region's details screen, where the player collects what its point of interest holds.
class RegionDetailsCollect : public RaidPostTest {
protected:
    /// The loot box's own object never comes: the screen that shows it is what is looked at.
    RegionDetailsCollect()
    {
        // These are declared before the haptic and lighting managers are made below, so the
        // signals are known when those objects come to life.
        DeclareOnTheBus<DebugHapticStateDidChangeSignal, AdditiveSceneDidChangeSignal, MainSceneDidChangeSignal>();
        Container& container = GetContainer();
        // The factory hands out a task that stays pending, so the screen opens with its options
        // while its box is still loading. The lambda holds the fixture's address, so it must not
        // outlive the fixture.
        BindFactory<LootBoxFactory>(container,
                                    [this](Container&, LootBoxID, Ref<Transform>) { return m_box.ToTask(); });
        container.BindInstance(CreateComponent<HapticManager>());
        container.BindInstance<ILightingManager>(
            Instantiate(Content::Parse<LightingManager>(R"({"LightingManager": {}})")));
        // The box's XP bars read the player's accelerator.
        ON_CALL(m_player, AppliedXpBoost()).WillByDefault(testing::ReturnRef(m_boost));
        // The player's XP bar shows the player's portrait.
        ON_CALL(m_player, AvatarPortrait())
            .WillByDefault(testing::Return(Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT));
        m_portraits.Install(container);
        container.Bind<PlayerDataUtility>();
        container.Bind<BuddyCharacterDataUtility>();
    }

    // The template id the screen is expected to turn in; the mock matches on it, so a different id
    // fails the test.
    static constexpr const char* STREAK = "MISSION_STREAKS_DAILY_COLLECT_SIGNAL_POST";
    using StreakCheck = Callback<void(const std::vector<Reward>*, bool)>;
    using TurnedIn = Callback<void(const std::optional<MissionDetails>&)>;

    /// The screen, once the details have come and the rewards can be collected.
    Ref<MapRegionDetailsViewController> OpenTheHomeDetails()
    {
        // Presents the screen and waits for two things that arrive apart from each other: the
        // region's details, and word that its rewards can be collected. The wait uses EXPECT_TRUE
        // because ASSERT_TRUE cannot be used in a function that returns a value, so the screen is
        // returned even after a failed wait.
        const Ref<MapRegionDetailsViewController> details = Window().Present<MapRegionDetailsViewController>(
            true, Unowned([](MapRegionDetailsViewController& screen) { screen.Prepare(HomeRegion()); }));
        const Ref<MapRegionRewardsManager> rewards = Resolve<MapRegionRewardsManager>();
        EXPECT_TRUE(RunUntil([&] {
            return details->RegionDetails() && rewards->AreRegionRewardsAvailable(HomeRegion());
        })) << "the home region's details, never collected";
        RunSeconds(FADE_SECONDS);
        return details;
    }

    // Left without a result throughout these tests, which keeps the loot box's task pending.
    TaskSource<Ref<LootBox>> m_box;
    // The mock returns this by reference, so it has to be a member and not a local of the
    // constructor.
    XpAcceleratorBoost m_boost;
    ProfilePictures m_portraits;

    // Fills in just the template id and the mission id. Two calls with the same arguments build
    // equal details, which the comparison with the loot box's options relies on.
    static MissionDetails Streak(const std::string& templateID, int64_t missionID)
    {
        Protos::Mission::MissionDetailsProto proto;
        proto.Mission = Protos::Mission::MissionProto{.MissionTemplateId = templateID, .MissionId = missionID};
        return MissionDetails(proto);
    }
};

// With the reply dropped the collection never reports back, so its reward sequence stays pending
// and holds the screen open. The test shows both halves: a normal dismissal is turned down, and a
// hard reset clears the sequence and closes the screen.
TEST_F(RegionDetailsCollect, ACollectionWhoseReplyIsLostLetsTheScreensCloseOnTheReset)
{
    const Ref<MapRegionDetailsViewController> details = OpenTheHomeDetails();
    const Ref<RewardsSequencer> sequencer = Resolve<RewardsSequencer>();
    GetServer().Inject(Protos::Method::COLLECT_POI_REWARD, Sandbox::Fault::Drop());
    details->OnCollectRewardsButtonTapped();
    // Waits five seconds beyond the RPC timeout, so that a timeout of 30000 ms would mean 35
    // seconds; the cast keeps parts of a second.
    RunSeconds(static_cast<double>(Resolve<IRPCManager>()->TimeoutMs()) / 1000 + 5);
    // The lost request leaves error lines that are expected here, so they are taken out of the
    // log.
    TakeLog(LogLevel::Error, "[plugin");
    ASSERT_TRUE(sequencer->SequenceIsPendingToStart()) << "no reply, no callback";
    details->Dismiss();
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(details) << "the collection's rewards may still be on their way";
    // The one warning shows that the dismissal was received and turned down, not that the fade was
    // still running.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "the dismiss request is discard"), 1);

    // The player gives up on the server: the reset closes every screen.
    Bus().Fire(GameStateDidHardResetSignal{.CurrentState = GameState::Map, .PreviousState = GameState::Map});
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(sequencer->SequenceIsPendingToStart());
    // The reference was set and is still held, so false means that the screen itself is gone.
    EXPECT_FALSE(details);
    EXPECT_FALSE(Scenes::FindComponent<MapRegionDetailsViewController>());
}

using StreaksStatus = Protos::Mission::GetStreakMissionsOutProto::Types::Status;

// One way the streak's turn-in can go. A turn-in can succeed only where a reward was waiting, so
// turnInSucceeded stays false when hasReward is.
struct StreakCase {
    std::string_view name;
    bool hasReward;        ///< whether the streak had a reward waiting, and so was turned in
    bool turnInSucceeded;  ///< whether the server took the turn-in
    StreaksStatus streaks; ///< the answer of the streaks' list that follows
};

// GoogleTest finds this through the type's namespace and prints the case's name on a failure
// instead of its raw bytes.
void PrintTo(const StreakCase& c, std::ostream* os)
{
    *os << c.name;
}

class RegionDetailsStreak : public RegionDetailsCollect, public testing::WithParamInterface<StreakCase> {};

// The tap leads to up to three exchanges with the streaks' manager: the check for a reward, the
// turn-in's result and the list of streaks. Each parameter changes one of the answers, and the
// loot box's options together with the recorded signals show what the screen made of them.
TEST_P(RegionDetailsStreak, TheCollectingStreakJoinsTheLootBoxWhenItIsTurnedIn)
{
    const StreakCase& c = GetParam();
    // The callback gets a pointer to this local, which is valid because the whole exchange happens
    // while the test body runs.
    const std::vector<Reward> streakRewards{Reward(Protos::Item::ItemType::ITEM_HEALTH_SMALL, 3)};
    EXPECT_CALL(m_streaks, TryTurnInStreakMission(STREAK, testing::_, testing::_))
        .WillOnce([&](const std::string&, const StreakCheck& check, const TurnedIn& turnedIn) {
            // With nothing to turn in the check gets a null pointer and false, so the pointer may
            // be read only when the flag is true.
            check(c.hasReward ? &streakRewards : nullptr, c.hasReward);
            // A refused turn-in is played as silence: the second callback is not called at all,
            // not even with an empty value.
            if (c.turnInSucceeded)
                turnedIn(Streak(STREAK, 7));
        });
    if (c.hasReward) {
        // The list is asked for once even when the turn-in is refused. The wanted streak comes
        // second, so taking the first entry would give mission 3 instead of 7.
        EXPECT_CALL(m_streaks, GetStreaks(testing::_))
            .WillOnce([&](const Callback<void(const GetStreaksResult&)>& answer) {
                answer({.MissionDetails = std::vector{Streak("MISSION_STREAKS_DAILY_LOGIN", 3), Streak(STREAK, 7)},
                        .Status = c.streaks});
            });
    } else {
        EXPECT_CALL(m_streaks, GetStreaks(testing::_)).Times(0);
    }
    // The recorder is made before the tap, since a signal fired earlier than its creation would be
    // missed.
    const auto& turnIns = GetContainer().Create<SignalRecorder<MissionDidTurnInSignal>>()->signals;

    const Ref<MapRegionDetailsViewController> details = OpenTheHomeDetails();
    details->OnCollectRewardsButtonTapped();
    Ref<LootBoxViewController> box;
    ASSERT_TRUE(RunUntil([&] { return bool(box = Scenes::FindComponent<LootBoxViewController>()); }));
    const LootBoxViewControllerOptions& options = box->Options();
    ASSERT_TRUE(options.Rewards);
    // The waiting reward decides the number of groups, not the turn-in's success: a refused
    // turn-in still gives two, the point of interest's first and the mission's last.
    ASSERT_EQ(options.Rewards->size(), c.hasReward ? 2u : 1u);
    EXPECT_EQ(options.Rewards->front().LootBoxRewardType, LootBoxRewardType::POI);
    EXPECT_FALSE(options.Rewards->front().Rewards.empty()) << "what the point of interest gave";
    if (c.hasReward) {
        EXPECT_EQ(options.Rewards->back().LootBoxRewardType, LootBoxRewardType::Mission);
        EXPECT_EQ(options.Rewards->back().Rewards, streakRewards);
    }
    EXPECT_EQ(options.LootBoxID, LootBoxID(LootBoxType::POI));
    EXPECT_TRUE(options.ProgressionRewards.empty());
    EXPECT_FALSE(options.CompleteCallback);
    // The streak's details need a reward and a readable list. A refused turn-in with SUCCESS still
    // shows mission 7, while a successful one with ERROR_UNKNOWN shows none.
    const bool showsStreak = c.hasReward && c.streaks == StreaksStatus::SUCCESS;
    EXPECT_EQ(options.MissionDetails, showsStreak ? std::optional(Streak(STREAK, 7)) : std::nullopt);
    // Stops the test on a wrong count, so front() below is not called on an empty list.
    ASSERT_EQ(turnIns.size(), c.turnInSucceeded ? 1u : 0u);
    if (c.turnInSucceeded)
        EXPECT_EQ(turnIns.front().MissionID, 7);
}

// The four cases cover no reward, a full success, a failed list and a refused turn-in. The names
// become part of the tests' names, where GoogleTest wants letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(Streaks, RegionDetailsStreak,
                         testing::Values(StreakCase{"NothingToTurnIn", false, false, StreaksStatus::SUCCESS},
                                         StreakCase{"TurnedIn", true, true, StreaksStatus::SUCCESS},
                                         StreakCase{"TurnedInButTheStreaksAreNotListed", true, true,
                                                    StreaksStatus::ERROR_UNKNOWN},
                                         StreakCase{"ATurnInTheServerRefused", true, false, StreaksStatus::SUCCESS}),
                         [](const testing::TestParamInfo<StreakCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tavro
