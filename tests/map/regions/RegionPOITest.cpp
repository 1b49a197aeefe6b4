/*
 * Puts posts on a test map and checks how their look, reach, selection, class marker, cartridge
 * effect and replacement by a raid follow what the map reports. SetUp installs the prefab and
 * bindings, starts the regions and runs one refresh, so a test begins with the posts standing.
 * Tests then move the phone, change the game state or send signals; some changes act within the
 * signal, others wait for the next ScheduledTick. Derived fixtures swap the installer fields and
 * add bindings through two virtual hooks, and so inherit the same start.
 */
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "core/api/location/ILocationProvider.h"
#include "core/scenes/SceneNodeActiveStateChanger.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "map/pings/MapPingManager.h"
#include "map/pings/MapPingables.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "map/regions/poi/MapRegionPOIManager.h"
#include "map/regions/poi/MapRegionPOIPool.h"
#include "map/regions/poi/POISelectionHandler.h"
#include "map/settings/GlobalMapSettings.h"
#include "protocol/map/MapObject.h"
#include "protocol/settings/GlobalSettings.h"
#include "raid/api/map/MapRaidSignals.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "sandbox/content/Authored.h"
#include "signals/TemplateSignals.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/map/regions/RegionsTest.h"
#include "tests/map/regions/ServerClock.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Map::ClientMapObjectProto;

// A post whose look tells covered, claimed, and claimed within reach.
constexpr std::string_view POST = R"({
    "MapRegionPOI": {"m_regionStateChanger": "."},
    "POISelectionHandler": {"m_selectableType": "POI", "m_poi": "."},
    "MapPOILookTarget": {"m_parent": "."},
    "BoxCollider": {"isTrigger": true},
    "SceneNodeActiveStateChanger": {"m_states": [
        {"m_name": "Covered", "m_states": [{"m_sceneNode": "Covered", "m_isActive": true}]},
        {"m_name": "Claimed", "m_states": [{"m_sceneNode": "Claimed", "m_isActive": true}, {"m_sceneNode": "Near"}]},
        {"m_name": "ClaimedInRange", "m_states": [{"m_sceneNode": "Claimed", "m_isActive": true},
                                                  {"m_sceneNode": "Near", "m_isActive": true}]}]},
    "children": {"Covered": {"active": false}, "Claimed": {"active": false}, "Near": {"active": false}}})";

// Bare JSON fields without enclosing braces, passed on by SetUp. "Points" has to match the node
// that SetUp adds to the scene.
constexpr std::string_view INSTALLER =
    R"("m_poiPrefab": "@builtin/tests/SignalPost", "m_poiParentTransform": "Points")";

// Handed to the settings as the interaction distance. Tests stand at half of it, 20 metres, and at
// one and a half times it, 60 metres.
constexpr int32_t REACH_METRES = 40;

// Starts without a location, so the refresh in SetUp runs before the player is anywhere.
struct Phone final : ILocationProvider {
    std::optional<LatLng> Location() const override { return location; }
    DateTime LocationTimestamp() const override { return {}; }

    std::optional<LatLng> location;
};

class RegionPOITest : public RegionsTest {
protected:
    void SetUp() override
    {
        // Added before the installer, whose prefab field names this content.
        Content::AddFile("tests/SignalPost.json", POST);
        // Installer and InstallMore are virtual and called from SetUp, not from a constructor, so
        // a derived fixture's versions are the ones used.
        InstallRegions(false, Installer(), R"("Points": {})");
        InstallMore(GetContainer());
        GetContainer().BindInstance<IGameStateManager>(Ref(&m_states));
        GetContainer().BindInstance<ILocationProvider>(Ref(&phone));
        DeclareSignals<GameStateDidChangeSignal>(GetContainer()); // the root declares it
        // Recording begins before the regions start, so it may already hold changes when a test
        // begins. A test that counts them clears the list first or filters it by region.
        interactability = &Record<MapPOIInteractabilityDidChangeSignal>();
        StartRegions();
        m_states.state = GameState::Map;
        pois = Resolve<MapRegionPOIManager>();
        // Set before the first refresh, so that reach is measured with this distance from the
        // start.
        Resolve<GlobalMapSettings>()->Update({.ClientInteractionDistanceMeters = REACH_METRES});
        WaitForRegions();
        // This refresh puts up the posts that the tests expect to find.
        pois->ScheduledTick();
    }

    // Asks again on each call, because a refresh or a raid may have put the post away or replaced
    // it. It casts to the ordinary post's type; tests that look for a raid's point use TryGetPOI
    // instead.
    Ref<MapRegionPOI> Home() const { return pois->TryGetPOI(HomeRegion()).As<MapRegionPOI>(); }

    /// A place `metres` north of the home region's post.
    LatLng NorthOfHomePost(double metres) const
    {
        // Measured from the coordinates in the region's info, not from the post, so it needs the
        // home region to be known but no post to be standing.
        return GeoMath::GetOffsetLocation(pois->TryGetPOIInfo(HomeRegion())->Coordinates, Length::FromMeters(metres),
                                          0);
    }

    bool IsNodeActive(std::string_view path) const
    {
        // Reads the node's own flag, whatever its parents are set to. The post must be standing
        // and the path must exist, since neither is checked.
        return Home()->GetTransform().Find(path)->GetSceneObject().IsActiveSelf();
    }

    virtual std::string_view Installer() const { return INSTALLER; }
    /// What the post asks of the map beyond its regions.
    virtual void InstallMore(Container&) {}

    Phone phone;
    Ref<MapRegionPOIManager> pois;
    std::vector<MapPOIInteractabilityDidChangeSignal>* interactability = nullptr;
    TestGameStates m_states;
};

TEST_F(RegionPOITest, EveryKnownRegionShowsAPostInItsState)
{
    ASSERT_TRUE(Home());
    EXPECT_EQ(Home()->RegionID(), HomeRegion());
    EXPECT_EQ(Home()->CurrentState(), RegionState::Claimed);
    EXPECT_TRUE(IsNodeActive("Claimed"));
    EXPECT_FALSE(pois->TryGetPOI(""));
    EXPECT_FALSE(pois->TryGetPOIInfo(""));

    // Covered regions show theirs too, whatever their state.
    int covered = 0;
    // Each covered post adds 1 to the sum, so the check below needs at least one of them near
    // home.
    pois->ForEachSpawnedObject(
        [&covered](MapRegionPOIBase& poi) { covered += poi.CurrentState() == RegionState::Covered; });
    EXPECT_GT(covered, 0);
}

TEST_F(RegionPOITest, ThePostIsInReachInsideTheInteractionDistanceOnly)
{
    const double reach = REACH_METRES;
    // 20 metres away with a reach of 40.
    phone.location = NorthOfHomePost(reach * 0.5);
    pois->ScheduledTick();
    EXPECT_TRUE(pois->IsPOIInteractable(HomeRegion()));
    EXPECT_TRUE(IsNodeActive("Near")); // claimed, and near

    pois->ScheduledTick(); // an unchanged location fires nothing again
    // 60 metres away, beyond the reach.
    phone.location = NorthOfHomePost(reach * 1.5);
    pois->ScheduledTick();
    EXPECT_FALSE(pois->IsPOIInteractable(HomeRegion()));
    EXPECT_FALSE(IsNodeActive("Near"));

    // Other regions' posts report to the same recording, so only home's changes are kept.
    std::vector<bool> home;
    for (const auto& change : *interactability) {
        if (change.RegionID == HomeRegion())
            home.push_back(change.IsInteractable);
    }
    // One change on entering and one on leaving; a report from the refresh in between would add a
    // third entry.
    EXPECT_EQ(home, (std::vector<bool>{true, false}));
}

TEST_F(RegionPOITest, ATapOnAPostSelectsItsRegionAndARangeFindsThePostByItsCollider)
{
    const auto& selected = Record<DidSelectPOISignal>();
    const Ref<POISelectionHandler> handler = Home()->GetComponent<POISelectionHandler>();
    handler->OnSelected({});
    handler->SetEnabled(false);
    // The second tap comes while the handler is disabled and must leave the count at one.
    handler->OnSelected({});
    ASSERT_EQ(selected.size(), 1u) << "only while the handler is enabled";
    EXPECT_EQ(selected.front().RegionID, HomeRegion());

    Content::AddFile("tests/POIRange.json", R"({"BoxCollider": {"isTrigger": true, "size": [4, 4, 4]},
        "MapRangedPointsOfInterest": {"m_collider": "."}})");
    const auto range = Instantiate(Content::Load<MapRangedPointsOfInterest>("tests/POIRange"));
    range->GetTransform().SetPosition(Home()->GetTransform().Position());
    // Stands at the same spot with a collider of its own, so only the missing look target can keep
    // it out of the result.
    const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    stranger->AddComponent<BoxCollider>();
    stranger->GetTransform().SetPosition(Home()->GetTransform().Position());
    // The overlap is only known after a frame has run.
    RunFrames(1);
    EXPECT_THAT(range->TrackedObjectsInRange(), testing::ElementsAre(Home()))
        << "a collider without a look target is no post";

    // Far beyond the range's box, which is 4 wide.
    range->GetTransform().SetPosition(Home()->GetTransform().Position() + Vector3{1000, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(range->TrackedObjectsInRange().empty());
}

TEST_F(RegionPOITest, LeavingTheMapPutsThePostsAwayAndNamesTheRegionThatWentOutOfReach)
{
    phone.location = NorthOfHomePost(0);
    pois->ScheduledTick();
    ASSERT_TRUE(pois->IsPOIInteractable(HomeRegion()));
    const Ref<MapRegionPOI> post = Home();

    // Drops the change from coming into reach, so the list holds only what leaving the map fires.
    interactability->clear();
    m_states.state = GameState::Combat;
    // The state is changed before the signal, which carries the new state first and the previous
    // one second. The posts go within the signal; no refresh runs before the checks.
    Bus().Fire(GameStateDidChangeSignal{GameState::Combat, GameState::Map});
    EXPECT_FALSE(pois->TryGetPOI(HomeRegion()));
    EXPECT_TRUE(pois->TryGetPOIInfo(HomeRegion())) << "what the region's message says stays";
    ASSERT_EQ(interactability->size(), 1u);
    EXPECT_EQ((*interactability)[0].RegionID, HomeRegion());
    EXPECT_FALSE((*interactability)[0].IsInteractable);
    // The posts put away on leaving are not kept in the pool, unlike the post of a disabled
    // region, which goes back to it.
    EXPECT_EQ(Resolve<MapRegionPOIPool<MapRegionPOI>>()->InactiveCount(), 0u);

    m_states.state = GameState::Map;
    pois->ScheduledTick();
    ASSERT_TRUE(Home());
    EXPECT_EQ(Home()->CurrentState(), RegionState::Claimed);
}

TEST_F(RegionPOITest, ADisabledRegionLosesItsPostAtTheNextRefreshAndKeepsItsClass)
{
    // Built from nothing but the id and the two fields under test, so the update carries no other
    // region data.
    auto proto = std::make_shared<ClientMapObjectProto>();
    proto->Id = HomeRegion();
    proto->MutableGameRegion().Disabled = true;
    proto->MutableGameRegion().RegionClass = Corvane::SharedProtos::Map::RegionClass::REGION_CLASS_SCOUT;
    pois->OnSignalFired(MapRegionWillUpdateSignal{MapRegionUpdateType::Updated, proto});
    // The update alone leaves the post standing; the refresh takes it down.
    EXPECT_TRUE(Home());
    pois->ScheduledTick();
    EXPECT_FALSE(Home());
    EXPECT_FALSE(pois->IsPOIInteractable(HomeRegion()));
    // The class comes from the region's info, which outlives the post. A region without info gives
    // no value, as the next check shows.
    EXPECT_EQ(pois->GetPOIRegionClass(HomeRegion()), Corvane::SharedProtos::Map::RegionClass::REGION_CLASS_SCOUT);
    EXPECT_EQ(pois->GetPOIRegionClass("Nowhere"), std::nullopt);
    // The post that was taken down waits in the pool for reuse.
    EXPECT_EQ(Resolve<MapRegionPOIPool<MapRegionPOI>>()->InactiveCount(), 1u);
}

/// A map that makes more posts when it starts than the regions around home need.
class PrefilledPostsTest : public RegionPOITest {
protected:
    // Must equal m_poiPoolInitialSize in the installer text below.
    static constexpr size_t MADE_AT_START = 100;

    std::string_view Installer() const override
    {
        return R"("m_poiPrefab": "@builtin/tests/SignalPost", "m_poiParentTransform": "Points",
            "m_poiPoolInitialSize": 100)";
    }
};

TEST_F(PrefilledPostsTest, ThePostsAreMadeWhenTheMapStartsAndTheRegionsTakeThemFromThere)
{
    size_t spawned = 0;
    pois->ForEachSpawnedObject([&spawned](MapRegionPOIBase&) { ++spawned; });
    // With no posts spawned, a full pool would pass the next check without any having been taken
    // from it.
    ASSERT_GT(spawned, 0u);
    // If 30 regions took a post, 70 would be left. A post made anew instead of taken from the pool
    // would leave more.
    EXPECT_EQ(Resolve<MapRegionPOIPool<MapRegionPOI>>()->InactiveCount(), MADE_AT_START - spawned);
}

/// The map's own signal post, its cartridges' effects and the raid's point that takes its place.
class SignalPostTest : public RegionPOITest {
protected:
    std::string_view Installer() const override
    {
        return R"("m_poiPrefab": "@scenes/map-scene/SignalPost", "m_strongholdPOIPrefab": "@scenes/map-scene/RaidPOI",
            "m_poiEffectAssetArchive": "@scenes/map-scene/POIEffectArchive", "m_poiParentTransform": "Points")";
    }

    void InstallMore(Container& container) override
    {
        // The raid's boss preview would come from these; a raid without enemies shows none.
        container.Bind<RaidPOICharacterPrefabArchive>().AsOwnClass();
        // The configuration is bound for this archive alone, so other classes that ask for one do
        // not get it.
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration", "m_activateImmediately": true})"))
            .OnlyFor<RaidPOICharacterPrefabArchive>();
        DeclareSignals<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>>(container); // the root's
    }

    /// Tells the map that a raid without enemies, and so without bundles to wait for, runs in the home region from a
    /// minute ago for an hour.
    void StartARaidAtHome()
    {
        // Works on a copy of the region's current message, so the rest of its data stays as it was
        // and the stored message is not changed.
        auto proto = std::make_shared<ClientMapObjectProto>(*store->TryGetActiveObject(HomeRegion()));
        // The sandbox's region may carry a raid of its own, whose enemies' bundles this phone lacks.
        Protos::Raid::ClientRaidInfoProto& info = proto->MutableGameRegion().Raid.Mutable().RaidInfo.Mutable();
        info = {};
        const DateTime now = ServerTime::UTCNow();
        info.RaidId = 9;
        // With the time at 12:00, the raid is created at 11:58, starts at 11:59, closes at 12:50
        // and ends at 13:00, so it is running when the signal arrives.
        info.RaidCreationMs = now.AddMinutes(-2).ToUnixMilliseconds();
        info.RaidStartMs = now.AddMinutes(-1).ToUnixMilliseconds();
        info.RaidClosingMs = now.AddMinutes(50).ToUnixMilliseconds();
        info.RaidEndMs = now.AddMinutes(60).ToUnixMilliseconds();
        // Sent over the bus rather than straight to `pois`, so other listeners for region updates
        // hear of the raid too.
        Bus().Fire(MapRegionWillUpdateSignal{MapRegionUpdateType::Updated, proto});
    }

    /// The home post's one effect, or null; fails on more than one.
    Ref<SceneObject> Effect() const
    {
        // Needs the home post to be standing, as its "Lure" node is read without a check.
        const auto effects = Home()->GetTransform().Find("Lure")->Children();
        EXPECT_LE(effects.size(), 1u);
        return effects.empty() ? nullptr : Ref<SceneObject>(&effects.front()->GetSceneObject());
    }

    // Opened while the fixture is constructed, before SetUp names the map scene's prefabs, and
    // held for as long as the fixture lives.
    std::vector<Ref<BundleArchive>> m_bundles = Sandbox::Authored::OpenAllBundles();
};

TEST_F(SignalPostTest, TheRegionsClassLightsItsOneMarker)
{
    using Corvane::SharedProtos::Map::RegionClass;
    struct Case {
        RegionClass regionClass;
        const char* marker; ///< Null for none.
    };
    // The last two rows, an unset class and a number without a marker, must light nothing.
    for (const Case& row :
         {Case{RegionClass::REGION_CLASS_FIGHTER, "Fighter"}, Case{RegionClass::REGION_CLASS_PALADIN, "Paladin"},
          Case{RegionClass::REGION_CLASS_SCOUT, "Scout"}, Case{RegionClass::REGION_CLASS_HACKER, "Hacker"},
          Case{RegionClass::REGION_CLASS_TACTICIAN, "Tactician"}, Case{RegionClass::REGION_CLASS_UNSET, nullptr},
          Case{RegionClass(6), nullptr}}) {
        auto proto = std::make_shared<ClientMapObjectProto>(*store->TryGetActiveObject(HomeRegion()));
        proto->MutableGameRegion().RegionClass = row.regionClass;
        pois->OnSignalFired(MapRegionWillUpdateSignal{MapRegionUpdateType::Updated, proto});
        pois->DespawnRegionObjects(HomeRegion()); // a post takes its class when it is put up
        pois->ScheduledTick();
        ASSERT_TRUE(Home());
        // Collects every lit marker instead of asking for the expected one, so a marker left on
        // from the row before also fails the check.
        std::vector<std::string> lit;
        for (const auto& marker : Home()->GetTransform().Find("Classes")->Children()) {
            if (marker->GetSceneObject().IsActiveSelf())
                lit.push_back(marker->GetSceneObject().Name());
        }
        EXPECT_EQ(lit, row.marker ? std::vector<std::string>{row.marker} : std::vector<std::string>{})
            << static_cast<int>(row.regionClass);
    }
}

TEST_F(SignalPostTest, ACartridgesEffectIsBuiltOnceForItsKindAndGoesWithIt)
{
    using Corvane::SharedProtos::Deployable::DeployableVisualEffectType;
    // Reports a cartridge at home straight to the manager, then runs a frame so that a replaced
    // effect is really gone before the checks.
    const auto report = [&](bool isInstalled, DeployableVisualEffectType type) {
        pois->OnSignalFired(MapRegionCartridgeAvailabilityDidChangeSignal{
            .RegionID = HomeRegion(), .IsCartridgeInstalled = isInstalled, .CosmeticType = type});
        RunFrames(1); // what is destroyed goes at the frame's end
    };
    ASSERT_FALSE(Effect());
    report(true, DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_1);
    // Kept to follow this one object: the reference compares equal while the effect is reused and
    // tests false once it is destroyed.
    const Ref<SceneObject> first = Effect();
    ASSERT_TRUE(first);
    EXPECT_TRUE(Home()->GetTransform().Find("Cartridge/Band")->GetSceneObject().IsActiveSelf());

    report(true, DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_1);
    EXPECT_EQ(Effect(), first) << "the same kind again is not built anew";

    report(true, DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_2);
    EXPECT_FALSE(first);
    const Ref<SceneObject> second = Effect();
    ASSERT_TRUE(second);
    EXPECT_EQ(Home()->DeployableEffectType(), DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_2);

    // The kind is the same as before; only the flag says that the cartridge is gone.
    report(false, DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_2);
    EXPECT_FALSE(second);
    EXPECT_FALSE(Effect());
    EXPECT_FALSE(Home()->GetTransform().Find("Cartridge/Band")->GetSceneObject().IsActiveSelf());

    // The kind matches the last one shown, but its effect was destroyed, so it has to be built
    // again and not skipped as a repeat.
    report(true, DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_2);
    EXPECT_TRUE(Effect()) << "installed again, its effect comes back";
}

TEST_F(SignalPostTest, ARaidTakesThePostsPlaceOnlyWhileRaidsAreOn)
{
    // Set before StartARaidAtHome reads the server's time to place the raid around it.
    const ServerClock clock(DateTime(2026, 6, 1, 12, 0, 0));
    const auto gates = Resolve<GlobalGameFeatureGateSettings>();
    const Ref<MapRegionPOI> post = Home();
    ASSERT_TRUE(post);
    gates->SetFeatureLevelGate(FeatureGate::Raids, 1); // open to every player, but for the switch
    gates->SetFeatureDisabled(FeatureGate::Raids, true);
    // Only announces a raid; the region's message does not carry the one set up further down. With
    // raids off, the signal must not disturb the post.
    Bus().Fire(RaidDidAddSignal{.RegionID = HomeRegion()});
    EXPECT_EQ(Home(), post) << "raids are off";

    gates->SetFeatureDisabled(FeatureGate::Raids, false);
    Bus().Fire(RaidDidRemoveSignal{.RegionID = HomeRegion()});
    EXPECT_EQ(Home(), post) << "only a raid's point goes when its raid ends";
    Bus().Fire(RaidDidAddSignal{.RegionID = HomeRegion()});
    EXPECT_FALSE(Home()) << "put away at once for the raid's point";
    // The refresh decides by the region's info, not by the signal just heard.
    pois->ScheduledTick();
    EXPECT_TRUE(Home()) << "no raid is known there, so the post stands again";

    StartARaidAtHome(); // its signal puts the post away
    EXPECT_FALSE(pois->TryGetPOI(HomeRegion()));
    // Now the info holds a running raid, so the refresh puts up the raid's point instead of the
    // post.
    pois->ScheduledTick();
    const Ref<IMapRegionPOI> raid = pois->TryGetPOI(HomeRegion());
    ASSERT_TRUE(raid);
    EXPECT_EQ(raid->Category(), POICategory::Raid);

    // Switched off before the removal is signalled. If the switch blocked removals as it blocks
    // additions, the raid's point would stay.
    gates->SetFeatureDisabled(FeatureGate::Raids, true);
    Bus().Fire(RaidDidRemoveSignal{.RegionID = HomeRegion()});
    EXPECT_FALSE(pois->TryGetPOI(HomeRegion())) << "a raid that ends goes, raids switched off or not";
    pois->ScheduledTick();
    // The region's last message still carries the raid, yet with raids off the refresh puts up the
    // ordinary post.
    EXPECT_TRUE(Home());
}

} // namespace
} // namespace Tavro
