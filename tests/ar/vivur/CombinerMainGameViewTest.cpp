/*
 * Drives the fight's main view through a small scene and checks what it does with the turret
 * beacon and the combat group. The inputs are the host flag on a networking object that the
 * fixture owns, the state held by the state manager, and signals fired on the bus. The results are
 * read back from the scene, the beacon's animator and a list of recorded signals. Bindings go in
 * before the container starts, and the scene is built after that.
 */
#include "ar/vivur/CombinerMainGameView.h"
#include "ar/api/ARSignals.h"
#include "ar/api/CombinerSignals.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/beacon/CombinerBeaconController.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/Authored.h"
#include "tests/ar/vivur/RoomNetworking.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

/// A state of the fight that only names itself.
template <CombinerGameState ID>
class Bare final : public CombinerGameStateBase {
public:
    // The ID is part of the type, so each state is a class of its own that the container can bind
    // and build separately.
    Bare() { RegisterType<Bare>(); }
    static void Describe(TypeBuilder<Bare>& type) { type.NoMembers(); }
    CombinerGameState StateID() const override { return ID; }
};

/// The fight scene's groups and main view with the turret beacon's template, over a phone that hosts or joins.
class CombinerMainGameViewTest : public SignalTest {
protected:
    static constexpr Vector3 CAMERA{0, 1.4f, 0};

    CombinerMainGameViewTest()
    {
        Sandbox::Authored::Mount();
        Declare<CombinerGameStateDidChangeSignal, ARDidDetectHitTestSignal, VivurCombatDidPlaceTurretSignal,
                VivurCombatPlayersDidWinSignal, VivurCombatPlayersDidLoseSignal>();
        m_placed = &Record<CombinerDidPlaceTurretBeaconSignal>();
        // Bound by address: a test that changes isHost on the fixture's member changes the very
        // object the container hands out, with no second binding.
        GetContainer().BindInstance(Ref<IARNetworkingManager>(&m_networking));
        const Ref<SceneObject> cameraObject = SceneObject::Create("ARCamera");
        cameraObject->GetTransform().SetPosition(CAMERA);
        GetContainer().BindInstance(cameraObject->AddComponent<Engine::Camera>()).WithId("AR");
        GetContainer().Bind<CombinerGameStateManager>().WithInterfaces().AsOwnClass();
        BindStates<CombinerGameState::Initialize, CombinerGameState::ARSetup, CombinerGameState::HostCombatSetup,
                   CombinerGameState::InCombat, CombinerGameState::Win>();
        StartContainer();
        m_scene = GetContainer().Instantiate(Content::Parse<SceneObject>(R"({"children": {
            "MainGameView": {"CombinerMainGameView": {"m_beaconPrefab": "@builtin/ar/vivur/TurretBeacon",
                                                      "m_setupGroup": "/Setup", "m_combatGroup": "/Combat"}},
            "Setup": {},
            "Combat": {}}})"));
        m_view = m_scene->GetComponentInChildren<CombinerMainGameView>();
        RunFrames(1);
    }

    // Folds over the comma, making one binding per ID, each offered to the state manager alone.
    template <CombinerGameState... IDs>
    static void BindStates()
    {
        (GetContainer().Bind<Bare<IDs>>().WithInterfaces().template OnlyFor<CombinerGameStateManager>(), ...);
    }

    static CombinerGameStateManager& States() { return *Resolve<CombinerGameStateManager>(); }
    SceneObject& Group(std::string_view name) { return m_scene->GetTransform().Find(name)->GetSceneObject(); }
    // Hands out the view's own reference, not a copy, so it turns empty as soon as the view lets
    // the beacon go.
    const Ref<CombinerBeaconController>& Beacon() { return m_view->BeaconInstance(); }
    std::string BeaconState() { return std::string(Beacon()->GetComponent<Animator>()->CurrentState().name); }

    VivurRoom::RoomNetworking m_networking;
    Ref<SceneObject> m_scene;
    Ref<CombinerMainGameView> m_view;
    std::vector<CombinerDidPlaceTurretBeaconSignal>* m_placed = nullptr;
};

TEST_F(CombinerMainGameViewTest, OnlyTheHostSettingUpItsTurretPlacesTheBeacon)
{
    ASSERT_TRUE(Beacon());
    EXPECT_EQ(Beacon()->GetTransform().Parent(), &Group("Setup").GetTransform()) << "made under the set-up group";
    EXPECT_FALSE(Beacon()->GetSceneObject().IsActiveSelf()) << "hidden until the floor is tapped";

    struct Case {
        const char* what;
        bool isHost;
        CombinerGameState state;
    };
    // Each case breaks one of the two conditions: the first has the right state without being
    // host, the other two are host in the wrong state.
    for (const Case& c : {Case{"a peer setting up", false, CombinerGameState::HostCombatSetup},
                          Case{"the host mapping the room", true, CombinerGameState::ARSetup},
                          Case{"the host after the fight", true, CombinerGameState::Win}}) {
        m_networking.isHost = c.isHost;
        States().SetState(c.state);
        Bus().Fire(ARDidDetectHitTestSignal{{1, 0, 3}});
        // The frames give a late reaction time to show up before its absence is checked.
        RunFrames(2);
        EXPECT_TRUE(m_placed->empty()) << c.what;
        EXPECT_FALSE(Beacon()->GetSceneObject().IsActiveSelf()) << c.what;
    }

    m_networking.isHost = true;
    States().SetState(CombinerGameState::HostCombatSetup);
    const Vector3 floor{1, 0, 3};
    Bus().Fire(ARDidDetectHitTestSignal{floor});
    ASSERT_EQ(m_placed->size(), 1u);
    EXPECT_EQ(m_placed->back().Position, floor);
    EXPECT_TRUE(Beacon()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Beacon()->GetTransform().Position(), floor);
    const Vector3 facing = Beacon()->GetTransform().Forward();
    EXPECT_NEAR(facing.y, 0, 1e-5) << "the beacon stands upright";
    // The camera stands 1.4 above the origin, so the straight line to the tap would slope down
    // along (1, -1.4, 3). The height is dropped and the beacon looks along (1, 0, 3), about (0.32,
    // 0, 0.95) once normalized; 0.999 leaves room for roughly 2.5 degrees.
    EXPECT_GT(Dot(facing, (Vector3{1, 0, 3}).Normalized()), 0.999f) << "facing away from the camera";
    RunSeconds(1);
    EXPECT_EQ(BeaconState(), "Standing") << "the beacon has risen";
}

TEST_F(CombinerMainGameViewTest, PlacingTheTurretStartsTheFightRaisesTheShieldAndTakesTheBeaconAway)
{
    States().SetState(CombinerGameState::Initialize);
    EXPECT_FALSE(Group("Combat").IsActiveSelf()) << "no fight while it starts";
    m_networking.isHost = true;
    States().SetState(CombinerGameState::HostCombatSetup);
    Bus().Fire(ARDidDetectHitTestSignal{{0, 0, 2}});
    RunSeconds(1);
    // A copy, because the view empties its own reference when the turret is placed. This one still
    // reaches the object until it is destroyed, and then tests false.
    const Ref<CombinerBeaconController> beacon = Beacon();

    Bus().Fire(VivurCombatDidPlaceTurretSignal{});
    // The state has changed by the time Fire returns, as no frame runs in between.
    EXPECT_EQ(States().CurrentStateID(), CombinerGameState::InCombat);
    EXPECT_TRUE(Group("Combat").IsActiveSelf());
    EXPECT_FALSE(Beacon()) << "forgotten once the turret stands";
    RunFrames(2);
    ASSERT_TRUE(beacon);
    EXPECT_EQ(std::string(beacon->GetComponent<Animator>()->CurrentState().name), "Shield")
        << "the shield shows before the beacon leaves";
    RunSeconds(2);
    EXPECT_FALSE(beacon) << "destroyed when it has gone";

    // A second start of the fight finds no beacon.
    States().SetState(CombinerGameState::Win);
    // Passing through Win makes this a fresh entry into combat, now with no beacon to raise a
    // shield on.
    States().SetState(CombinerGameState::InCombat);
    EXPECT_TRUE(Group("Combat").IsActiveSelf());
}

} // namespace
} // namespace Tavro
