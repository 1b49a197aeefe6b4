/*
 * Stands turrets, drones and an air-strike craft in a simulated scene and checks how they react to
 * signals. Most tests call Stand, which starts the container, applies one reply to m_room and
 * fires the update from which the StationObjectManager builds its stations through the test
 * factory. Play then fires player actions on the same bus, and the test reads effects, owners or
 * positions. Peers, the camera and the fight session are shared through the container, so a test
 * that uses them sets them before Stand.
 */
#include "ar/api/ARSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/vivur/stations/CombinerStationSignals.h"
#include "ar/editor/EditorARMocks.h"
#include "ar/vivur/CombinerCombatStationTemplates.h"
#include "ar/vivur/stations/BlasterDroneController.h"
#include "ar/vivur/stations/CombinerStations.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "ar/vivur/turrets/AimConstraint.h"
#include "ar/vivur/turrets/AirStrike.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/ar/vivur/HeldSession.h"
#include "tests/ar/vivur/VivurFightTest.h"
#include "tests/support/RewardTemplates.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;
using TargetType = VivurCombatTarget::TargetType;
using ObjectType = VivurCombatOrmekSpawnedObjectProto_SpawnedObjectType;

// Both shot effects have playOnEnable off, so they emit only once something plays them, and a test
// can read IsEmitting as "a shot was fired". OutOfAmmo loops, so it does not run out while it is
// shown.
constexpr const char* TURRET = R"({
  "TurretController": {"m_fireFx": "Shot", "m_quickFireFx": "QuickShot", "m_outOfAmmoFX": "OutOfAmmo"},
  "children": {"Shot": {"ParticleSystem": {"playOnEnable": false}},
               "QuickShot": {"ParticleSystem": {"playOnEnable": false}},
               "OutOfAmmo": {"ParticleSystem": {"loop": true}}}
})";

// The beam is 3 long and its centre lies 1.5 ahead of Muzzle, so its near end starts at the
// muzzle: 1.5 - 3 / 2 = 0. Craft sits beside the axis on which Aim lies, so it has to turn to
// point at Aim.
constexpr const char* DRONE = R"({
  "BlasterDroneController": {"m_aimTarget": "Aim", "m_aimConstraint": "Craft", "m_beam": "Craft/Muzzle/Beam"},
  "children": {"Aim": {"position": [0, 0, 6]}, "Craft": {"position": [0.2, -0.2, 1], "AimConstraint": {"m_source": "Aim"},
    "children": {"Muzzle": {"position": [0, 0, 0.1], "children": {"Beam": {"position": [0, 0, 1.5], "scale": [0.01, 0.01, 3]}}}}}}
})";

/// The phones of the room: this one and the others, with where each stands.
class TestNetworking final : public IARNetworkingManager {
public:
    static void Describe(TypeBuilder<TestNetworking>& type) { type.NoMembers(); }

    // Only the number tells the ids apart, so a peer with a lower number sorts first whatever the
    // order of the calls. To make a peer this phone, assign the returned id to self.
    Guid Add(uint8_t number, Vector3 position)
    {
        Guid id;
        id.bytes[0] = number;
        ARPeerData data;
        data.m_rawPeer = std::make_shared<AR::EditorMocks::EditorPeer>(id);
        data.Position = position;
        peers.Add(id, data);
        return id;
    }
    void Move(const Guid& id, Vector3 position)
    {
        peers.at(id).Position = position;
        // Walks a copy, because a handler that adds or removes handlers while it runs would
        // invalidate an iteration over the member itself.
        for (const PoseHandler& handler : std::vector<PoseHandler>(handlers))
            handler(peers.at(id));
    }

    bool IsHost() const override { return true; }
    ARPeerData HostData() const override { return {}; }
    // Looks up self among the peers with no fallback, so self must hold an id that Add returned
    // before anything asks for this phone's data.
    ARPeerData SelfData() const override { return peers.at(self); }
    bool IsMultipeerConnected() const override { return true; }
    Ref<IArmMessageStream> Stream() const override { return nullptr; }
    const OrderedMap<Guid, ARPeerData>& PeerData() const override { return peers; }
    void AddPeerPoseUpdate(PoseHandler handler) override { handlers.push_back(std::move(handler)); }
    // Finds the handler by equality and erases every equal entry, so one that was added twice is
    // gone after one call.
    void RemovePeerPoseUpdate(const PoseHandler& handler) override { std::erase(handlers, handler); }
    bool Initiated() const override { return true; }
    Ref<IArmMessageStream> Initiate(Ref<Veltrix::Ormek::IARSession>, bool) override { return nullptr; }
    void Join(const std::string&) override {}
    void BroadcastToPeers(Protocol::MessageView, bool, Veltrix::Ormek::TransportType) override {}
    void ProvideForMarkerScanning(std::span<const Vector3>) override {}
    void ScanForMarker(Veltrix::Ormek::MarkerScanOption, Callback<void(const Veltrix::Ormek::MarkerMetadata&)>,
                       Ref<Veltrix::Ormek::IMarkerScanner>, Ref<Veltrix::Ormek::IMarkerMetadataDeserializer>) override
    {
    }
    Ref<Veltrix::Ormek::IARNetworking> ARNetworking() const override { return nullptr; }

    OrderedMap<Guid, ARPeerData> peers;
    Guid self;
    std::vector<PoseHandler> handlers;
};

/// Makes a turret or a drone from the test templates by the prefab its info names.
class TestStationFactory final : public CombinerStationFactory {
public:
    static void Describe(TypeBuilder<TestStationFactory>& type) { type.Inject(&TestStationFactory::m_container); }

    // The prefab id is the file name: "Turret" loads "test/vivur/Turret", which the fixture's
    // constructor has added as content. The id is read before the info is moved into the station,
    // and the returned task is already finished.
    Task<Ref<CombinerStation>> Create(std::shared_ptr<StationOrmekObjectInfo> info) override
    {
        const Ref<SceneObject> made =
            m_container->Instantiate(Content::Load<SceneObject>("test/vivur/" + info->PrefabID()));
        const Ref<CombinerStation> station = made->GetComponent<CombinerStation>();
        station->SetStationInfo(std::move(info));
        TaskSource<Ref<CombinerStation>> source;
        source.SetResult(station);
        return source.ToTask();
    }

private:
    Ref<Container> m_container;
};

class VivurTurretsTest : public VivurFightTest {
protected:
    VivurTurretsTest()
    {
        Declare<VivurCombatStationOccupiedStateDidChangeSignal, CombinerCombatDidSetProximityRequiredSignal,
                ARDidRemovePeerSignal>();
        Content::AddFile("test/vivur/Turret.json", TURRET);
        Content::AddFile("test/vivur/Drone.json", DRONE);
        // Only the turret has a template. The air-strike station has none, which is why its use
        // logs an error that the last test takes.
        Protos::Settings::VivurCombatStationTemplateProto turret{.Station =
                                                                     VivurCombatStation::VIVUR_COMBAT_STATION_TURRET};
        turret.Action.Mutable().ActionDurationMs = 500;
        m_templates.m_stations.AddOrUpdateTemplate("turret", turret);
        GetContainer().BindInstance(Ref<IGameMasterTemplateService>(&m_templates));
        GetContainer().BindInstance(Ref<ICombinerSessionManager>(&m_fights));
        GetContainer().BindInstance(Ref<IARNetworkingManager>(&m_networking));
        // Bound in place of the real factory, so the manager gets its stations from the test
        // prefabs. The manager is also bound as its own class because Stand resolves it by that
        // class.
        GetContainer().Bind<TestStationFactory>().As<CombinerStationFactory>();
        GetContainer().Bind<StationObjectManager>().WithInterfaces().AsOwnClass();
    }

    // Each object is sent as a turret station, drones too. What it becomes depends on the
    // component in its prefab, so "Drone" yields a BlasterDroneController in spite of the kind set
    // here.
    static VivurCombatOrmekSpawnedObjectProto Station(const std::string& id, const std::string& prefab)
    {
        VivurCombatOrmekSpawnedObjectProto object;
        object.SpawnedObject.Mutable().ObjectId = id;
        object.SpawnedObject.Mutable().PrefabId = prefab;
        object.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_STATION;
        object.SetStation({.Station = VivurCombatStation::VIVUR_COMBAT_STATION_TURRET});
        return object;
    }

    /// The stations stand as one poll reply says, and run their first frame.
    Ref<StationObjectManager> Stand(std::vector<VivurCombatOrmekSpawnedObjectProto> objects)
    {
        // The container starts first, so that the manager exists and listens by the time the
        // update is fired.
        StartContainer();
        m_room.Apply({.OrmekSessionId = "room", .SpawnedObjects = std::move(objects)});
        Bus().Fire(VivurCombatOrmekSessionDidUpdateSignal{m_room});
        RunFrames(2);
        return Resolve<StationObjectManager>();
    }

    // An Attack with the same player and startMs is the other half of the pair that makes a
    // station fire.
    static VivurCombatPlayerAction Use(int32_t player, int64_t startMs, const std::string& station)
    {
        VivurCombatPlayerAction use;
        use.PlayerIndex = player;
        use.Type = Action::VIVUR_COMBAT_ACTION_USE_STATION;
        use.StartTime = DateTime::FromUnixMilliseconds(startMs);
        use.UseStationInfo = VivurCombatUseStationInfo{OrmekObjectHandle(station, -1)};
        return use;
    }

    // One instant serves for all three times. The target defaults to the Vivur, for which a turret
    // does fire.
    static VivurCombatPlayerAction Attack(int32_t player, int64_t startMs, TargetType target = TargetType::Vivur)
    {
        const DateTime start = DateTime::FromUnixMilliseconds(startMs);
        return VivurCombatPlayerAction::Attack(player, start, start, start, {.Type = target}, 10, false, false,
                                               std::nullopt);
    }

    // The tests look at the effects right after this call without running a frame, so the stations
    // have to react while the signal is being fired.
    void Play(const VivurCombatPlayerAction& action) { Bus().Fire(VivurCombatPlayerActionDidStartSignal{action}); }

    RewardTemplates m_templates;
    HeldSession m_fights;
    TestNetworking m_networking;
    VivurCombatOrmekSession m_room;
};

// Next is given one action at a time and returns a value only for the one that completes a pair.
// The halves may come in either order, but must share the player and the start, and the use must
// name the station asked about.
TEST_F(VivurTurretsTest, AStationUseAndItsAttackFireOnlyWhenTheyComeOneRightAfterTheOther)
{
    struct Case {
        const char* what;
        std::vector<VivurCombatPlayerAction> actions;
        std::vector<bool> fires;
    };
    const int64_t t = NOW_MS;
    // With an unrelated attack between, player 1's attack at t + 5 pushes out the waiting use, so
    // the attack at t finds no partner. A use of turret-b, however, leaves the waiting attack in
    // place, and the use of turret-a that follows still completes the pair. A completed pair is
    // forgotten, so a second equal attack gives nothing.
    const Case cases[] = {
        {"attack, then its use", {Attack(0, t), Use(0, t, "turret-a")}, {false, true}},
        {"use, then its attack", {Use(0, t, "turret-a"), Attack(0, t)}, {false, true}},
        {"another player's use", {Attack(0, t), Use(1, t, "turret-a")}, {false, false}},
        {"another start", {Use(0, t, "turret-a"), Attack(0, t + 1)}, {false, false}},
        {"an unrelated attack between", {Use(0, t, "turret-a"), Attack(1, t + 5), Attack(0, t)}, {false, false, false}},
        {"a use of another station is not kept",
         {Attack(0, t), Use(0, t, "turret-b"), Use(0, t, "turret-a")},
         {false, false, true}},
        {"a pair fires once", {Use(0, t, "turret-a"), Attack(0, t), Attack(0, t)}, {false, true, false}},
    };
    for (const Case& c : cases) {
        // The pairing remembers the last action, so each case needs a new one.
        TurretActionPairing pairing;
        // Indexes fires by action, so a case must list one expectation for each of its actions.
        for (size_t i = 0; i < c.actions.size(); ++i)
            EXPECT_EQ(pairing.Next(c.actions[i], "turret-a").has_value(), c.fires[i]) << c.what << ", action " << i;
    }
}

TEST_F(VivurTurretsTest, ATurretShootsTheVivurAndProjectilesButNotStationsOrPlayers)
{
    const auto stations = Stand({Station("turret-a", "Turret")});
    ASSERT_EQ(stations->SpawnedTurretStations().size(), 1u);
    const Ref<TurretController> turret = stations->SpawnedTurretStations().front();
    const auto shot =
        turret->GetSceneObject().GetTransform().Find("Shot")->GetSceneObject().GetComponent<Engine::ParticleSystem>();
    const auto quick = turret->GetSceneObject()
                           .GetTransform()
                           .Find("QuickShot")
                           ->GetSceneObject()
                           .GetComponent<Engine::ParticleSystem>();

    struct Case {
        TargetType target;
        bool normal, fast;
    };
    const Case cases[] = {{TargetType::Station, false, false},
                          {TargetType::Player, false, false},
                          {TargetType::Vivur, true, false},
                          {TargetType::Projectile, false, true},
                          {TargetType::VivurWeakPoint, true, false}};
    int64_t start = NOW_MS;
    for (const Case& c : cases) {
        // Both effects are stopped before each case. Otherwise Shot would still be emitting from
        // the Vivur case when the projectile case expects it to be silent.
        shot->Stop();
        quick->Stop();
        // Each case gets a start of its own, a second after the last, so that no action can pair
        // with one left from an earlier case.
        start += 1000;
        Play(Use(0, start, "turret-a"));
        Play(Attack(0, start, c.target));
        EXPECT_EQ(shot->IsEmitting(), c.normal) << EnumName(c.target);
        EXPECT_EQ(quick->IsEmitting(), c.fast) << EnumName(c.target);
    }
}

TEST_F(VivurTurretsTest, TheOutOfAmmoEffectShowsOnlyWhileTheSharedAmmoIsGone)
{
    const auto stations = Stand({Station("turret-a", "Turret")});
    const Ref<TurretController> turret = stations->SpawnedTurretStations().front();
    SceneObject& sparks = turret->GetSceneObject().GetTransform().Find("OutOfAmmo")->GetSceneObject();
    ASSERT_TRUE(sparks.IsActiveSelf()) << "a turret starts with no ammo";

    Bus().Fire(VivurCombatSessionDidUpdateSharedStateSignal{{.AmmoCount = 3}});
    EXPECT_FALSE(sparks.IsActiveSelf());
    EXPECT_EQ(turret->AmmoCount(), 3);
    Bus().Fire(VivurCombatSessionDidUpdateSharedStateSignal{{.AmmoCount = 2}});
    EXPECT_FALSE(sparks.IsActiveSelf()) << "a fall that leaves ammo";
    Bus().Fire(VivurCombatSessionDidUpdateSharedStateSignal{{.AmmoCount = 0}});
    EXPECT_TRUE(sparks.IsActiveSelf());
    EXPECT_TRUE(sparks.GetComponent<Engine::ParticleSystem>()->IsEmitting());
    // Hides the effect by hand. If the turret handled the second zero as news it would show the
    // effect again, so its staying hidden proves that only a changed count is acted on.
    sparks.SetActive(false);
    Bus().Fire(VivurCombatSessionDidUpdateSharedStateSignal{{.AmmoCount = 0}});
    EXPECT_FALSE(sparks.IsActiveSelf()) << "an equal count changes nothing";
}

TEST_F(VivurTurretsTest, TheTurretsBelongInTheOrderOfTheirIdsToTheHumansInTheOrderOfTheirIndices)
{
    // "bo" is the second human by index, so the second turret by id is this phone's; the third has no player.
    m_codename = "bo";
    VivurCombatProto combat = Fight();
    combat.CombatLog.push_back(Join(3, Human(4, "bo")));
    // Set before the stations stand, because nothing later in this test announces the session to
    // them.
    m_fights.session = StartedSession(combat);
    const auto& occupied = Record<VivurCombatStationOccupiedStateDidChangeSignal>();
    // Listed out of order, as the server may.
    const auto stations =
        Stand({Station("turret-c", "Turret"), Station("turret-a", "Turret"), Station("turret-b", "Turret")});
    ASSERT_EQ(stations->SpawnedTurretStations().size(), 3u);
    // Keyed by id, so the comparison does not depend on the order in which the manager lists its
    // turrets.
    std::map<std::string, bool> owned;
    for (const Ref<TurretController>& turret : stations->SpawnedTurretStations())
        owned[turret->StationInfo()->Handle().ObjectID] = turret->IsOccupied();
    EXPECT_EQ(owned, (std::map<std::string, bool>{{"turret-a", false}, {"turret-b", true}, {"turret-c", false}}));
    // Only turret-b changes from free to occupied. The two that stay free must not fire the
    // signal.
    EXPECT_EQ(occupied.size(), 1u);
}

TEST_F(VivurTurretsTest, DronesGoToThePeersOnceEachHasOneAndTheLocalOneRidesOnTheCamera)
{
    // The other phone is added first but has the higher number, so the order of joining and the
    // order of ids differ, and only an assignment by id passes.
    const Guid bo = m_networking.Add(2, {4, 0, 1});
    m_networking.self = m_networking.Add(1, {0, 0, 0});
    const Ref<Engine::Camera> camera = CreateComponent<Engine::Camera>();
    camera->GetTransform().SetPosition({0, 1.4f, 0});
    GetContainer().BindInstance(camera).WithId("AR");

    auto stations = Stand({Station("drone-1", "Drone")});
    ASSERT_EQ(stations->SpawnedBlasterDrones().size(), 1u);
    EXPECT_TRUE(stations->SpawnedBlasterDrones().front()->AssignedPlayerID().empty()) << "one drone for two peers";

    // The second reply names the standing drone again along with the new one. Now there are two
    // drones for two peers, and both can be assigned.
    m_room.Apply(
        {.OrmekSessionId = "room", .SpawnedObjects = {Station("drone-0", "Drone"), Station("drone-1", "Drone")}});
    Bus().Fire(VivurCombatOrmekSessionDidUpdateSignal{m_room});
    RunFrames(2);
    ASSERT_EQ(stations->SpawnedBlasterDrones().size(), 2u);
    Ref<BlasterDroneController> local, remote;
    // Sorts the drones by whether their player is this phone. Had both gone to the same peer, one
    // of the two references would stay empty and the assertion below would fail.
    for (const Ref<BlasterDroneController>& drone : stations->SpawnedBlasterDrones())
        (drone->AssignedPlayerID() == m_networking.self.ToString() ? local : remote) = drone;
    ASSERT_TRUE(local && remote);
    // Ids sort as text: drone-0 goes to the smaller peer id, that of this phone.
    EXPECT_EQ(local->StationInfo()->Handle().ObjectID, "drone-0");
    EXPECT_TRUE(local->IsOccupied());
    EXPECT_TRUE(local->GetTransform().IsChildOf(camera->GetTransform()));
    EXPECT_FALSE(remote->IsOccupied());
    EXPECT_EQ(remote->GetTransform().Position(), Vector3(4, 0, 1));
    EXPECT_TRUE(local->GetSceneObject().GetComponentInChildren<AimConstraint>()->IsEnabled()) << "built, so it aims";

    // The other phone's drone follows it and fires a burst for each of its pairs; the local one only from the finger.
    m_networking.Move(bo, {5, 0, 2});
    // No frame has run since the move, so the drone must follow within the pose handler itself.
    EXPECT_EQ(remote->GetTransform().Position(), Vector3(5, 0, 2));
    Play(Use(1, NOW_MS, "drone-1"));
    Play(Attack(1, NOW_MS));
    Play(Use(0, NOW_MS, "drone-0"));
    Play(Attack(0, NOW_MS));
    EXPECT_TRUE(remote->IsFiring());
    EXPECT_FALSE(local->IsFiring());
    // The engine runs 60 frames a second here, so 61 frames go just past the end of the one-second
    // burst.
    RunFrames(61);
    EXPECT_FALSE(remote->IsFiring()) << "a burst lasts a second";

    // When that phone leaves, its drone goes.
    Bus().Fire(ARDidRemovePeerSignal{bo.ToString()});
    EXPECT_FALSE(remote->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(local->GetSceneObject().IsActiveSelf());
}

TEST_F(VivurTurretsTest, TheDronesBeamEndsAtThePointItAimsAtNearOrFar)
{
    m_networking.self = m_networking.Add(1, {0, 0, 0});
    auto stations = Stand({Station("drone-0", "Drone")});
    ASSERT_EQ(stations->SpawnedBlasterDrones().size(), 1u);
    const Ref<BlasterDroneController> drone = stations->SpawnedBlasterDrones().front();
    const Ref<Transform> beam = drone->GetTransform().Find("Craft/Muzzle/Beam");
    ASSERT_TRUE(beam);
    // With the drone at the origin, the second point is about 0.88 from Craft; less the 0.1 to
    // Muzzle, the beam must shrink from 3 to about 0.78. The third point is about 11.6 away and
    // stretches it to about 11.5.
    for (const Vector3 point : {Vector3(0.5f, 1.5f, 8), Vector3(-0.3f, 0.2f, 1.6f), Vector3(2, 3, 12)}) {
        drone->UpdateAim(point, false);
        // Gives the constraint a frame to turn Craft before the beam is measured.
        RunFrames(1);
        // The beam's position is its centre, so its far end lies half its world length ahead.
        const Vector3 end = beam->Position() + beam->Forward() * (beam->LossyScale().z / 2);
        EXPECT_LT(Distance(end, point), 0.01f) << point.x << ", " << point.y << ", " << point.z;
        EXPECT_NEAR(beam->LossyScale().x, 0.01f, 1e-5f) << "only its length changes";
    }
}

TEST_F(VivurTurretsTest, TheStrikeCraftFliesInStrikesUntilItsEffectEndsAndFliesBack)
{
    const Ref<SceneObject> craft = Instantiate(Content::Parse<SceneObject>(R"({
      "position": [-3, 2, 0],
      "AirStrike": {"m_localFlightDestination": [3, 0, 0], "m_flightSpeed": 30, "m_strikeFx": "Blast"},
      "children": {"Blast": {"ParticleSystem": {"duration": 0.5, "lifetime": 0.2, "playOnEnable": false}}}})"));
    const Ref<AirStrike> strike = craft->GetComponent<AirStrike>();
    // The craft hides itself during its first frame, so the state is read only after that.
    RunFrames(1);
    EXPECT_FALSE(craft->IsActiveSelf()) << "it waits out of sight";
    EXPECT_EQ(strike->CurrentState(), AirStrike::State::Inactive);

    strike->Launch();
    EXPECT_TRUE(craft->IsActiveSelf());
    RunFrames(7); // 3 units at half a unit a frame
    EXPECT_EQ(strike->CurrentState(), AirStrike::State::Attacking);
    // The destination is an offset from where the craft stands: (-3, 2, 0) plus (3, 0, 0) gives
    // (0, 2, 0).
    EXPECT_EQ(craft->GetTransform().Position(), Vector3(0, 2, 0));
    // The blast takes at most 0.5 s of emission and 0.2 s of particle life, about 42 frames, and
    // the way back 6 more, so 60 frames leave some to spare.
    RunFrames(60);
    EXPECT_EQ(strike->CurrentState(), AirStrike::State::Inactive) << "back once the blast is over";
    EXPECT_EQ(craft->GetTransform().Position(), Vector3(-3, 2, 0));
    EXPECT_FALSE(craft->IsActiveSelf());

    // A use of the air-strike station, this phone's or another's, calls the craft in; a use of another does not.
    GetContainer().BindInstance(strike);
    auto object = Station("air", "AirStrike");
    // Station has marked the object as a turret, so the kind is replaced here.
    object.SetStation({.Station = VivurCombatStation::VIVUR_COMBAT_STATION_AIR_STRIKE});
    auto info = std::make_shared<StationOrmekObjectInfo>();
    info->Set(object);
    // This station is made by hand, without the manager. The craft is bound before it, as nothing
    // else in the test links the two.
    const Ref<AirStrikeStation> station = CreateComponent<AirStrikeStation>();
    station->SetStationInfo(std::move(info));
    Play(Use(1, NOW_MS, "turret-a"));
    EXPECT_EQ(strike->CurrentState(), AirStrike::State::Inactive);
    Play(Use(1, NOW_MS, "air"));
    // The missing template is logged once, but does not keep the craft from being called in.
    EXPECT_EQ(TakeErrors("Missing station template data for VIVUR_COMBAT_STATION_AIR_STRIKE"), 1);
    EXPECT_EQ(strike->CurrentState(), AirStrike::State::FlyingIn);
}

} // namespace
} // namespace Tavro
