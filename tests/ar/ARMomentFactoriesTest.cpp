/*
 * Resolves the content and guide factories from a started container and runs their asynchronous
 * Create calls to the end. Aldric's moment is given by the scene's archive, so it must appear
 * under the group with no template published. Irisa's has no source at all, so both factories must
 * return nothing and log one error each.
 */
#include "ar/moments/ARMomentController.h"
#include "ar/moments/ARMomentSceneManager.h"
#include "ar/moments/ARMomentSystemService.h"
#include "ar/moments/ClientArMomentTemplates.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "protocol/armoment/ArMoment.h"
#include "tests/ar/AldricMomentScene.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/OpenBundles.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using Protos::ArMoment::ArMoment;

/// The factories over a scene's own archive, which gives Aldric's moment; no moment has a definition.
class ARMomentFactoriesTest : public SignalTest {
protected:
    ARMomentFactoriesTest()
    {
        GetContainer().Install<ARMomentSystemInstaller>();
        GetContainer().Bind<TestGameStates>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<OpenBundles>().WithInterfaces();
        // The player and group are member initialisers and so exist before this body runs. All
        // bindings and the signal declaration are made before the container starts.
        BindAldricsMomentScene(GetContainer(), *m_player, *m_group);
        Declare<GameMasterTemplateDidUpdateSignal<IClientArMomentTemplates>>();
        StartContainer();
    }

    template <class T>
    T Finish(const Task<T>& task)
    {
        // Runs the engine until the task stops, as nothing else would move it forward here. A
        // timeout is recorded as a failure but does not return early, so Result is read in either
        // case.
        EXPECT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
        return task.Result();
    }

    static ARMomentControllerParameters Parameters(ArMoment moment)
    {
        // Ten metres ahead instead of the origin, so a factory that ignored the default position
        // would be noticed.
        return {.TemplateId = moment, .DefaultPosition = {0, 0, 10}};
    }

    Ref<SceneObject> m_player = SceneObject::Create("Player");
    Ref<SceneObject> m_group = SceneObject::Create("Moments");
};

TEST_F(ARMomentFactoriesTest, TheScenesArchiveGivesTheContentAndGuideUnderTheGroupAtTheDefaultPlace)
{
    const Ref<ARMomentController> content =
        Finish(Resolve<ARMomentControllerFactory>()->Create(Parameters(ArMoment::AR_MOMENT_ALDRIC_BASIC)));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->GetTransform().Parent(), &m_group->GetTransform());
    EXPECT_EQ(content->GetTransform().Position(), Vector3(0, 0, 10));
    EXPECT_EQ(content->Player().Get(), &m_player->GetTransform()) << "set up with the player's pose";

    const Ref<ARMomentSetupController> guide =
        Finish(Resolve<ARMomentSetupControllerFactory>()->Create(Parameters(ArMoment::AR_MOMENT_ALDRIC_BASIC)));
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->GetTransform().Parent(), &m_group->GetTransform());
}

TEST_F(ARMomentFactoriesTest, AMomentWithNeitherOverrideNorDefinitionGivesNothingAndSaysWhy)
{
    EXPECT_FALSE(Finish(Resolve<ARMomentControllerFactory>()->Create(Parameters(ArMoment::AR_MOMENT_IRISA_BASIC))));
    // The two factories word their errors differently, so each text is taken right after its own
    // call, and the count of 1 also rules out a repeated line.
    EXPECT_EQ(TakeErrors("Could not find valid definition from specified ArMoment template ID AR_MOMENT_IRISA_BASIC"),
              1);
    EXPECT_FALSE(
        Finish(Resolve<ARMomentSetupControllerFactory>()->Create(Parameters(ArMoment::AR_MOMENT_IRISA_BASIC))));
    EXPECT_EQ(TakeErrors("Could not find valid definition for AR_MOMENT_IRISA_BASIC"), 1);
}

} // namespace
} // namespace Tavro
