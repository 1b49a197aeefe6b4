#include "characters/buddy/IBuddyBotModel.h"
#include "characters/models/CharacterModel.h"
#include "engine/animation/Animator.h"
#include "engine/content/bundles/BundleArchive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/followers/MapCharacterHeadLookController.h"
#include "map/followers/MapFollowerAnimationController.h"
#include "sandbox/content/Authored.h"
#include "signals/CharacterSignals.h"
#include "tests/map/MapRig.h"

namespace Tavro {
namespace {

struct LoadedBuddy final : IBuddyBotModel {
    Ref<CharacterModel> GetCharacterModel() const override { return model; }
    Ref<CharacterModel> model;
};

/// The robots' models as their bundle holds them, the screens' and the map's, on the map's rig.
class MapRobotModelTest : public MapRigTest {
protected:
    void SetUp() override
    {
        MapRigTest::SetUp();
        Declare<AnimationDidBeginSignal, AnimationDidEndSignal, AnimationEventDidTriggerSignal>();
        Sandbox::Authored::Mount();
        m_bundles = Sandbox::Authored::OpenAllBundles();
        GetContainer().BindInstance(buddy).WithInterfaces();
        StartRig();
    }

    Ref<CharacterModel> Model(const std::string& name)
    {
        return GetContainer().Instantiate(BundleArchive::Find("characters/robots")->Load<CharacterModel>(name));
    }

    /// The head's turn about the vertical, from the way the body faces.
    static float HeadYaw(const CharacterModel& model)
    {
        const Transform& rig = *model.GetTransform().Find("Rig");
        const Vector3 face =
            rig.Rotation().Inverse() * (model.GetTransform().Find("Rig/Head")->Rotation() * Vector3::Back());
        return SignedAngle(Vector3::Back(), face.WithY(0), Vector3::Up());
    }

    std::vector<Ref<BundleArchive>> m_bundles;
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
    const Vector3 right = buddy->model->GetTransform().Rotation() * Vector3::Left();
    animation->Threaten(head.Position() + right * 50 + Vector3::Up() * 20);
    EXPECT_EQ(look->FinalTargetPosition().y, look->LookCenter().y) << "an enemy is looked at level";
    EXPECT_EQ(animation->CurrentState(), FollowerAnimationState::Idle);
    RunFrames(1);
    const Ref<Animator> animator = buddy->model->Animator();
    EXPECT_EQ(animator->CurrentState().name, "Alert") << "the sighting readies its arms";
    EXPECT_FALSE(animator->GetBool("EnemySighted")) << "and the animator takes it back";
    RunSeconds(3);
    EXPECT_NEAR(std::abs(HeadYaw(*buddy->model)), 60, 1.5f);

    // Walking, it looks ahead again once its step finds nothing to examine; the walk plays.
    animation->UpdateWalkSpeed(3);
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

    animation->Threaten({});
    EXPECT_EQ(animation->CurrentState(), FollowerTinkrelAnimationState::Idle);
    EXPECT_EQ(animation->GetWalkAnimationSpeed(), 0);
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState().name, "Alert");
    RunSeconds(2);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
}

} // namespace
} // namespace Tavro
