/*
 * Runs the robot models out of their bundles on the map's rig and checks how the follower
 * controllers drive their heads and animators. The fixture binds one buddy object into the
 * container; a test puts a model into it and then creates the controller under test, which acts on
 * that model. Calls such as Threaten, Idle, UpdateWalkSpeed and UpdateLookTarget go in, and the
 * effects are read from the head look's final target, the animator's state and the measured head
 * angle. Frames or seconds are run between the two wherever an effect needs time to show.
 */
#include "characters/api/buddy/IBuddyBotModel.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/content/bundles/BundleArchive.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/avatar/MapAvatarFollower.h"
#include "map/followers/MapFollowerAnimationController.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "map/settings/GlobalMapSettings.h"
#include "robots/models/CharacterModel.h"
#include "robots/models/MapCharacterHeadLookController.h"
#include "sandbox/content/Authored.h"
#include "signals/CharacterSignals.h"
#include "tests/map/MapRig.h"

namespace Tavro {
namespace {

/// A region's post as the buddy's range finds it by its collider.
constexpr std::string_view POST = R"({
    "MapRegionPOI": {"m_regionStateChanger": "."}, "MapPOILookTarget": {"m_parent": "."},
    "BoxCollider": {"isTrigger": true}, "SceneNodeActiveStateChanger": {"m_states": [{"m_name": "Covered"}]}})";

/// The buddy's animation with the range in which it finds points of interest, 20 wide around it.
constexpr std::string_view FOLLOWER = R"({
    "MapFollowerAnimationController": {"m_mapRangedPOIs": "Range"},
    "children": {"Range": {"BoxCollider": {"isTrigger": true, "size": [20, 4, 20]},
                           "MapRangedPointsOfInterest": {"m_collider": "."}}}})";

// The model starts out null and is filled by each test, so it must be set before a controller that
// works on it is created.
struct LoadedBuddy final : IBuddyBotModel {
    Ref<CharacterModel> GetCharacterModel() const override { return model; }
    Ref<CharacterModel> model;
};

/// The robots' models as their bundle holds them, the screens' and the map's, on the map's rig.
class MapRobotModelTest : public MapRigTest {
protected:
    // The signals, the opened bundles and both bindings are in place before StartRig runs.
    void SetUp() override
    {
        MapRigTest::SetUp();
        Declare<AnimationDidBeginSignal, AnimationDidEndSignal, AnimationEventDidTriggerSignal>();
        Sandbox::Authored::Mount();
        m_bundles = Sandbox::Authored::OpenAllBundles();
        GetContainer().BindInstance(buddy).WithInterfaces();
        GetContainer().Bind<GlobalMapSettings>().WithInterfaces(); // the posts' reach
        StartRig();
    }

    // Searches the robots' bundle only; a model from another bundle, such as the companion's, has
    // to be loaded by the test itself.
    Ref<CharacterModel> Model(const std::string& name)
    {
        return GetContainer().Instantiate(BundleArchive::Find("characters/robots")->Load<CharacterModel>(name));
    }

    /// The head's turn about the vertical, from the way the body faces.
    static float HeadYaw(const CharacterModel& model)
    {
        // Undoing the rig's rotation leaves the head's turn relative to the body, so the result
        // does not depend on where the robot stands or faces. The face points along Back, and
        // dropping y removes any nod before the angle is taken. A head in line with the rig gives
        // 0.
        const Transform& rig = *model.GetTransform().Find("Rig");
        const Vector3 face =
            rig.Rotation().Inverse() * (model.GetTransform().Find("Rig/Head")->Rotation() * Vector3::Back());
        return SignedAngle(Vector3::Back(), face.WithY(0), Vector3::Up());
    }

    std::vector<Ref<BundleArchive>> m_bundles;
    // Created while the fixture is constructed, so it already exists when SetUp binds it.
    Ref<LoadedBuddy> buddy = GetContainer().Create<LoadedBuddy>();
};

TEST_F(MapRobotModelTest, OnlyTheMapsRobotTurnsItsHeadAndItTurnsToTheThreatenedEnemy)
{
    // The screens' robot has no head look: nothing there sets a target.
    const Ref<CharacterModel> screens = Model("Brennic");
    EXPECT_FALSE(screens->HeadLookController());
    EXPECT_FALSE(screens->GetComponentInChildren<MapCharacterHeadLookController>(true));

    buddy->model = Model("BrennicMap");
    const Ref<MapCharacterHeadLookController> look = buddy->model->HeadLookController();
    ASSERT_TRUE(look);
    const Ref<MapFollowerAnimationController> animation =
        GetContainer().AddComponent<MapFollowerAnimationController>(*SceneObject::Create("Follower"));
    RunFrames(2);
    EXPECT_NEAR(HeadYaw(*buddy->model), 0, 0.5f) << "nothing set yet, the centre lies ahead";

    // An enemy 90° to the robot's right, far off: the head takes max(86 × 0.6, 90 − 30) = 60°.
    const Transform& head = *buddy->model->GetTransform().Find("Rig/Head");
    // The model faces along Back, so its right-hand side is Left turned by its rotation.
    const Vector3 right = buddy->model->GetTransform().Rotation() * Vector3::Left();
    // The 20 of height is there to be ignored: the next check finds the target at the look
    // centre's height.
    animation->Threaten(head.Position() + right * 50 + Vector3::Up() * 20);
    EXPECT_EQ(look->FinalTargetPosition().y, look->LookCenter().y) << "an enemy is looked at level";
    EXPECT_EQ(animation->CurrentState(), FollowerAnimationState::Idle);
    RunFrames(1);
    const Ref<Animator> animator = buddy->model->Animator();
    EXPECT_EQ(animator->CurrentState().name, "Alert") << "the sighting readies its arms";
    EXPECT_FALSE(animator->GetBool("EnemySighted")) << "and the animator takes it back";
    // The bend eases in, so the full angle can be measured only after some time.
    RunSeconds(3);
    // Only the size of the turn is compared, within 1.5° of the expected 60°.
    EXPECT_NEAR(std::abs(HeadYaw(*buddy->model)), 60, 1.5f);

    // Walking, it looks ahead again once its step finds nothing to examine; the walk plays.
    animation->UpdateWalkSpeed(3);
    // This controller was added to a bare object without a range, so it has no post to pick and
    // the look returns to the centre.
    animation->UpdateLookTarget(buddy->model->GetTransform().Position());
    RunSeconds(3);
    EXPECT_EQ(animator->CurrentState().name, "Walking");
    EXPECT_NEAR(HeadYaw(*buddy->model), 0, 1);
}

TEST_F(MapRobotModelTest, TheMapsCompanionWalksAndHopsAtTheBuddysThreat)
{
    buddy->model =
        GetContainer().Instantiate(BundleArchive::Find("characters/tinkrels")->Load<CharacterModel>("SparkMap"));
    const Ref<Animator> animator = buddy->model->Animator();
    const Ref<MapTinkrelAnimationController> animation =
        GetContainer().AddComponent<MapTinkrelAnimationController>(*SceneObject::Create("Companion"));
    animation->UpdateWalkSpeed(2);
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState().name, "Walking");
    EXPECT_EQ(animation->GetWalkAnimationSpeed(), 2);

    // The position is left at zero, as the checks below concern only the state, the walk speed and
    // the animator.
    animation->Threaten({});
    EXPECT_EQ(animation->CurrentState(), FollowerTinkrelAnimationState::Idle);
    EXPECT_EQ(animation->GetWalkAnimationSpeed(), 0);
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState().name, "Alert");
    // Threaten has set the walk speed from 2 to 0, so the animator settles in Idle after Alert and
    // does not go back to Walking.
    RunSeconds(2);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
}

TEST_F(MapRobotModelTest, TheBuddyKeepsLookingAtAPostWhileItStaysInRangeAndThenTurnsToTheNearestOther)
{
    Content::AddFile("tests/Post.json", POST);
    Content::AddFile("tests/Follower.json", FOLLOWER);
    buddy->model = Model("BrennicMap");
    const Ref<MapCharacterHeadLookController> look = buddy->model->HeadLookController();
    const Ref<MapFollowerAnimationController> animation =
        GetContainer().Instantiate(Content::Load<MapFollowerAnimationController>("tests/Follower"));
    const auto post = [&](Vector3 at) {
        const Ref<MapRegionPOI> poi = GetContainer().Instantiate(Content::Load<MapRegionPOI>("tests/Post"));
        poi->GetTransform().SetPosition(at);
        return poi;
    };
    // The range is 20 wide and so reaches 10 to each side: the posts at 3 and 6 lie inside it, the
    // one at 40 outside.
    const Ref<MapRegionPOI> first = post({3, 0, 0});
    const Ref<MapRegionPOI> second = post({0, 0, 6});
    post({0, 0, 40}); // out of range
    // The frame runs first, so that posts moved since the last step are seen at their new places
    // before a target is chosen. The walk speed of 1 keeps the buddy out of its idle.
    const auto step = [&] {
        RunFrames(1);
        animation->UpdateWalkSpeed(1);
        animation->UpdateLookTarget({});
        return look->FinalTargetPosition();
    };

    EXPECT_EQ(step(), first->GetLookTargetPosition()) << "the nearest";
    EXPECT_EQ(animation->CurrentState(), FollowerAnimationState::ExaminingPOI);
    // At a distance of 1 the second post is now nearer than the first, which is still at 3.
    second->GetTransform().SetPosition({0, 0, 1});
    EXPECT_EQ(step(), first->GetLookTargetPosition()) << "kept while in range, though another came closer";

    first->GetTransform().SetPosition({0, 0, 40});
    EXPECT_EQ(step(), look->LookCenter()) << "gone: ahead again for one step";
    EXPECT_EQ(animation->CurrentState(), FollowerAnimationState::Moving);
    // The step before only let go of the lost post; this one chooses anew, and the second post at
    // 1 is the only one left in range.
    EXPECT_EQ(step(), second->GetLookTargetPosition());

    second->GetTransform().SetPosition({0, 0, 40});
    EXPECT_EQ(step(), look->LookCenter()) << "with nothing in range";
}

TEST_F(MapRobotModelTest, TheBuddyFoldsIntoItsCarOnlyInALongEnoughIdleAndNeverInTwoIdlesInARow)
{
    buddy->model = Model("BrennicMap");
    const Ref<Animator> animator = buddy->model->Animator();
    const Ref<MapFollowerAnimationController> animation =
        GetContainer().AddComponent<MapFollowerAnimationController>(*SceneObject::Create("Follower"));
    // A fixed seed makes the shared random draws repeat from run to run.
    SharedRandom().Seed(7);
    int folded = 0;
    bool wasFolded = false;
    for (int idle = 0; idle < 16; ++idle) {
        // 4 s less the 2 s of the pose is not above the range's 3 s; 7 s less 2 lies inside (3, 8).
        const float seconds = idle % 4 == 3 ? 4.f : 7.f;
        // Walking ends the previous idle, so each pass begins a new one.
        animation->UpdateWalkSpeed(1);
        animation->Idle(seconds);
        RunFrames(2);
        // Every fourth idle is the short one, and it must never fold. The long ones may or may
        // not, so the loop checks what is forbidden and counts the folds.
        const bool isFolded = animator->GetBool("Transformed");
        EXPECT_FALSE(isFolded && seconds < 5) << "idle " << idle;
        EXPECT_FALSE(isFolded && wasFolded) << "idle " << idle;
        if (isFolded) {
            // A fidget that had begun plays out first.
            RunSeconds(1.5f);
            EXPECT_EQ(animator->CurrentState().name, "Folding");
            // For a 7 s idle this runs 3.5 s, which with the 1.5 s above makes up the 5 s of the
            // pose.
            RunSeconds(seconds - 2 - 1.5f);
            EXPECT_FALSE(animator->GetBool("Transformed")) << "the pose lasts the idle less 2 s";
            RunFrames(1);
            EXPECT_NE(animator->CurrentState().name, "Folding") << "and it unfolds";
        }
        folded += isFolded;
        // A short idle clears this too, so the long one after it is free to fold.
        wasFolded = isFolded;
    }
    EXPECT_GT(folded, 1);

    // Leaving the idle ends the pose at once.
    for (int idle = 0; idle < 8 && !animator->GetBool("Transformed"); ++idle) {
        // A long idle may pass without folding, so up to eight are tried and the loop stops at the
        // first that folds.
        animation->UpdateWalkSpeed(1);
        animation->Idle(7);
        RunFrames(1);
    }
    ASSERT_TRUE(animator->GetBool("Transformed"));
    animation->UpdateWalkSpeed(1);
    // No frame runs in between: UpdateWalkSpeed itself has to clear the flag.
    EXPECT_FALSE(animator->GetBool("Transformed"));
}

TEST_F(MapRobotModelTest, TheBuddyLooksAtTheEnemyItThreatensNotAtThePointShortOfItWhereItStops)
{
    Declare<DidBuddyBotThreatenSignal>();
    Content::AddFile("tests/Buddy.json", R"({"MapAvatarFollower": {"m_mapFollowerAnimationController": "."},
                                             "MapFollowerAnimationController": {}})");
    buddy->model = Model("BrennicMap");
    // Held by reference, so signals recorded later show up when the list is searched again.
    const auto& threats = Record<DidBuddyBotThreatenSignal>();
    const Ref<MapAvatarFollower> follower = GetContainer().Instantiate(Content::Load<MapAvatarFollower>("tests/Buddy"));
    follower->GetTransform().SetPosition({3, 0, 0});
    const Ref<SceneObject> enemy = SceneObject::Create("Enemy");
    enemy->AddComponent<BoxCollider>();
    enemy->GetTransform().SetPosition({0, 0, 12});
    // The rig's own volumes are near the avatar too, and come first; the buddy threatens each once.
    const Vector3 at = enemy->GetTransform().Position();
    // Picks out the enemy's threat by distance, to within 0.01: a buddy stopped at (0, 0, 4) would
    // be 8 short of the enemy at (0, 0, 12).
    const auto threatensTheEnemy = [&] {
        return std::ranges::any_of(
            threats, [&](const auto& threat) { return std::abs(Distance(threat.ThreatenPosition, at) - 8) < 0.01f; });
    };
    // Checks after each second and gives up after 60.
    for (int second = 0; second < 60 && !threatensTheEnemy(); ++second)
        RunSeconds(1);
    ASSERT_TRUE(threatensTheEnemy()) << "the signal names where it stopped, 8 short of the enemy";
    // Heights are dropped because an enemy is looked at level; x and z must be the enemy's own,
    // not those of the stopping point in the signal.
    EXPECT_EQ(buddy->model->HeadLookController()->FinalTargetPosition().WithY(0), at.WithY(0));
}

} // namespace
} // namespace Tavro
