#include "debug/modelviewer/ViewableModel.h"
#include "engine/animation/AnimatorController.h"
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
    controller->parameters = {{"Attack", AnimatorParameterType::Trigger},
                              {"Speed", AnimatorParameterType::Float},
                              {"Wave", AnimatorParameterType::Trigger},
                              {"Walking", AnimatorParameterType::Bool}};
    animator->SetController(controller);
    const Ref<ViewableModel> viewable = model->AddComponent<ViewableModel>();
    viewable->GatherAnimations();

    EXPECT_EQ(viewable->GetAnimationTriggers(), (std::vector<std::string>{"Attack", "Wave"}));
    viewable->TriggerAnimation("Wave");
    EXPECT_TRUE(animator->GetBool("Wave"));
    EXPECT_FALSE(animator->GetBool("Attack"));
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
    chosen->Dispatch(nullptr);
    EXPECT_FALSE(store->CurrentModel());
}

} // namespace Tavro
