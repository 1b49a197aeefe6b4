#include "characters/api/buddy/IBuddyBotModel.h"
#include "engine/physics/Collider.h"
#include "map/avatar/MapAvatarFollower.h"
#include "map/followers/MapFollowerAnimationController.h"
#include "map/followers/MapTinkrelFollower.h"
#include "tests/map/MapRig.h"

namespace Tavro {
namespace {

/// A buddy whose model has not loaded: the followers' animation reads 0 and writes nothing.
struct UnloadedBuddy final : IBuddyBotModel {
    Ref<CharacterModel> GetCharacterModel() const override { return nullptr; }
};

constexpr std::string_view COMPANION = R"({"MapTinkrelFollower": {"m_mapFollowerAnimationController": "."},
                                           "MapTinkrelAnimationController": {}})";
constexpr std::string_view BUDDY = R"({"MapAvatarFollower": {"m_mapFollowerAnimationController": ".",
                                                             "m_obstacleLayerMask": [15]},
                                       "MapFollowerAnimationController": {}})";
constexpr int OBSTACLE_LAYER = 15;

Vector3 Flat(Vector3 v)
{
    return {v.x, 0, v.z};
}

class FollowersTest : public MapRigTest {
protected:
    void SetUp() override
    {
        MapRigTest::SetUp();
        Declare<TinkrelWillAssembleSignal, TinkrelWillMingleSignal, DidBuddyBotThreatenSignal>();
        Content::AddFile("Companion.json", COMPANION);
        Content::AddFile("Buddy.json", BUDDY);
        GetContainer().BindInstance(buddyModel).WithInterfaces();
        StartRig();
    }

    /// A companion at the place, following the leader, beside one other companion.
    Ref<MapTinkrelFollower> Companion(Vector3 at, const Ref<SceneObject>& leader, const Ref<SceneObject>& other)
    {
        const Ref<MapTinkrelFollower> companion =
            GetContainer().Instantiate(Content::Load<MapTinkrelFollower>("Companion"));
        companion->GetTransform().SetPosition(at);
        companion->SetTargets({&leader->GetTransform(), &companion->GetTransform(), &other->GetTransform()}, 1);
        return companion;
    }

    Ref<UnloadedBuddy> buddyModel = GetContainer().Create<UnloadedBuddy>();
};

TEST_F(FollowersTest, ACompanionTooCloseToTheLeaderOrAnotherStepsOutToItsDistanceAndNoFurther)
{
    struct Case {
        const char* what;
        Vector3 leader;
        Vector3 other;
        Vector3 expected; ///< Where the companion, starting at the origin, stands after a frame.
        bool fades;
    };
    const Case cases[] = {
        {"0.5 from another: out to 1", {3.5f, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}, false},
        {"0.95 from another: stays", {3.5f, 0, 0}, {0, 0, 0.95f}, {}, false},
        {"2.5 from the leader: out to 3, and the walk fades", {2.5f, 0, 0}, {0, 0, -2}, {-0.5f, 0, 0}, true},
        {"2.95 from the leader: stays", {2.95f, 0, 0}, {0, 0, -2}, {}, false},
        {"height does not count", {0, 1, 2.5f}, {0, 0, -2}, {0, 0, -0.5f}, true},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> leader = Marker("Leader", c.leader);
        const Ref<SceneObject> other = Marker("Other", c.other);
        const Ref<MapTinkrelFollower> companion = Companion({}, leader, other);
        RunFrames(1);
        EXPECT_LT(Distance(companion->GetTransform().Position(), c.expected), 1e-4f) << c.what;
        EXPECT_EQ(companion->IsPushedAnimationEnabled(), c.fades) << c.what;
        EXPECT_EQ(companion->CurrentState(), MapTinkrelState::Idle) << c.what;
    }
}

TEST_F(FollowersTest, ACompanionCalledToAPointIgnoresTheBuddysThreat)
{
    const Ref<SceneObject> leader = Marker("Leader", {2, 0, 0});
    const Ref<SceneObject> point = Marker("Point", {0, 0, 10});
    const Ref<MapTinkrelFollower> called = Companion({}, leader, Marker("Other", {0, 0, -2}));
    RunFrames(1);

    // Every companion hears the call; a second one restarts nothing.
    Bus().Fire(TinkrelWillAssembleSignal{&point->GetTransform()});
    ASSERT_EQ(called->CurrentState(), MapTinkrelState::Distracted);
    EXPECT_EQ(called->CurrentTarget(), &point->GetTransform());
    EXPECT_EQ(called->TargetRadius(), 1);
    Bus().Fire(TinkrelWillAssembleSignal{&point->GetTransform()});
    EXPECT_EQ(called->CurrentState(), MapTinkrelState::Distracted);
    // A call to another point while on the way turns the companion there.
    const Ref<SceneObject> otherPoint = Marker("OtherPoint", {10, 0, 0});
    Bus().Fire(TinkrelWillAssembleSignal{&otherPoint->GetTransform()});
    EXPECT_EQ(called->CurrentState(), MapTinkrelState::Distracted);
    EXPECT_EQ(called->CurrentTarget(), &otherPoint->GetTransform());

    // Only a companion that is not on its way to a point turns to the threat.
    const Ref<MapTinkrelFollower> idle = Companion({-2, 0, 0}, leader, Marker("Another", {-2, 0, -2}));
    RunFrames(1);
    ASSERT_EQ(idle->CurrentState(), MapTinkrelState::Idle);
    Bus().Fire(DidBuddyBotThreatenSignal{{5, 0, 5}});
    EXPECT_EQ(called->CurrentState(), MapTinkrelState::Distracted);
    EXPECT_EQ(idle->CurrentState(), MapTinkrelState::ReactThreatening);
}

TEST_F(FollowersTest, TheBuddyInTheAvatarsWayStepsAsideAcrossTheCamerasLineOfSight)
{
    const Ref<MapAvatarFollower> buddy = GetContainer().Instantiate(Content::Load<MapAvatarFollower>("Buddy"));
    buddy->GetTransform().SetPosition({1, 0, 0.5f});
    RunFrames(1);

    ASSERT_EQ(buddy->CurrentState(), MapFollowerState::Moving);
    const Vector3 aside = Flat(buddy->TargetPosition() - avatar->AvatarPosition());
    EXPECT_NEAR(aside.Length(), 10, 1e-3f) << "as far as the roaming area reaches";
    const Vector3 sight = Flat(Vector3{1, 0, 0.5f} - cameraController->CameraPosition()).Normalized();
    EXPECT_NEAR(Dot(aside.Normalized(), sight), 0, 0.05f) << "across the camera's line of sight";

    // Once out of the way and inside its roaming area, it rests.
    RunSeconds(5);
    EXPECT_FALSE(buddy->IsInAvoidanceArea());
}

TEST_F(FollowersTest, TheBuddyInsideABuildingWalksOutToOpenGround)
{
    // A block over the southern half of the roaming area, the buddy inside it: every way out crosses its wall, so
    // no point of the area is reached without one, and the buddy goes to a point anyway.
    const Ref<SceneObject> block = Marker("Block", {0, 0, -10});
    block->SetLayer(OBSTACLE_LAYER);
    block->AddComponent<BoxCollider>()->size = {40, 4, 20};
    constexpr int WALKS = 20;
    int intoTheBlock = 0;
    for (int walk = 0; walk < WALKS; ++walk) {
        const Ref<MapAvatarFollower> buddy = GetContainer().Instantiate(Content::Load<MapAvatarFollower>("Buddy"));
        buddy->GetTransform().SetPosition({0, 0, -5});
        RunFrames(1);
        ASSERT_EQ(buddy->CurrentState(), MapFollowerState::Moving);
        intoTheBlock += buddy->TargetPosition().z < 0;
        Destroy(buddy->GetSceneObject());
    }
    EXPECT_EQ(intoTheBlock, 0) << "walks that end inside the block, of " << WALKS;
}

TEST_F(FollowersTest, TheBuddyWalksUpToAnEnemyBehindABuildingUnlessItWouldStandInOne)
{
    // The enemy lies south of the avatar, the buddy north of it; the buddy stops 8 short of the enemy, at (0, -1).
    // The obstacles stand 8 from the buddy, as the avatar does, so that the tracker's sight of them offers no enemy.
    struct Case {
        const char* what;
        float depth; ///< of the building from its north wall at z 0.5, southwards
        bool threatens;
    };
    for (const Case& c : {Case{"a wall across the way", 1, true}, Case{"a block over the point", 3, false}}) {
        SCOPED_TRACE(c.what);
        const Ref<SceneObject> block = Marker("Block", {0, 0, 0.5f - c.depth / 2});
        block->SetLayer(OBSTACLE_LAYER);
        block->AddComponent<BoxCollider>()->size = {40, 4, c.depth};
        const Ref<SceneObject> enemy = Marker("Enemy", {0, 0, -9});
        enemy->AddComponent<SphereCollider>();
        RunFrames(1);
        const Ref<MapAvatarFollower> buddy = GetContainer().Instantiate(Content::Load<MapAvatarFollower>("Buddy"));
        buddy->GetTransform().SetPosition({0, 0, 8.5f - c.depth / 2});
        RunFrames(1);
        EXPECT_EQ(buddy->CurrentState() == MapFollowerState::MovingToInteraction, c.threatens);
        if (c.threatens)
            EXPECT_LT(Distance(Flat(buddy->TargetPosition()), Vector3{0, 0, -1}), 1e-3f);
        Destroy(buddy->GetSceneObject());
        Destroy(enemy);
        Destroy(block);
        RunFrames(1);
    }
}

} // namespace
} // namespace Tavro
