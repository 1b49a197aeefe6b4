/*
 * Follows beacons from the inventory to their models on the map, through spawn, flight, patrol and
 * expiry. Report stands in for the inventory: it fires the update signal and ticks the manager,
 * after which Spawned finds the beacon's object. The model is fetched from an archive that holds
 * one model, and its visuals then pass from state to state as the animator plays, so tests wait
 * for a state with RunUntil. Ages and ends are counted from a fixed server time, which decides how
 * a beacon appears and when it is over.
 */
#include "core/api/location/ILocationProvider.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/animation/Animator.h"
#include "map/regions/beacons/BeaconMapObjectManager.h"
#include "map/regions/beacons/BeaconVisuals.h"
#include "protocol/map/MapObject.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/map/regions/RegionsTest.h"

namespace Tavro {
namespace {

using Protos::Beacon::BeaconProto;

// A beacon whose spawn passes its moment at 0.46 and ends within a second, and whose expiry ends by itself.
constexpr std::string_view MODEL = R"({
    "BeaconVisuals": {"m_animator": "Model"},
    "children": {"Model": {"Animator": {"graph": {
        "parameters": {"Active": "Bool", "Patrol": "Bool", "RegionType": "Float"},
        "states": [
            {"name": "Waiting", "transitions": [{"to": "Spawn", "when": ["Active"]}]},
            {"name": "Spawn", "transitions": [{"to": "Hover"}, {"to": "Expire", "when": ["!Active"]}],
             "behaviours": [{"type": "BeaconSpawnAnimationDispatcher"}],
             "curves": [{"field": "scale", "keys": [[0, [0.2, 0.2, 0.2]], [1, [1, 1, 1]]]}]},
            {"name": "Hover", "loop": true, "transitions": [{"to": "Expire", "when": ["!Active"]}],
             "curves": [{"field": "scale", "keys": [[0, [1, 1, 1]], [1, [1, 1, 1]]]}]},
            {"name": "Expire", "transitions": [{"to": "Gone"}],
             "behaviours": [{"type": "BeaconExpirationAnimationDispatcher"}],
             "curves": [{"field": "scale", "keys": [[0, [1, 1, 1]], [0.5, [0, 0, 0]]]}]},
            {"name": "Gone"}]}}}}})";

// The models come in bundles from the sandbox's asset server, which this test does not start; this archive holds
// the one model above.
struct OneModel final : IAsyncAssetArchive<Protos::Beacon::Beacon, BeaconVisuals> {
    // Gives the same model whichever beacon is asked for, and reads the field at the time of the
    // call. A test can therefore set it to null before it reports a beacon, as the last one does.
    Task<Ref<BeaconVisuals>> GetAsync(Protos::Beacon::Beacon) override { co_return model; }

    Ref<BeaconVisuals> model;
};

// A phone that knows no location, so nothing here depends on where the player stands.
struct Phone final : ILocationProvider {
    std::optional<LatLng> Location() const override { return std::nullopt; }
    DateTime LocationTimestamp() const override { return {}; }
};

class BeaconMapObjectsTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(true, R"("m_beaconParentTransform": "Beacons")", R"("Beacons": {})");
        Container& container = GetContainer();
        archive.model = Content::Parse<SceneObject>(MODEL)->GetComponent<BeaconVisuals>();
        // The archive is a member of the fixture and is bound by address, so a later change of its
        // model reaches the factory.
        container.BindInstance<IAsyncAssetArchive<Protos::Beacon::Beacon, BeaconVisuals>>(Ref(&archive));
        container.Bind<BeaconVisualsFactoryImpl>().As<BeaconVisualsFactory>();
        container.BindInstance<IGameStateManager>(Ref(&m_states));
        container.BindInstance<ILocationProvider>(Ref(&phone));
        DeclareSignals<BeaconsInventoryDidUpdateSignal, BeaconsOccupiedRegionDidUpdateSignal, BeaconDidSpawnSignal>(
            container); // the root declares these
        // Both lists are recorded from before the start, so their sizes count the signals of the
        // whole test.
        occupied = &Record<BeaconsOccupiedRegionDidUpdateSignal>();
        deployed = &Record<BeaconDidSpawnSignal>();
        StartRegions();
        m_states.state = GameState::Map;
        beacons = Resolve<BeaconMapObjectManager>();
        // The home region has to be on the map before it can be revealed and before Beacon can
        // read its centre.
        WaitForRegions();
        // Revealed on the server, so that the map's next look at the region keeps it so.
        service->RevealRegion(HomeRegion(), {});
        Settle();
        // The tests take a revealed home region for granted. A fatal failure during set-up keeps
        // the test's body from running on a wrong state.
        ASSERT_TRUE(states->TryGetRegionState(HomeRegion(), m_homeState) && m_homeState == RegionState::Revealed);
        // Pinned only once the region has settled. From here on the time stands still, however
        // many frames run, until a test sets it again.
        ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(NOW_MS));
    }

    // The pinned time is global and would otherwise carry over into the next test.
    void TearDown() override { ServerTime::SetUTCNow({}); }

    /// Hands these beacons to the map as the inventory does, and refreshes it.
    void Report(const std::vector<BeaconProto>& protos)
    {
        // A report is the whole inventory and not a change to it, so a beacon left out of the next
        // report counts as gone.
        auto map = std::make_shared<OrderedMap<int64_t, BeaconInfo>>();
        for (const BeaconProto& proto : protos)
            map->insert_or_assign(proto.BeaconId, BeaconInfo(proto));
        Bus().Fire(BeaconsInventoryDidUpdateSignal{map});
        // Ticked by hand, so the manager works through the new list at once and no test waits for
        // its schedule.
        beacons->ScheduledTick();
    }

    // An age of 59 gives a start 59,000 ms before the fixed time, and the end lies an hour after
    // it. An empty region means the home region. The vertex is the home region's centre even when
    // another region is named, since that one may not be on the map.
    BeaconProto Beacon(int64_t id, int64_t ageSeconds, std::string regionID = {}) const
    {
        return {.BeaconId = id,
                .GameRegionId = regionID.empty() ? HomeRegion() : regionID,
                .GameRegionVertex = store->TryGetActiveObject(HomeRegion())->Center,
                .BeaconStartMs = NOW_MS - ageSeconds * 1000,
                .BeaconEndMs = NOW_MS + HOUR_MS};
    }

    Ref<BeaconMapObject> Spawned(int64_t id) const
    {
        // The look-up gives a pointer to an entry: no entry and an entry without an object both
        // come out as null.
        const auto* spawned = beacons->TryGetSpawnedObject(HomeRegion(), {id, 0});
        return spawned ? *spawned : nullptr;
    }

    static constexpr int64_t NOW_MS = 1'900'000'000'000;
    static constexpr int64_t HOUR_MS = 3'600'000;

    OneModel archive;
    Phone phone;
    RegionState m_homeState = RegionState::None;
    TestGameStates m_states;
    Ref<BeaconMapObjectManager> beacons;
    std::vector<BeaconsOccupiedRegionDidUpdateSignal>* occupied = nullptr;
    std::vector<BeaconDidSpawnSignal>* deployed = nullptr;
};

TEST_F(BeaconMapObjectsTest, AFreshBeaconComesOutOfTheAvatarAndFliesToItsRegionsCentre)
{
    // One beacon is 59 seconds old here and 61 in the next test. The age up to which a beacon
    // comes out of the avatar lies between the two.
    Report({Beacon(1, 59)});
    const Ref<BeaconMapObject> beacon = Spawned(1);
    ASSERT_TRUE(beacon);
    // The beacon's object stands on the map before its model has come, so the visuals are awaited
    // before they are used.
    ASSERT_TRUE(RunUntil([&] { return bool(beacon->Visuals()); }));
    const Ref<BeaconVisuals> visuals = beacon->Visuals();
    EXPECT_TRUE(visuals->ShouldPlayPlayerDeployAnimation());
    ASSERT_TRUE(RunUntil([&] { return visuals->CurrentState() == BeaconVisualsState::MoveToPatrolPos; }));
    // By the time the flight begins the spawn has been announced, and only once.
    EXPECT_EQ(deployed->size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return visuals->CurrentState() == BeaconVisualsState::Patrol; }));
    // The flight may end a little short of the centre, so a small distance is allowed and not an
    // exact zero.
    EXPECT_LE(visuals->GetTransform().LocalPosition().Length(), 0.011F) << "at the region's centre";
    EXPECT_EQ(occupied->size(), 1u);
}

TEST_F(BeaconMapObjectsTest, AnOlderBeaconPatrolsStraightAfterItsSpawn)
{
    Report({Beacon(1, 61)});
    const Ref<BeaconMapObject> beacon = Spawned(1);
    ASSERT_TRUE(beacon && RunUntil([&] { return bool(beacon->Visuals()); }));
    const Ref<BeaconVisuals> visuals = beacon->Visuals();
    ASSERT_TRUE(RunUntil([&] { return visuals->CurrentState() != BeaconVisualsState::SpawnStart; }));
    ASSERT_TRUE(RunUntil([&] { return visuals->CurrentState() == BeaconVisualsState::Patrol; }));
    // Patrol follows the end of the spawn directly, so there was no flight in between. No spawn
    // out of the avatar is announced for it either.
    EXPECT_EQ(visuals->PreviousState(), BeaconVisualsState::SpawnEnd);
    EXPECT_TRUE(deployed->empty());
}

TEST_F(BeaconMapObjectsTest, ARegionIsOccupiedFromItsFirstBeaconToItsLastAndAnExpiredOnePlaysItsExpiry)
{
    Report({Beacon(1, 120)});
    Report({Beacon(1, 120), Beacon(2, 120)});
    // The second report adds a beacon to a region that already had one, so the region's state did
    // not change and no further signal came.
    ASSERT_EQ(occupied->size(), 1u);
    EXPECT_TRUE(occupied->front().HasActiveBeacons);
    // Both beacons have to be on the map when this is asked. A beacon whose model is still on its
    // way counts as not patrolling yet.
    const auto isPatrolling = [&](int64_t id) {
        return Spawned(id)->Visuals() && Spawned(id)->Visuals()->CurrentState() == BeaconVisualsState::Patrol;
    };
    ASSERT_TRUE(RunUntil([&] { return isPatrolling(1) && isPatrolling(2); }));

    // The first expires between two refreshes: it stays until the next, then plays its expiry and goes.
    const Ref<BeaconMapObject> first = Spawned(1);
    // Half an hour later a beacon that ended at the fixed time is over, while the second one,
    // which ends a full hour after it, has half an hour left.
    ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(NOW_MS + HOUR_MS / 2));
    BeaconProto expired = Beacon(1, 120);
    expired.BeaconEndMs = NOW_MS;
    Report({Beacon(2, 120), expired});
    EXPECT_FALSE(Spawned(1)) << "despawned";
    EXPECT_TRUE(first) << "still playing its expiry";
    EXPECT_EQ(first->Visuals()->CurrentState(), BeaconVisualsState::Despawn);
    // The handle tests false once the object is destroyed, so this waits until the expiry has
    // played out.
    ASSERT_TRUE(RunUntil([&] { return !first; }));
    EXPECT_EQ(occupied->size(), 1u) << "the second still stands";

    // The empty report takes the last beacon away, and only now does the region's second signal
    // come, saying that it is no longer occupied.
    Report({});
    ASSERT_EQ(occupied->size(), 2u);
    EXPECT_FALSE(occupied->back().HasActiveBeacons);
}

TEST_F(BeaconMapObjectsTest, ABeaconCountsAsActiveBeforeItStandsAndGoesAtOnceWithoutTheFeature)
{
    // A region that the map does not hold as active has its beacon counted, not shown.
    Report({Beacon(1, 120), Beacon(2, 120, "region/far/away")});
    EXPECT_TRUE(beacons->IsAnyBeaconActiveInRegion("region/far/away"));
    // The look-up may give no entry or an entry that holds no object. Either means that the beacon
    // is not shown.
    EXPECT_FALSE(beacons->TryGetSpawnedObject("region/far/away", {2, 0})
                 && *beacons->TryGetSpawnedObject("region/far/away", {2, 0}));
    EXPECT_FALSE(beacons->IsAnyBeaconActiveInRegion("region/none"));

    const Ref<BeaconMapObject> home = Spawned(1);
    ASSERT_TRUE(home);
    // The beacon is still in the inventory and has an hour left, so only the disabled feature can
    // be the reason for its removal at the next tick.
    Resolve<GlobalGameFeatureGateSettings>()->SetFeatureDisabled(FeatureGate::Beacons, true);
    beacons->ScheduledTick();
    RunFrames(1);
    EXPECT_FALSE(home) << "removed at once";
}

TEST_F(BeaconMapObjectsTest, ARegionRichInQuoriteBlendsTheLookOverASecond)
{
    Report({Beacon(1, 120)});
    const Ref<BeaconMapObject> beacon = Spawned(1);
    ASSERT_TRUE(beacon && RunUntil([&] { return bool(beacon->Visuals()); }));
    const Ref<BeaconVisuals> visuals = beacon->Visuals();
    const Ref<Engine::Animator> animator = visuals->GetSceneObject().GetComponentInChildren<Engine::Animator>();
    ASSERT_TRUE(animator);

    beacon->SetOccupiedRegionType(RegionDecoratorType::QuoriteDeposit);
    RunSeconds(0.5);
    // Half way through the second the value should be near 0.5. The wide bounds leave room for the
    // length of the frames.
    const float halfway = animator->GetFloat(AnimatorName("RegionType"));
    EXPECT_GT(halfway, 0.2F);
    EXPECT_LT(halfway, 0.8F);
    // Together with the first half this makes 1.1 seconds, past the end of the blend, so the value
    // has to be exactly 1.
    RunSeconds(0.6);
    EXPECT_EQ(animator->GetFloat(AnimatorName("RegionType")), 1.0F);
    EXPECT_EQ(visuals->CurrentRegionTypeAnimatorValue(), 1.0F);
}

TEST_F(BeaconMapObjectsTest, ABeaconDespawnedBeforeItsModelBeginsItsSpawnGoesAtOnce)
{
    Report({Beacon(1, 120)});
    const Ref<BeaconMapObject> beacon = Spawned(1);
    // No frame has run since the report. The archive answers without waiting, so the model is
    // already there, but its animator has not yet entered a state.
    ASSERT_TRUE(beacon && beacon->Visuals());
    ASSERT_EQ(beacon->Visuals()->CurrentState(), BeaconVisualsState::None) << "its model has not started yet";

    // Called on the beacon itself and not through the manager, so the check covers the object's
    // own way of going.
    beacon->Despawn(false);
    RunFrames(3);
    EXPECT_FALSE(beacon) << "an unstarted model has no expiry to play";
}

TEST_F(BeaconMapObjectsTest, ABeaconWithoutAModelStandsBareAndGoesAtOnce)
{
    // Has to come before the report, since the model is fetched when the beacon is spawned.
    archive.model = nullptr;
    Report({Beacon(1, 120)});
    const Ref<BeaconMapObject> beacon = Spawned(1);
    ASSERT_TRUE(beacon);
    RunFrames(3);
    // The beacons made by this fixture name no kind, hence the unset name in the warning. The
    // beacon stays on the map all the same, only without visuals.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Failed spawning BeaconVisuals for beacon `BEACON_UNSET`"), 1);
    EXPECT_FALSE(beacon->Visuals());

    beacon->Despawn(false);
    RunFrames(1);
    EXPECT_FALSE(beacon) << "no expiry to wait for";
}

} // namespace
} // namespace Tavro
