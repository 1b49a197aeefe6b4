/*
 * Runs the fight's polling loop against the sandbox's server, together with the services it works
 * with: the session, the timeline of predicted actions, the peer network, the scanner and the
 * player's attacks. StartAFight sets up a fight, waits for the server's answer and only then
 * announces combat, which sets the polls going. Predictions made on the phone are queued, leave
 * with the next poll and stay in the timeline unless the server refuses them. Messages from other
 * phones arrive through the room's networking instead. Time passes only through the frames that a
 * test runs.
 */
#include "ar/vivur/CombinerInteractionManager.h"
#include "ar/api/ARSignals.h"
#include "ar/api/CombinerSignals.h"
#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/api/vivur/stations/CombinerStationSignals.h"
#include "ar/proximity/ARProximityController.h"
#include "ar/vivur/CombinerAnalytics.h"
#include "ar/vivur/CombinerCombatResults.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/CombinerP2PService.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "ar/vivur/CombinerSessionManager.h"
#include "ar/vivur/LatencyCalculator.h"
#include "ar/vivur/VXCombinerCombatService.h"
#include "ar/vivur/VivurCombatActionHandler.h"
#include "ar/vivur/aiming/AttackTarget.h"
#include "ar/vivur/aiming/PlayerAttackManager.h"
#include "ar/vivur/aiming/ReticleController.h"
#include "ar/vivur/stations/BlasterDroneController.h"
#include "ar/vivur/stations/CombinerStations.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/api/rpc/ServerTime.h"
#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "core/rpc/VXTimeService.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "protocol/combinerpeeractions/CombinerPeerActions.h"
#include "protocol/core/Rpc.h"
#include "signals/GameStateSignals.h"
#include "startup/templates/GameMasterTemplatesInstaller.h"
#include "tests/ar/vivur/RoomNetworking.h"
#include "tests/ar/vivur/VivurFightTest.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;
using Action = VivurCombatAction;

/// Keeps the game state that was asked for: the real manager would load the fight's scene.
struct HeldGameState final : IGameStateManager {
    GameState CurrentState() const override { return state; }
    GameState PreviousState() const override { return GameState::None; }
    void SetState(GameState next) override { state = next; }
    void RevertToPreviousState() override {}
    void CommitCurrentState() override {}
    void ResetToMap() override { state = GameState::Map; }

    GameState state = GameState::Map;
};

/// The fight's update loop in its scene, against the sandbox's server, with the templates that it serves.
class CombinerInteractionManagerTest : public RPCTest {
protected:
    CombinerInteractionManagerTest()
    {
        // The RPC layer and the template service come first, since the constructor sends its
        // template request through them further down.
        InstallRPC();
        Install(Content::Load<GameMasterTemplatesInstaller>("core/GameMasterTemplates"));
        Declare<VivurCombatSessionDidStartSignal, VivurCombatSessionDidEndSignal, VivurCombatSessionDidLogSignal,
                VivurCombatSessionDidUpdatePlayersSignal, VivurCombatSessionDidUpdateSharedStateSignal,
                VivurCombatOrmekSessionDidUpdateSignal, VivurCombatStateDidChangeSignal, VivurCombatPlayerDidJoinSignal,
                VivurCombatPlayerDidLeaveSignal, VivurCombatCharacterStatsDidChangeSignal,
                VivurCombatPlayerCharacterDidDieSignal, VivurCombatCombinerShieldDidUpdateSignal,
                CombinerCombatEndTimeDidChangeSignal, VivurCombatPlayersDidWinSignal, VivurCombatPlayersDidLoseSignal,
                GameStateDidChangeSignal, VivurCombatPlayerActionDidStartSignal,
                VivurCombatPlayerActionDidDealDamageSignal, VivurCombatPlayerActionDidEndSignal,
                VivurCombatCharacterActivateShieldSignal, VivurCombatPlayerShieldDidActivateSignal,
                CombinerCombatTimerDamagedSignal, CombinerCombatDidInterruptCombinerSignal,
                CombinerPlayerDidBecomeHostSignal, CombinerPlayerDidBecomePeerSignal,
                CombinerPlayerDidSetupLocalARSignal, CombinerPlayerDidJoinP2PSignal, CombinerCombatWeakpointAddedSignal,
                CombinerCombatWeakpointRemovedSignal, CombinerCombatWeakpointReceivedDamageSignal,
                CombinerGameStateDidChangeSignal, VivurCombatDidPlaceTurretSignal,
                VivurCombatHostDidFinishARSetupSignal, VivurCombatDidScanCombinerSignal,
                VivurCombatPlayerMovementUpdatedSignal, ARMultipeerNetworkingDidInitializeSignal>();
        GetContainer().BindInstance<IGameStateManager>(m_states);
        GetContainer().Bind<VXTimeService>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<Latency::LatencyCalculator>(5).WithInterfaces();
        GetContainer().Bind<VXCombinerCombatService>().WithInterfaces();
        GetContainer().Bind<CombinerCombatSessionFactoryImpl>().As<CombinerCombatSessionFactory>();
        GetContainer().Bind<CombinerAnalyticsFactoryImpl>().As<CombinerAnalyticsFactory>();
        GetContainer().Bind<CombinerCombatWeakpointFactoryImpl>().As<CombinerCombatWeakpointFactory>();
        GetContainer().Bind<VivurCombatSessionPlayerFactoryImpl>().As<VivurCombatSessionPlayerFactory>();
        GetContainer().Bind<CombinerSessionManager>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<VivurRoom::RoomNetworking>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<CombinerP2PService>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<VivurCombatActionHandler>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<CombinerCombatDamageHandler>().WithInterfaces().AsOwnClass();
        // The 2 is the interval between polls in seconds, which the first test's waits of 1.5 and
        // 2.5 seconds are measured against.
        GetContainer().Bind<CombinerInteractionManager>(2.0f).WithInterfaces().AsOwnClass();
        // Counts each request sent from here on, those of the connection and the templates
        // included. StartAFight empties the list, so that within a fight the count means polls.
        m_polls = &Record<RPCRequestSentSignal>();
        Connect();
        // The templates are fetched and settled before a test can start a fight, so the fight
        // finds them loaded.
        Rpc().Send(Resolve<IGameMasterTemplateService>()->MakeDownloadGMTsRequest(0, 0, {}));
        Settle();
        Resolve<CombinerP2PService>()->Initialize();
    }

    // Resolved on each call instead of being kept, so the fixture holds no references of its own
    // to the services.
    static Ref<CombinerSessionManager> Fights() { return Resolve<CombinerSessionManager>(); }
    static Ref<CombinerInteractionManager> Loop() { return Resolve<CombinerInteractionManager>(); }
    static Ref<VivurCombatActionHandler> Timeline() { return Resolve<VivurCombatActionHandler>(); }

    // Takes a fight from its setup to combat. The assertions return from this helper only, so a
    // test that calls it would still go on after a failure here.
    void StartAFight()
    {
        ASSERT_TRUE(Fights()->StartSetup(CombinerCombatContext::GetStandardContext(
            Protos::Common::Character::CHARACTER_KESTRIN, 7, MapPOIInfo{.RegionID = "region"})));
        bool answered = false;
        Fights()->StartCombat("03E7", Unowned([&](const StartVivurCombatResult&) { answered = true; }));
        // The answer comes in a later frame, so frames are run until the callback has set the
        // flag.
        ASSERT_TRUE(RunUntil([&] { return answered; }));
        ASSERT_TRUE(Fights()->Session() && Fights()->Session()->LocalPlayer());
        // Cleared before combat is announced: the requests of the start are forgotten, and the
        // poll that follows the signal is counted.
        m_polls->clear();
        Bus().Fire(CombinerGameStateDidChangeSignal{CombinerGameState::InCombat, CombinerGameState::HostCombatSetup});
    }

    /// The fight's shield station, as the server's room has it.
    static const StationOrmekObjectInfo& ShieldStation()
    {
        // The reference points into the session's room, so the tests ask for the station anew at
        // each use. A room without it makes at() throw.
        return Fights()->Session()->OrmekSession().Stations().at("station-shield");
    }

    size_t Polls() const { return m_polls->size(); }

    HeldGameState m_states;
    std::vector<RPCRequestSentSignal>* m_polls = nullptr;
};

TEST_F(CombinerInteractionManagerTest, PollsOnceAnIntervalAndSendsEachPredictionOnce)
{
    StartAFight();
    // Both are queued before the first frame, so the first poll has to take the prediction and the
    // movement along together and leave both queues empty.
    Loop()->ActivateShield(ShieldStation(), 5);
    Loop()->QueuePlayerMovement({1, 1.4f, 2}, Quaternion::Identity());
    RunFrames(1);
    EXPECT_EQ(Polls(), 1u);
    EXPECT_TRUE(Loop()->OutgoingPredictions().empty());
    EXPECT_TRUE(Loop()->OutgoingMovements().empty());
    // 1.5 seconds lie inside the 2 second interval. The further second brings the sum to 2.5, past
    // one interval but not two, so exactly one more poll is due.
    RunSeconds(1.5);
    EXPECT_EQ(Polls(), 1u);
    RunSeconds(1);
    EXPECT_EQ(Polls(), 2u);
    // Leaving combat stops the polls.
    Bus().Fire(CombinerGameStateDidChangeSignal{CombinerGameState::Leave, CombinerGameState::InCombat});
    // Long enough for another two polls if the loop were still running.
    RunSeconds(4);
    EXPECT_EQ(Polls(), 2u);
}

TEST_F(CombinerInteractionManagerTest, ARefusedStationUseLeavesTheTimelineButItsShieldStays)
{
    StartAFight();
    Loop()->ActivateShield(ShieldStation(), 5);
    // Waits for the server's reply to the first use, so that the second one meets a station
    // already used.
    Settle();
    // The station is cooling down: the server refuses the second use.
    RunSeconds(0.1);
    Loop()->ActivateShield(ShieldStation(), 5);
    // The second use travels with the second poll, so its refusal can be known only after that
    // poll and the reply that Settle waits for.
    ASSERT_TRUE(RunUntil([&] { return Polls() >= 2; }));
    Settle();
    // The timeline is kept by player index; these are the local player's own entries.
    const auto& mine = Timeline()->Actions().at(Fights()->Session()->LocalPlayer()->PlayerIndex());
    const auto count = [&](Action kind) {
        return std::ranges::count_if(mine, [&](const auto& entry) { return entry.Action.Type == kind; });
    };
    // Each activation enters a station use and a shield. Of the two uses the refused one is taken
    // back, while both shields remain.
    EXPECT_EQ(count(Action::VIVUR_COMBAT_ACTION_USE_STATION), 1);
    EXPECT_EQ(count(Action::VIVUR_COMBAT_ACTION_SHIELD), 2);
}

TEST_F(CombinerInteractionManagerTest, ACollectionOutsideCombatIsRefused)
{
    // No fight has been started here, so the call has to be refused with an error before it queues
    // anything.
    Loop()->CollectAmmoPickup(OrmekObjectHandle("ammo", 1));
    EXPECT_EQ(TakeErrors("Failed collecting ammo pickup: Combat hasn't started"), 1);
    EXPECT_TRUE(Loop()->OutgoingPredictions().empty());
}

TEST_F(CombinerInteractionManagerTest, TheScannerMarksWeakSpotsForEveryPhoneOnlyWhileItsPlayerStandsAtIt)
{
    Declare<VivurCombatStationOccupiedStateDidChangeSignal, CombinerCombatDidSetProximityRequiredSignal,
            VivurCombatScanButtonDidTapSignal>();
    StartAFight();
    // One object holds the scanner, its proximity handler and the array of targets, and refers to
    // itself with ".". Four targets exist although a scan marks three, so a scan has to choose
    // among them.
    const Ref<SceneObject> object = GetContainer().Instantiate(Content::Parse<SceneObject>(R"({
        "ScannerStation": {"m_playerProximityOccupiedHandler": ".", "m_combinerTargetArray": ".",
                           "m_weakPointDisplayBase": {}},
        "ARProximityOccupiedHandler": {"m_occupiedDistance": 1},
        "CombinerTargetArray": {"m_targets": ["A", "B", "C", "D"]},
        "children": {"A": {"CombinerTarget": {"m_targetId": "A"}}, "B": {"CombinerTarget": {"m_targetId": "B"}},
                     "C": {"CombinerTarget": {"m_targetId": "C"}}, "D": {"CombinerTarget": {"m_targetId": "D"}}}})"));
    const auto scanner = object->GetComponent<ScannerStation>();
    // The server's room stands the scanner.
    scanner->SetStationInfo(
        std::make_shared<StationOrmekObjectInfo>(Fights()->Session()->OrmekSession().Stations().at("station-scanner")));
    VivurRoom::Room& room = Resolve<VivurRoom::RoomNetworking>()->room;
    const auto marked = [&] {
        // Names the target under which each marker hangs. Because it is a set, two markers on one
        // target count once, so a size of 3 proves three different targets.
        std::set<std::string> targets;
        for (const Ref<SceneObject>& marker : scanner->WeakPoints())
            targets.insert(marker->GetTransform().Parent()->GetSceneObject().Name());
        return targets;
    };

    // Away from the scanner a tap scans nothing and tells no other phone.
    Bus().Fire(CombinerCombatDidSetProximityRequiredSignal{true});
    // The counter covers all that this phone sends, so it is compared with its value before the
    // tap and not with 0.
    const int sentBefore = room.sent;
    Bus().Fire(VivurCombatScanButtonDidTapSignal{});
    EXPECT_EQ(room.sent, sentBefore);
    EXPECT_TRUE(scanner->WeakPoints().empty());

    // At it, a scan marks three different targets here and goes to the other phones.
    object->GetComponent<ARProximityOccupiedHandler>()->SetOccupied(true);
    // The same tap as before; only the occupied state set directly above differs, so no phone has
    // to be moved.
    Bus().Fire(VivurCombatScanButtonDidTapSignal{});
    EXPECT_GT(room.sent, sentBefore);
    EXPECT_EQ(marked().size(), 3u);

    // Another phone's scan takes the markers' place; an id unknown here ends it with an error.
    room.Deliver(room.other, static_cast<uint32_t>(CombinerPeerActionTag::ScannedCombiner),
                 Protos::CombinerPeerActions::ScanCombinerProto{.TargetIds = {"B", "nowhere", "C"}});
    // The message is handled in a frame, not on delivery. B comes before the unknown id and is
    // marked, C comes after it and is not, so the order of the three ids matters.
    RunFrames(1);
    EXPECT_EQ(TakeErrors("Scanned weak point for nonexistent weak point target ID"), 1);
    EXPECT_EQ(marked(), std::set<std::string>{"B"});
}

/// Drones from a small template, and every other station as one that does nothing here.
class DroneFactory final : public CombinerStationFactory {
public:
    static void Describe(TypeBuilder<DroneFactory>& type) { type.Inject(&DroneFactory::m_container); }

    Task<Ref<CombinerStation>> Create(std::shared_ptr<StationOrmekObjectInfo> info) override
    {
        // The prefab id picks the template. The drone needs the child that its m_aimTarget names;
        // any other id gives a station that the attack does not use.
        const char* json = info->PrefabID() == "Drone" ? R"({"BlasterDroneController": {"m_aimTarget": "Aim"},
                                                              "children": {"Aim": {}}})"
                                                       : R"({"HackingStation": {}})";
        const Ref<CombinerStation> station =
            m_container->Instantiate(Content::Parse<SceneObject>(json))->GetComponent<CombinerStation>();
        // The info is moved away only here, after its prefab id has been read above.
        station->SetStationInfo(std::move(info));
        TaskSource<Ref<CombinerStation>> source;
        source.SetResult(station);
        return source.ToTask();
    }

private:
    Ref<Container> m_container;
};

/// The vivur as the aim ray meets it: one box on the aim's layer.
class VivurBody final : public OrmekSpawnedObjectBase {
public:
    static void Describe(TypeBuilder<VivurBody>& type) { type.NoMembers(); }
    const IOrmekObjectInfo* Info() const override { return info.get(); }
    // Null until the test fills it in from the running fight, since the enemy is known only once
    // the server has answered.
    std::shared_ptr<EnemyOrmekObjectInfo> info;
};

TEST_F(CombinerInteractionManagerTest, APeersPredictionWaitsForAPlayerNotYetKnownButNeverSpeaksForThisPhone)
{
    StartAFight();
    const CombinerCombatSession& session = *Fights()->Session();
    const int32_t local = session.LocalPlayer()->PlayerIndex();
    int32_t unknown = 0;
    // Finds the lowest index that no player of the session has, whatever players the server has
    // put into the fight.
    while (session.TryGetPlayer(unknown))
        ++unknown;
    const auto prediction = [](int32_t player) {
        // Dated a minute ahead, so that its time does not come while the test runs.
        return VivurCombatPlayerAction::CollectAmmoPickup(player, ServerTime::UTCNow().AddSeconds(60),
                                                          OrmekObjectHandle("ammo", 1))
            .ToPeerPredictionProto();
    };
    VivurRoom::Room& room = Resolve<VivurRoom::RoomNetworking>()->room;
    const auto tag = static_cast<uint32_t>(CombinerPeerActionTag::ActionPrediction);
    // A phone whose fight has just started speaks before this phone's next poll brings its player.
    room.Deliver(room.host, tag, prediction(unknown));
    // The same kind of message but in the local player's name. Only this phone may predict for
    // that player, so it must be dropped with a warning.
    room.Deliver(room.other, tag, prediction(local));
    RunFrames(1);
    EXPECT_TRUE(Timeline()->Actions().contains(unknown)) << "queued until the player is known";
    EXPECT_FALSE(Timeline()->Actions().contains(local));
    // Exactly one warning: the prediction for the unknown player is kept without a complaint.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Ignored a peer's prediction for player"), 1);
}

TEST_F(CombinerInteractionManagerTest, AFingerOnTheVivurFiresTheOwnDroneAndSendsAShotWhenTheFightAllows)
{
    // Both types are registered before they are used, since the layouts and the container below
    // refer to them.
    RegisterType<DroneFactory>();
    RegisterType<VivurBody>();
    Declare<VivurCombatStationOccupiedStateDidChangeSignal, CombinerCombatDidSetProximityRequiredSignal,
            VivurCombatHackButtonDidTapSignal, ARDidRemovePeerSignal>();
    auto& networking = *Resolve<VivurRoom::RoomNetworking>();
    // Enters this phone's own peer, under its own identifier, before the container starts.
    networking.peers.Add(networking.room.self->Identifier(), ARPeerData{.m_rawPeer = networking.room.self});
    GetContainer().Bind<DroneFactory>().As<CombinerStationFactory>();
    GetContainer().Bind<StationObjectManager>().WithInterfaces().AsOwnClass();
    GetContainer().Bind<ReticleManager>().AsOwnClass();
    const Ref<SceneObject> camera = Instantiate(Content::Parse<SceneObject>(
        R"({"position": [0, 1.4, 0], "Camera": {"fieldOfView": 60}, "CombinerSceneCamera": {}})"));
    GetContainer().BindInstance(camera->GetComponent<CombinerSceneCamera>());
    StartContainer();
    const Ref<ReticleController> reticle =
        Instantiate(Content::Parse<SceneObject>(R"({"Canvas": {}, "RectTransform": {},
        "children": {"Reticle": {"RectTransform": {"anchor": "Center", "size": [64, 64]},
                                 "ReticleController": {"m_crosshair": "Reticle/Crosshair"},
                                 "children": {"Crosshair": {"RectTransform": {}, "CanvasGroup": {}}}}}})"))
            ->GetComponentInChildren<ReticleController>();
    // The attack manager aims through the shared reticle manager, so the reticle is handed over
    // before that component is created.
    Resolve<ReticleManager>()->SetReticle(reticle);
    const Ref<PlayerAttackManager> attacks = CreateComponent<PlayerAttackManager>();

    StartAFight();
    const auto stations = Resolve<StationObjectManager>();
    // Stations are created after the fight's room has arrived, so the own drone turns up only some
    // frames after the start.
    ASSERT_TRUE(RunUntil([&] { return attacks->SelfBlaster() != nullptr; })) << "the own drone found";
    const Ref<BlasterDroneController> drone = attacks->SelfBlaster();
    const Ref<SceneObject> vivur = Instantiate(Content::Parse<SceneObject>(
        R"({"position": [0, 1.4, 6], "layer": 26, "VivurBody": {}, "BoxCollider": {},
            "AttackTarget": {"m_ormekObject": "."}})"));
    // A copy of the server's enemy, so that an attack on this body names an object that the fight
    // knows.
    vivur->GetComponent<VivurBody>()->info =
        std::make_shared<EnemyOrmekObjectInfo>(Fights()->Session()->OrmekSession().Enemies().begin()->second);
    // Camera and vivur both stand at a height of 1.4 with the vivur straight ahead, so the ray
    // through the middle meets its box and the one through the other point passes it.
    const Vector2 middle{270, 480};
    const Vector2 aside{20, 900};
    // Puts the reticle in place by hand and runs a few frames, so that the attack manager has
    // acted on it before the next check.
    const auto hold = [&](Vector2 reticleAt, bool shows) {
        reticle->SetReticleIsVisible(shows);
        reticle->SetReticleScreenPosition(reticleAt);
        RunFrames(3);
    };
    // Counts the shots still waiting to be sent. A poll empties that queue, so the number covers
    // only the time since the last one.
    const auto shots = [] {
        return std::ranges::count_if(Loop()->OutgoingPredictions(), [](const VivurCombatPlayerAction& action) {
            return action.Type == Action::VIVUR_COMBAT_ACTION_USE_STATION;
        });
    };

    // Outside combat a finger does nothing, and neither does one with the reticle hidden or over empty space.
    InputFeed::TouchDown({270, 100});
    // The finger rests at one spot from here to the end, away from both reticle positions, because
    // the aim follows the reticle and not the touch. The signal names the new state first and the
    // old one second, so this leaves combat.
    Bus().Fire(CombinerGameStateDidChangeSignal{CombinerGameState::HostCombatSetup, CombinerGameState::InCombat});
    hold(middle, true);
    EXPECT_FALSE(drone->IsFiring()) << "outside combat";
    Bus().Fire(CombinerGameStateDidChangeSignal{CombinerGameState::InCombat, CombinerGameState::HostCombatSetup});
    hold(middle, false);
    EXPECT_FALSE(drone->IsFiring()) << "the reticle hidden";
    hold(aside, true);
    EXPECT_FALSE(drone->IsFiring()) << "nothing under the reticle";
    EXPECT_EQ(shots(), 0);

    // With the shared ammo spent the drone still fires at the vivur, but sends nothing; the server's next reply
    // gives the ammo back.
    const DateTime now = ServerTime::UTCNow();
    const int32_t self = Fights()->Session()->LocalPlayer()->PlayerIndex();
    // Each predicted attack costs one unit of the shared ammo, so the loop ends at 0. The attacks
    // are only announced on the bus and never queued, which keeps the count of shots at 0.
    while (Fights()->Session()->SharedState().AmmoCount > 0)
        Bus().Fire(VivurCombatPlayerActionDidStartSignal{VivurCombatPlayerAction::Attack(
            self, now, now, now, VivurCombatTarget{.Type = VivurCombatTarget::TargetType::Vivur}, 1, false, false,
            std::nullopt)});
    hold(middle, true);
    EXPECT_TRUE(drone->IsFiring()) << "without ammo";
    // Asked directly as well: with no ammo the call reports that nothing was sent.
    EXPECT_FALSE(attacks->TrySendAttackAction(*drone, vivur->GetComponent<AttackTarget>().Get()));
    EXPECT_EQ(shots(), 0) << "without ammo";
    // A shot that was not sent must not use up the charge, or the drone could not shoot once ammo
    // returns.
    EXPECT_TRUE(drone->IsCharged());
    // The reticle leaves the vivur before the ammo comes back. Left on it, the drone would send
    // its shot during the wait, at a moment the test does not control.
    hold(aside, true);
    ASSERT_TRUE(RunUntil([] { return Fights()->Session()->SharedState().AmmoCount > 0; }));

    // On the vivur the drone fires while the finger rests, and one shot goes out until the drone is charged again.
    hold(middle, true);
    EXPECT_TRUE(drone->IsFiring());
    // The wait above ended with a server reply, so a poll has just passed and the new shot is
    // still in the queue when it is counted.
    EXPECT_EQ(shots(), 1);
    EXPECT_FALSE(drone->IsCharged());
    // The finger still rests on the vivur and the drone keeps firing, but these frames are too few
    // to charge it again, so no second shot is added.
    RunFrames(10);
    EXPECT_EQ(shots(), 1) << "the drone recharges between shots";
    EXPECT_FALSE(attacks->TrySendAttackAction(*drone, nullptr)) << "no target";
    InputFeed::TouchUp({270, 100});
    RunFrames(2);
    EXPECT_FALSE(drone->IsFiring()) << "the finger lifted";
}

} // namespace
} // namespace Tavro
