#include "characters/api/buddy/IBuddyBotModel.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "map/avatar/MapAvatarFollower.h"
#include "map/followers/MapFollowerAnimationController.h"
#include "map/followers/MapTinkrelFollower.h"
#include "tests/map/MapRig.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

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

    /// A building of that size standing on the ground there, on the layer that the buddy keeps off: a box, or a mesh
    /// as the map's tiles give, which rays meet only at its faces, not inside.
    static Ref<SceneObject> Block(Vector3 at, Vector3 size, bool isMesh = false)
    {
        const Ref<SceneObject> block = Marker("Block", at);
        block->SetLayer(OBSTACLE_LAYER);
        if (isMesh) {
            block->GetTransform().SetLocalScale(size);
            block->AddComponent<MeshCollider>()->sharedMesh = Mesh::Shared(Primitive::Cube);
        } else {
            block->AddComponent<BoxCollider>()->size = size;
        }
        return block;
    }

    /// Runs frames until the buddy has moved and come to rest, at most for the time, and counts the frames, the
    /// first one's start too, at whose end it stood inside one of the blocks.
    int FramesInsideTheBlocks(const Ref<MapAvatarFollower>& buddy, std::span<const Ref<SceneObject>> blocks,
                              double seconds, double frameSeconds = Runtime::SIMULATED_FRAME_SECONDS)
    {
        const auto isInside = [&] {
            const Vector3 at = buddy->GetTransform().Position();
            return std::ranges::any_of(blocks, [&](const Ref<SceneObject>& block) {
                return block->GetComponent<Collider>()->WorldBounds().Contains(at);
            });
        };
        int inside = isInside();
        bool hasMoved = false;
        for (int frame = 0; frame < int(seconds / frameSeconds); ++frame) {
            GetRuntime().RunFrame(frameSeconds);
            inside += isInside();
            hasMoved |= buddy->CurrentState() != MapFollowerState::Idle;
            if (hasMoved && buddy->CurrentState() == MapFollowerState::Idle)
                break;
        }
        return inside;
    }

    /// A buddy that has made its first move, so that it sets off at once on the next: a new one's first move ends
    /// where it stands, as its speed starts at 0.
    Ref<MapAvatarFollower> Buddy(Vector3 at)
    {
        const Ref<MapAvatarFollower> buddy = GetContainer().Instantiate(Content::Load<MapAvatarFollower>("Buddy"));
        buddy->GetTransform().SetPosition({0, 0, -8});
        RunFrames(2);
        buddy->GetTransform().SetPosition(at);
        return buddy;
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
    // The buddy stands inside a block: every way out crosses its wall, so no point of the roaming area is reached
    // without one, and the buddy goes to a point anyway. Over half the area, a walk may sample only points inside;
    // over all of it, every walk does.
    struct Case {
        const char* what;
        Vector3 centre;
        Vector3 size;
    };
    for (const Case& c : {Case{"a block over the southern half", {0, 0, -10}, {40, 4, 20}},
                          Case{"a block over the whole area", {0, 0, 0}, {30, 4, 30}}}) {
        SCOPED_TRACE(c.what);
        const Ref<SceneObject> block = Block(c.centre, c.size);
        constexpr int WALKS = 20;
        int intoTheBlock = 0;
        for (int walk = 0; walk < WALKS; ++walk) {
            const Ref<MapAvatarFollower> buddy = GetContainer().Instantiate(Content::Load<MapAvatarFollower>("Buddy"));
            buddy->GetTransform().SetPosition({0, 0, -5});
            RunFrames(1);
            ASSERT_EQ(buddy->CurrentState(), MapFollowerState::Moving);
            intoTheBlock += !buddy->IsInTheOpen(buddy->TargetPosition());
            Destroy(buddy->GetSceneObject());
        }
        EXPECT_EQ(intoTheBlock, 0) << "walks that end inside the block, of " << WALKS;
        Destroy(block);
        RunFrames(1);
    }
}

TEST_F(FollowersTest, TheBuddyGoesUpToAnEnemyOnlyOnAClearWayToAPointInTheOpen)
{
    // The enemy lies south of the avatar, the buddy north of it; the buddy stops 8 short of the enemy, at (0, -1).
    // The buddy stands 7 or 8 from the avatar, so that the rig's own volumes offer it no enemy.
    struct Case {
        const char* what;
        float buddyZ;
        std::optional<std::pair<Vector3, Vector3>> block; ///< centre and size
        bool mesh;
        bool threatens;
    };
    const Case cases[] = {
        {"a clear way", 8.5f, std::nullopt, false, true},
        {"a wall across the way", 8, {{{0, 0, 2}, {40, 4, 1}}}, false, false},
        {"a block over the point", 7, {{{0, 0, -1}, {40, 4, 3}}}, false, false},
        // From inside a mesh, the way to a point inside the same building crosses no wall, and still ends inside it.
        {"a building round the buddy and the point", 7.5f, {{{0, 0, 3}, {6, 4, 12}}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<MapAvatarFollower> buddy = Buddy({0, 0, c.buddyZ});
        const Ref<SceneObject> enemy = Marker("Enemy", {0, 0, -9});
        enemy->AddComponent<SphereCollider>();
        // The avatar counts the enemy as near before a building that comes in under the buddy sends it off.
        RunFrames(2);
        ASSERT_EQ(buddy->CurrentState(), MapFollowerState::Idle);
        std::vector<Ref<SceneObject>> blocks;
        if (c.block)
            blocks.push_back(Block(c.block->first, c.block->second, c.mesh));
        const auto& threats = Record<DidBuddyBotThreatenSignal>();
        for (int frame = 0; frame < 600 && buddy->CurrentState() == MapFollowerState::Idle; ++frame)
            RunFrames(1);
        EXPECT_EQ(buddy->CurrentState() == MapFollowerState::MovingToInteraction, c.threatens);
        if (c.threatens) {
            EXPECT_LT(Distance(Flat(buddy->TargetPosition()), Vector3{0, 0, -1}), 1e-3f);
            EXPECT_EQ(FramesInsideTheBlocks(buddy, blocks, 20), 0);
            ASSERT_EQ(threats.size(), 1u);
            EXPECT_LT(Distance(Flat(threats[0].ThreatenPosition), Vector3{0, 0, -1}), 1e-3f);
        }
        Destroy(buddy->GetSceneObject());
        Destroy(enemy);
        for (const Ref<SceneObject>& block : blocks)
            Destroy(block);
        RunFrames(1);
    }
}

TEST_F(FollowersTest, TheBuddyComesToRestInTheOpenAndIsPutRatherThanWalkedAcrossABuilding)
{
    // Each case puts the buddy where a point to go to would lie inside a block, or its way run through one.
    struct Case {
        const char* what;
        Vector3 buddy;
        std::vector<std::pair<Vector3, Vector3>> blocks; ///< centre and size, put up once the buddy rests
        bool intro;
        int framesInside = 0; ///< at most
        bool meshes = false;
    };
    const std::vector<std::pair<Vector3, Vector3>> aroundTheBuddy{{{0, 0, -9.5f}, {3, 4, 0.5f}},
                                                                  {{0, 0, -6.5f}, {3, 4, 0.5f}},
                                                                  {{-1.5f, 0, -8}, {0.5f, 4, 3}},
                                                                  {{1.5f, 0, -8}, {0.5f, 4, 3}}};
    const Case cases[] = {
        // In the avatar's way, it steps aside 10 across the camera's line of sight: a block stands there either side.
        {"a step aside into a block", {1, 0, 0.5f}, {{{10, 0, 0}, {8, 4, 8}}, {{-10, 0, 0}, {8, 4, 8}}}, false},
        // 8 from the avatar, where the rig's own volumes offer it no enemy, walled in: no way out is clear, and the
        // last open point is reached only through a wall.
        {"a way out through a wall", {0, 0, -8}, aroundTheBuddy, false},
        {"the map's intro beside a block", {6, 0, 0}, {{{-3.6f, 0, 1.2f}, {4, 4, 4}}}, true},
        // As a new place's tiles stream in: it leaves at once, not at its next idle decision.
        // From inside a mesh, a way to a point inside the same building crosses no wall, and still ends inside it.
        {"a building put up under the resting buddy", {0, 0, -8}, {{{0, 0, -8}, {14, 4, 14}}}, false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<MapAvatarFollower> buddy = Buddy(c.buddy);
        std::vector<Ref<SceneObject>> blocks;
        for (const auto& [at, size] : c.blocks)
            blocks.push_back(Block(at, size, c.meshes));
        if (c.intro)
            Bus().Fire(SceneStateDidChangeSignal{SceneID::Map, SceneState::Intro});
        EXPECT_LE(FramesInsideTheBlocks(buddy, blocks, 20), c.framesInside) << "frames inside a block";
        EXPECT_EQ(buddy->CurrentState(), MapFollowerState::Idle);
        EXPECT_TRUE(buddy->IsInTheOpen(buddy->GetTransform().Position()));
        EXPECT_LT(Distance(Flat(buddy->GetTransform().Position()), avatar->AvatarPosition()), 20) << "near the avatar";
        Destroy(buddy->GetSceneObject());
        for (const Ref<SceneObject>& block : blocks)
            Destroy(block);
        RunFrames(1);
    }
}

TEST_F(FollowersTest, TheBuddyComesToRestWithItsWholeBodyClearOfTheBuildings)
{
    // Each case offers the buddy points whose middle is in the open but which stand closer to a wall than half the
    // robot's width: it rests where no part of it stands inside a block.
    struct Case {
        const char* what;
        Vector3 buddy;
        std::vector<std::pair<Vector3, Vector3>> blocks; ///< centre and size
        bool enemy = false;                              ///< one at (0, -9), whose point 8 short of it is (0, -1)
    };
    // Lanes 2 wide between walls 1.5 thick, north to south over the whole roaming area: any point of it lies inside a
    // wall or within 1 of one.
    std::vector<std::pair<Vector3, Vector3>> lanes;
    for (int k = -5; k <= 4; ++k)
        lanes.push_back({{3.5f * static_cast<float>(k) + 1.75f, 0, 0}, {1.5f, 4, 32}});
    const Case cases[] = {
        {"a roaming area of narrow lanes", {0, 0, -8}, lanes},
        {"the enemy's point 0.5 before a wall", {0, 0, 7.5f}, {{{0, 0, -3}, {40, 4, 3}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<MapAvatarFollower> buddy = Buddy(c.buddy);
        std::vector<Ref<SceneObject>> blocks;
        for (const auto& [at, size] : c.blocks)
            blocks.push_back(Block(at, size));
        Ref<SceneObject> enemy;
        if (c.enemy) {
            enemy = Marker("Enemy", {0, 0, -9});
            enemy->AddComponent<SphereCollider>();
        }
        EXPECT_EQ(FramesInsideTheBlocks(buddy, blocks, 20), 0) << "frames inside a block";
        EXPECT_EQ(buddy->CurrentState(), MapFollowerState::Idle);
        // Its edge, just within half its width, all round.
        const Vector3 at = buddy->GetTransform().Position();
        int edgesInside = 0;
        for (int k = 0; k < 16; ++k) {
            const float angle = 2 * Math::PI * static_cast<float>(k) / 16;
            const Vector3 edge = at + Vector3{std::cos(angle), 0, std::sin(angle)} * 1.49f;
            edgesInside += std::ranges::any_of(blocks, [&](const Ref<SceneObject>& block) {
                return block->GetComponent<Collider>()->WorldBounds().Contains(edge);
            });
        }
        EXPECT_EQ(edgesInside, 0) << "of 16 points of its edge inside a block, the buddy at (" << at.x << ", " << at.z
                                  << ")";
        Destroy(buddy->GetSceneObject());
        if (enemy)
            Destroy(enemy);
        for (const Ref<SceneObject>& block : blocks)
            Destroy(block);
        RunFrames(1);
    }
}

TEST_F(FollowersTest, InFramesOfASecondTheBuddyStopsOnItsTargetNotPastIt)
{
    // As a quiet stretch of play runs: the buddy sets off for the point 8 short of the enemy, 5 off, and its step
    // soon grows longer than what is left of the way. Just past that point stands a block.
    const Ref<MapAvatarFollower> buddy = Buddy({0, 0, 8});
    const Ref<SceneObject> enemy = Marker("Enemy", {0, 0, -5});
    enemy->AddComponent<SphereCollider>();
    const Ref<SceneObject> block = Block({0, 0, -1.6f}, {6, 4, 6});
    EXPECT_EQ(FramesInsideTheBlocks(buddy, std::array{block}, 20, 1), 0);
    EXPECT_LT(Distance(Flat(buddy->GetTransform().Position()), Vector3{0, 0, 3}), 1e-3f);
}

TEST_F(FollowersTest, TheBuddyIsNotWalkedThroughABuildingThatStreamsInAcrossItsWay)
{
    // In the avatar's way, it steps aside westwards; once it is under way, a wall comes in across its way.
    const Ref<MapAvatarFollower> buddy = Buddy({1, 0, 0.5f});
    RunFrames(1);
    ASSERT_EQ(buddy->CurrentState(), MapFollowerState::Moving);
    ASSERT_LT(buddy->TargetPosition().x, -8);
    const Ref<SceneObject> wall = Block({-5, 0, 0.7f}, {1, 4, 8});
    EXPECT_EQ(FramesInsideTheBlocks(buddy, std::array{wall}, 20), 0);
    EXPECT_LT(Distance(buddy->GetTransform().Position(), buddy->TargetPosition()), 1e-3f) << "put on its target";
}

TEST_F(FollowersTest, TheBuddyIsNotWalkedPastACornerWithHalfItsBody)
{
    // In the avatar's way, it steps aside westwards; a block's face stands a little over a metre beside the middle of
    // its way, closer than half the robot's width.
    const Ref<SceneObject> block = Block({-5, 0, 3.5f}, {2, 4, 4});
    const Ref<MapAvatarFollower> buddy = Buddy({1, 0, 0.5f});
    const auto edgesInside = [&] {
        int inside = 0;
        for (int k = 0; k < 16; ++k) {
            const float angle = 2 * Math::PI * static_cast<float>(k) / 16;
            inside += block->GetComponent<Collider>()->WorldBounds().Contains(
                buddy->GetTransform().Position() + Vector3{std::cos(angle), 0, std::sin(angle)} * 1.49f);
        }
        return inside;
    };
    RunFrames(1);
    ASSERT_LT(buddy->TargetPosition().x, -8);
    int inside = edgesInside();
    for (int frame = 0; frame < 600 && buddy->CurrentState() != MapFollowerState::Idle; ++frame) {
        RunFrames(1);
        inside += edgesInside();
    }
    EXPECT_EQ(inside, 0) << "points of its edge inside the block, over the frames of its move";
    EXPECT_LT(Distance(buddy->GetTransform().Position(), buddy->TargetPosition()), 1e-3f) << "on its target";
}

TEST_F(FollowersTest, TheBuddyLeavesABuildingThatCameInUnderItsEdgeBeforeItsNextMove)
{
    // It rests with its middle in the open; as a new place's tiles stream in, a block comes in a metre beside it, under
    // half its width, well before its next idle decision.
    const Ref<MapAvatarFollower> buddy = Buddy({0, 0, -8});
    RunFrames(1);
    ASSERT_EQ(buddy->CurrentState(), MapFollowerState::Idle);
    const Vector3 start = buddy->GetTransform().Position();
    const Ref<SceneObject> block = Block({0, 0, -10.5f}, {6, 4, 3});
    ASSERT_TRUE(buddy->IsInTheOpen(start));
    ASSERT_FALSE(buddy->BodyIsInTheOpen(start));
    RunSeconds(1);
    EXPECT_TRUE(buddy->CurrentState() != MapFollowerState::Idle
                || Distance(buddy->GetTransform().Position(), start) > 1)
        << "set off";
    for (int frame = 0; frame < 1200 && buddy->CurrentState() != MapFollowerState::Idle; ++frame)
        RunFrames(1);
    EXPECT_TRUE(buddy->BodyIsInTheOpen(buddy->GetTransform().Position())) << "its whole body in the open";
}

TEST_F(FollowersTest, TheBuddyLeftFarBehindIsPutBesideTheAvatarRatherThanWalkOnForItsOldTarget)
{
    // It has walked once, so that it slows to its least speed at the end of a walk.
    const Ref<MapAvatarFollower> buddy = Buddy({1, 0, 0.5f});
    RunFrames(1);
    for (int frame = 0; frame < 1200 && buddy->CurrentState() != MapFollowerState::Idle; ++frame)
        RunFrames(1);
    ASSERT_LT(buddy->CurrentSpeed(), 0.1f);
    // The phone jumps far off; the buddy is put beside the avatar there and sets off to step out of its way.
    phone->at = {1.75e6, -1.5e6};
    RunFrames(6);
    ASSERT_LT(Distance(Flat(buddy->GetTransform().Position()), Flat(avatar->AvatarPosition())), 20);
    buddy->GetTransform().SetPosition(avatar->AvatarPosition() + Vector3{1, 0, 0.5f});
    RunFrames(1);
    ASSERT_EQ(buddy->CurrentState(), MapFollowerState::Moving);
    RunSeconds(1);
    EXPECT_EQ(buddy->CurrentState(), MapFollowerState::Idle) << "still walking where its steps move nothing";
    // Then the avatar stands near the origin again, as after a far jump that the map's origin followed: at the far
    // place, a step at that speed is too small for the floats.
    phone->at = {0, 0};
    RunSeconds(2);
    EXPECT_LT(Distance(Flat(avatar->AvatarPosition()), Vector3::Zero()), 1);
    EXPECT_LT(Distance(Flat(buddy->GetTransform().Position()), Flat(avatar->AvatarPosition())), 20)
        << "the buddy at (" << buddy->GetTransform().Position().x << ", " << buddy->GetTransform().Position().z << ")";
}

TEST_F(FollowersTest, TheBuddyJustBeyondTheSnapDistanceWalksUpToAnEnemyNearTheAvatar)
{
    // Six enemies near the avatar, more than the visited ring holds, and the buddy just beyond the snap distance: the
    // point short of each is within it, so the buddy walks there rather than being put there.
    std::vector<Ref<SceneObject>> enemies;
    for (int k = 0; k < 6; ++k) {
        enemies.push_back(Marker("Enemy", {-15.0f + 6.0f * static_cast<float>(k), 0, -15}));
        enemies.back()->AddComponent<SphereCollider>();
    }
    const Ref<MapAvatarFollower> buddy = Buddy({0, 0, -8});
    RunFrames(2);
    buddy->GetTransform().SetPosition({0, 0, -205});
    const auto& threats = Record<DidBuddyBotThreatenSignal>();
    RunSeconds(60);
    EXPECT_FALSE(threats.empty()) << "no enemy threatened";
    EXPECT_LT(Distance(Flat(buddy->GetTransform().Position()), avatar->AvatarPosition()), 40);
}

} // namespace
} // namespace Tavro
