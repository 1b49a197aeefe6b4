/*
 * Puts the manager of the three robots on a stage with a fake player, a switchable point of
 * interest and a model factory that can be held back, and checks which robots stand where as the
 * avatar walks. A test may first set what the fakes read, namely m_completed, present or heldBack,
 * then opens the map by signals, moves the avatar and calls the manager's tick by hand. Models
 * arrive through a coroutine, so OpenTheMap and Tick run two frames before the outcome is read.
 * Completions that the manager asks for are collected in m_requested.
 */
#include "flows/ftue/PostFtueCombatCharacterManager.h"

#include "combat/api/CombatSignals.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/session/CombatContext.h"
#include "debug/preview/HalvornPreview.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "protocol/tutorial/Tutorial.h"
#include "robots/models/CharacterFactory.h"
#include "robots/models/CharacterModel.h"
#include "robots/selection/SelectableObject.h"
#include "signals/PlayerSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SignalBus.h"
#include "tests/combat/RecordingCombatManager.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/ui/StageTest.h"

#include <cmath>

namespace Tavro {
namespace {

using testing::NiceMock;
using testing::Return;
using Type = PlayerTutorialType;

/// A robot that a tap meets, with the triggers it is given.
constexpr std::string_view ROBOT = R"({
    "CharacterModel": {"m_animator": "Rig", "m_selectable": ".", "m_bones": []},
    "SelectableObject": {},
    "children": {"Rig": {"Animator": {"graph": {"parameters": {"ShouldSpawn": "Trigger", "ShouldDespawn": "Trigger"},
                                               "states": [{"name": "Idle"}]}}}}})";

/// Every robot's model at once, or once the models held back are let go.
struct Robots final : CharacterFactory {
    static void Describe(TypeBuilder<Robots>& type) { type.Inject(&Robots::m_container); }
    Task<Ref<CharacterModel>> Create(Protos::Common::Character, Ref<Transform> parent) override
    {
        if (heldBack) {
            // Awaits a local copy, so that the waiting coroutine does not refer to the static
            // optional, which the fixture's destructor resets.
            const TaskSource<> loaded = *heldBack;
            co_await loaded;
        }
        co_return m_container->Instantiate(Content::Load<CharacterModel>("Robot"), parent);
    }
    Ref<Container> m_container;
    // Static because the container creates the factory and tests have no instance of it at hand.
    // It outlives a test, so the fixture's destructor must clear it or the next test's robots
    // would wait too.
    static inline std::optional<TaskSource<>> heldBack;
};

/// The avatar's region has a point of interest, or has lost it.
struct PointsOfInterest final : IMapRegionPOIManager {
    static void Describe(TypeBuilder<PointsOfInterest>& type) { type.NoMembers(); }
    Ref<IMapRegionPOI> TryGetPOI(const std::string& regionID) const override
    {
        // The one fake point takes on whichever region is asked for, so the region's name never
        // decides the outcome; present does.
        poi.m_info.RegionID = regionID;
        return present ? Ref<IMapRegionPOI>(&poi) : nullptr;
    }
    std::optional<MapPOIInfo> TryGetPOIInfo(const std::string& regionID) const override
    {
        return MapPOIInfo{.RegionID = regionID};
    }
    bool IsPOIInteractable(const std::string&) const override { return true; }
    std::optional<Protos::Map::RegionClass> GetPOIRegionClass(const std::string&) const override
    {
        return std::nullopt;
    }
    bool present = true;
    // Mutable because the const lookup writes the region into it and hands out a reference to this
    // very member.
    mutable MockMapRegionPOI poi;
};

/// The series of three around the avatar, on the map.
class PostFtueCombatCharacterManagerTest : public StageTest {
protected:
    PostFtueCombatCharacterManagerTest()
    {
        // Must be registered under the name that Robots::Create loads, "Robot".
        Content::AddFile("Robot.json", ROBOT);
        Container& container = GetContainer();
        container.BindInstance<IPlayerManager>(m_player);
        container.BindInstance<IGameStateManager>(m_states);
        container.BindInstance<ICombatManager>(Ref(&m_combatManager));
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        container.Bind<CombatContext>().WithInterfaces();
        container.Bind<Robots>().As<CharacterFactory>().OnlyFor<PostFtueCombatCharacterManager>();
        container.Bind<PointsOfInterest>().WithInterfaces().AsOwnClass();
        // Created by the container but kept here as well, so that a test moves the same avatar
        // that the manager gets through the interface.
        m_avatar = container.Create<PlayerAvatarInfo>();
        container.BindInstance<IPlayerAvatarInfo>(m_avatar);
        // Reads m_completed at the moment of the call, so a test can finish fights after the
        // manager has been created.
        ON_CALL(m_player, HasCompletedTutorial).WillByDefault([this](Type type) { return m_completed.contains(type); });
        // Records the request and leaves m_completed alone: after a flight the fake player still
        // answers that the fight is open.
        ON_CALL(m_player, CompleteTutorial).WillByDefault([this](Type type) { m_requested.push_back(type); });
        StartContainer();
        for (const SignalType& type :
             {SignalType::Of<LoginDidSucceedSignal>(), SignalType::Of<CombatDidReceiveRewardsSignal>(),
              SignalType::Of<CombatDidLeaveSignal>()})
            Bus().AddSignalDeclaration(type);
        // The region is named before the manager exists, so its first search for a point of
        // interest already has an ID to ask for.
        m_avatar->SetCurrentRegionID("Here");
        // The angles run from +x towards +z: with the avatar at the origin, 0 means (7, 0, 0), 90
        // means (0, 0, 7) and 180 means (-7, 0, 0), before scatter.
        m_manager = Instantiate(Content::Parse<PostFtueCombatCharacterManager>(R"({"PostFtueCombatCharacterManager": {
            "m_tutorialCharacters": [
                {"m_character": "CHARACTER_NOCTURI_SOLDIER", "m_playerTutorialType": "PostFTUECombat_1", "m_spawnAngle": 0},
                {"m_character": "CHARACTER_NOCTURI_SOLDIER", "m_playerTutorialType": "PostFTUECombat_2", "m_spawnAngle": 90},
                {"m_character": "CHARACTER_NOCTURI_SOLDIER", "m_playerTutorialType": "PostFTUECombat_3", "m_spawnAngle": 180}
            ]}})"));
        m_states.state = GameState::Map;
    }

    /// Logs in, and the map opens after its intro.
    void OpenTheMap()
    {
        // Login comes before the scene change, and the two frames afterwards let models that are
        // not held back be created and placed.
        Bus().Fire(LoginDidSucceedSignal{});
        Bus().Fire(SceneStateDidChangeSignal{
            .SceneID = SceneID::Map, .CurrentSceneState = SceneState::Active, .PreviousSceneState = SceneState::Intro});
        RunFrames(2);
    }

    // Null means that the character has no model at present, or that no character has this type.
    Ref<CharacterModel> ModelOf(Type type) const
    {
        for (const auto& character : m_manager->TutorialCharacters())
            if (character.TutorialType() == type)
                return character.CharacterModel();
        return nullptr;
    }

    size_t PlacedRobots() const
    {
        size_t count = 0;
        for (const auto& character : m_manager->TutorialCharacters())
            count += character.CharacterModel() ? 1 : 0;
        return count;
    }

    /// Enough ticks for the walk to be noticed.
    void Tick(int ticks = 1)
    {
        // The ticks follow each other without a frame between them; models they ask for get their
        // two frames after the last one.
        for (int tick = 0; tick < ticks; ++tick)
            m_manager->ScheduledTick();
        RunFrames(2);
    }

    ~PostFtueCombatCharacterManagerTest() override { Robots::heldBack.reset(); }

    NiceMock<MockPlayerManager> m_player;
    TestGameStates m_states;
    RecordingCombatManager m_combatManager;
    Ref<PlayerAvatarInfo> m_avatar;
    std::set<Type> m_completed;
    std::vector<Type> m_requested;
    Ref<PostFtueCombatCharacterManager> m_manager;
};

// With the first fight done before the map opens, two robots remain, and their places are measured
// from an avatar away from the origin, so a ring around the origin would fail.
TEST_F(PostFtueCombatCharacterManagerTest, OnlyTheOpenFightsGetARobotOnTheRingFacingTheAvatar)
{
    m_completed = {Type::PostFTUECombat_1};
    m_avatar->SetAvatarPosition({10, 0, 20});
    OpenTheMap();
    EXPECT_TRUE(m_manager->PostFtueCombatTutorialsAreActive());
    EXPECT_FALSE(ModelOf(Type::PostFTUECombat_1));
    ASSERT_EQ(PlacedRobots(), 2u);
    struct Case {
        Type type;
        Vector3 direction;
    };
    for (const Case test : {Case{Type::PostFTUECombat_2, {0, 0, 1}}, Case{Type::PostFTUECombat_3, {-1, 0, 0}}}) {
        SCOPED_TRACE(EnumName(test.type));
        const Ref<CharacterModel> robot = ModelOf(test.type);
        ASSERT_TRUE(robot);
        // The ring has a radius of 7: the second robot belongs at (10, 0, 27) and the third at (3,
        // 0, 20).
        const Vector3 place = Vector3{10, 0, 20} + test.direction * 7;
        const float scatter = (robot->GetTransform().Position() - place).Length();
        EXPECT_LE(scatter, 5.f) << "at most 5 units of scatter around its place";
        // Facing is measured from where the robot really stands, scatter included, not from its
        // ideal place on the ring.
        const Vector3 toAvatar = (Vector3{10, 0, 20} - robot->GetTransform().Position()).Normalized();
        EXPECT_NEAR((robot->GetTransform().Forward() - toAvatar).Length(), 0.f, 1e-3f) << "facing the avatar";
        EXPECT_TRUE(robot->Selectable()->IsSelectable());
    }

    // The last two done: the ordinary spawners come back.
    m_completed.insert({Type::PostFTUECombat_2, Type::PostFTUECombat_3});
    // The set is extended before the signal, since the manager may ask the player again while the
    // signal is being handled.
    Bus().Fire(TutorialDidCompleteSignal{});
    EXPECT_FALSE(m_manager->PostFtueCombatTutorialsAreActive());
}

TEST_F(PostFtueCombatCharacterManagerTest, AShortWalkMovesNothingAndALongOneReplacesOnlyTheRobotsLeftBehind)
{
    OpenTheMap();
    ASSERT_EQ(PlacedRobots(), 3u);
    const Ref<CharacterModel> east = ModelOf(Type::PostFTUECombat_1);
    const Ref<CharacterModel> west = ModelOf(Type::PostFTUECombat_3);
    // Six units from where the robots were placed, just under the limit of 7.
    m_avatar->SetAvatarPosition({6, 0, 0});
    Tick();
    EXPECT_EQ(ModelOf(Type::PostFTUECombat_1), east) << "7 units or less is no walk";

    // Walking west: the robot to the east is now far behind; the one to the west is close.
    m_avatar->SetAvatarPosition({-15, 0, 0});
    // The avatar is now 15 units from the first ring's centre. The east robot, near (7, 0, 0), is
    // about 22 units away and at least 17 with scatter; the west one, near (-7, 0, 0), is about 8
    // and at most 13, so it may stay.
    Tick();
    EXPECT_EQ(ModelOf(Type::PostFTUECombat_3), west);
    EXPECT_EQ(ModelOf(Type::PostFTUECombat_1), east) << "it leaves first";
    // Long enough for the old robot to leave and its successor to be placed at angle 0 of the new
    // ring, -15 + 7 = -8 on the x axis.
    RunSeconds(5.5);
    const Ref<CharacterModel> moved = ModelOf(Type::PostFTUECombat_1);
    ASSERT_TRUE(moved);
    // A Ref to a destroyed object reads as false, so the held reference shows that the model
    // itself is gone, not merely replaced in the manager's list.
    EXPECT_FALSE(east) << "the old model is gone";
    EXPECT_LE((moved->GetTransform().Position() - Vector3{-8, 0, 0}).Length(), 5.f) << "on the new ring";
    EXPECT_EQ(ModelOf(Type::PostFTUECombat_3), west);
}

TEST_F(PostFtueCombatCharacterManagerTest, AWalkWhileTheFirstModelsLoadStartsNoSecondOne)
{
    // Must be set before the map opens, because the factory looks at it when a model is requested.
    Robots::heldBack.emplace();
    OpenTheMap();
    EXPECT_EQ(PlacedRobots(), 0u);
    // Twenty units would be walk enough to replace robots, had their first models arrived.
    m_avatar->SetAvatarPosition({20, 0, 0});
    Tick();
    Robots::heldBack->SetResult();
    RunFrames(2);
    EXPECT_EQ(PlacedRobots(), 3u);
    // Counts models in the scene rather than those the characters hold. A second load would leave
    // an extra model here while PlacedRobots still said 3.
    EXPECT_EQ(m_manager->GetSceneObject().GetComponentsInChildren<CharacterModel>().size(), 3u)
        << "no model left on the map that no robot owns";
}

TEST_F(PostFtueCombatCharacterManagerTest, FleeingCompletesTheFightOnTheServerAndWinningOnlyRemovesTheRobot)
{
    OpenTheMap();
    const Ref<CharacterModel> fled = ModelOf(Type::PostFTUECombat_1);
    const Ref<CharacterModel> won = ModelOf(Type::PostFTUECombat_2);
    // Leaving the first fight and being rewarded for the second both end in a removal, but the
    // first alone has to produce a CompleteTutorial call.
    Bus().Fire(CombatDidLeaveSignal{.Tutorial = Protos::Tutorial::Tutorial::TUTORIAL_POST_FTUE_COMBAT_1});
    Bus().Fire(
        CombatDidReceiveRewardsSignal{.CombatTutorial = Protos::Tutorial::Tutorial::TUTORIAL_POST_FTUE_COMBAT_2});
    EXPECT_EQ(m_requested, std::vector{Type::PostFTUECombat_1}) << "a won fight's completion is the server's";
    // A tap must stop working at once, although the model stays on the map until it has left.
    EXPECT_FALSE(fled->Selectable()->IsSelectable());
    RunSeconds(5.5);
    EXPECT_FALSE(fled);
    EXPECT_FALSE(won);
    // A walk of 40 units makes the manager place robots anew. The fake player still reports the
    // first two fights as not completed, so the manager has to remember by itself that they ended.
    m_avatar->SetAvatarPosition({40, 0, 0});
    Tick();
    RunSeconds(5.5);
    EXPECT_FALSE(ModelOf(Type::PostFTUECombat_1)) << "never placed again";
    EXPECT_FALSE(ModelOf(Type::PostFTUECombat_2));
    EXPECT_TRUE(ModelOf(Type::PostFTUECombat_3));
}

TEST_F(PostFtueCombatCharacterManagerTest, RobotsTakenOffForWantOfAPointOfInterestComeBackWithOne)
{
    OpenTheMap();
    ASSERT_EQ(PlacedRobots(), 3u);
    const auto pois = Resolve<PointsOfInterest>();
    pois->present = false;
    // Ten units exceed the limit, so this tick looks for a point of interest and finds none.
    // Unlike a robot left behind by a walk, these go without the wait for a departure.
    m_avatar->SetAvatarPosition({10, 0, 0});
    Tick();
    EXPECT_EQ(PlacedRobots(), 0u) << "removed at once";

    pois->present = true;
    // Another ten units from the last position make a new walk; angle 0 now lies at 20 + 7 = 27.
    m_avatar->SetAvatarPosition({20, 0, 0});
    Tick();
    EXPECT_EQ(PlacedRobots(), 3u) << "the next walk places them again";
    EXPECT_LE((ModelOf(Type::PostFTUECombat_1)->GetTransform().Position() - Vector3{27, 0, 0}).Length(), 5.f);
}

TEST_F(PostFtueCombatCharacterManagerTest, AMapWithoutAPointOfInterestPlacesItsRobotsOnceATickFindsOne)
{
    const auto pois = Resolve<PointsOfInterest>();
    pois->present = false;
    OpenTheMap();
    EXPECT_EQ(PlacedRobots(), 0u);
    pois->present = true;
    // The avatar never moves in this test, so it is the ticks and not a walk that bring the
    // robots: the second tick after the map opened places them.
    Tick();
    EXPECT_EQ(PlacedRobots(), 0u) << "the first tick only counts";
    Tick();
    EXPECT_EQ(PlacedRobots(), 3u);
}

} // namespace
} // namespace Tavro
