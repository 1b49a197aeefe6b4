/*
 * Checks how a viewable model lists and fires its animations, and how the store follows the chosen
 * model. Animations come either from the animator's trigger parameters or from authored animation
 * components with readable names. The store tests send a signal through the container and read the
 * current model back from the store.
 */
#include "debug/modelviewer/ViewableModel.h"
#include "debug/modelviewer/ModelViewerStoreInstaller.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Content.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {

class ViewableModelTest : public Di::ContainerTest {};

TEST_F(ViewableModelTest, OnlyTheAnimatorsTriggersAreListedAndPulled)
{
    const Ref<SceneObject> model = SceneObject::Create("Model");
    const Ref<Animator> animator = model->AddComponent<Animator>();
    const Ref<AnimatorController> controller = CreateAsset<AnimatorController>();
    // Two triggers stand among a float and a bool, so the list must filter by type and keep the
    // order: Attack, Wave.
    controller->parameters = {{"Attack", AnimatorParameterType::Trigger},
                              {"Speed", AnimatorParameterType::Float},
                              {"Wave", AnimatorParameterType::Trigger},
                              {"Walking", AnimatorParameterType::Bool}};
    animator->SetController(controller);
    const Ref<ViewableModel> viewable = model->AddComponent<ViewableModel>();
    viewable->GatherAnimations();

    EXPECT_EQ(viewable->GetAnimationTriggers(), (std::vector<std::string>{"Attack", "Wave"}));
    viewable->TriggerAnimation("Wave");
    // A pulled trigger is read back as a bool. No frame runs in between, so no state machine has
    // had the chance to consume it.
    EXPECT_TRUE(animator->GetBool("Wave"));
    EXPECT_FALSE(animator->GetBool("Attack"));
}

TEST_F(ViewableModelTest, AnAnimationPlaysOnTheModelsAnimatorWithItsOptionsFirst)
{
    // The model's animator is authored on a child; the animation stands beside the model, without one of its own.
    const Ref<SceneObject> model = Instantiate(Content::Parse<SceneObject>(R"({
        "ViewableModel": {"m_animator": "Figure", "m_shouldListAllAnimationParams": false},
        "ModelViewerTriggerableAnimation": {"m_readableName": "Greet", "m_animationTrigger": "Wave",
            "m_additionalAnimationOptions": [{"ParameterType": "Float", "Name": "Speed", "Value": "1.5"},
                                             {"ParameterType": "Bool", "Name": "Walking", "Value": "true"}]},
        "children": {"Figure": {"Animator": {"graph": {
            "parameters": {"Wave": "Trigger", "Speed": "Float", "Walking": "Bool"},
            "states": [{"name": "Idle"}]}}}}
    })"));
    const Ref<ViewableModel> viewable = model->GetComponent<ViewableModel>();
    // The list holds the readable name, Greet, and not the trigger behind it, Wave. The test does
    // not call GatherAnimations itself.
    ASSERT_EQ(viewable->GetAnimationTriggers(), std::vector<std::string>{"Greet"});
    viewable->TriggerAnimation("Greet");
    const Ref<Animator> figure = model->GetComponentInChildren<Animator>();
    EXPECT_TRUE(figure->GetBool("Wave"));
    // Option values are authored as text and converted by their parameter type, so "1.5" arrives
    // as a float and "true" as a bool.
    EXPECT_FLOAT_EQ(figure->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(figure->GetBool("Walking"));
}

TEST_F(ViewableModelTest, TheStoreKeepsTheLastChosenModel)
{
    GetContainer().Bind<ModelViewerStore>().WithInterfaces().Eager();
    GetContainer().Bind<ModelViewerSignals::DidChooseModelSignal>();
    StartContainer();
    const auto store = Resolve<IModelViewerStore>();
    const auto chosen = Resolve<ModelViewerSignals::DidChooseModelSignal>();
    const Ref<ViewableModel> model = SceneObject::Create("Model")->AddComponent<ViewableModel>();
    chosen->Dispatch(model);
    EXPECT_EQ(store->CurrentModel(), model);
    // A null choice is a valid one and clears the current model.
    chosen->Dispatch(nullptr);
    EXPECT_FALSE(store->CurrentModel());
}

TEST_F(ViewableModelTest, TheCoreInstallersStoreHearsAChoiceMadeBeforeAnythingAsksForIt)
{
    GetContainer().Install<ModelViewerStoreInstaller>();
    StartContainer();
    const Ref<ViewableModel> model = SceneObject::Create("Model")->AddComponent<ViewableModel>();
    // The store is not resolved until after this dispatch, so the check below holds only if
    // starting the container already created the store and connected it to the signal.
    Resolve<ModelViewerSignals::DidChooseModelSignal>()->Dispatch(model);
    EXPECT_EQ(Resolve<IModelViewerStore>()->CurrentModel(), model);
}

} // namespace Tavro
