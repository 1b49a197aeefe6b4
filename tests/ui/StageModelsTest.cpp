/*
 * Makes one robot and one companion with the factories that a screen would get, and checks that
 * the models carry the names of the sandbox's own entries. The fixture joins the sandbox's server
 * to the stage, whose root view becomes the parent of both models. The first robot and the first
 * companion kind stand for the rest.
 */
#include "robots/models/CharacterFactory.h"
#include "robots/tinkrels/TinkrelFactory.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "tests/support/SandboxTest.h"
#include "tests/ui/StageTest.h"
#include "ui/kit/UIView.h"

namespace Tavro {
namespace {

/// The stage on the sandbox's phone, beside its server.
using StageModelsTest = WithStage<Sandbox::SandboxTest>;

TEST_F(StageModelsTest, TheUIsFactoriesMakeTheModelsThatTheSandboxsTemplatesName)
{
    // As a screen asks for them: the factories are the UI's own, over the archives of models shown in screens.
    const Query asAScreen{.consumer = &TypeOf<Nerin::UIView>()};
    const auto robots = GetContainer().Resolve<CharacterFactory>(asAScreen);
    const auto companions = GetContainer().Resolve<TinkrelFactory>(asAScreen);
    const Sandbox::Robot robot = Sandbox::Robots().front();
    const Sandbox::TinkrelKind& kind = Sandbox::TinkrelKinds().front();
    const Ref<Transform> parent(&Window().RootView()->GetTransform());

    Task<Ref<CharacterModel>> robotsModel = robots->Create(robot.character, parent);
    Task<Ref<CharacterModel>> companionsModel = companions->Create(Sandbox::TinkrelAssets(kind, 1).Tinkrel, parent, {});
    // Both tasks are started before either is awaited, so they may load side by side. Waiting for
    // them to stop running, not to succeed, lets a failed load end the wait as well.
    ASSERT_TRUE(RunUntil([&] { return !robotsModel.IsRunning() && !companionsModel.IsRunning(); }));
    // An empty result would be dereferenced below, so the test stops here and prints the log.
    ASSERT_TRUE(robotsModel.Result() && companionsModel.Result()) << LogText();
    EXPECT_THAT(robotsModel.Result()->GetSceneObject().Name(), testing::StartsWith(robot.name));
    EXPECT_THAT(companionsModel.Result()->GetSceneObject().Name(), testing::StartsWith(kind.name));
    EXPECT_EQ(&robotsModel.Result()->GetTransform().Parent()->GetSceneObject(), &parent->GetSceneObject());

    // A model that was made but logged something on the way fails too.
    EXPECT_EQ(LogText(), "");
}

} // namespace
} // namespace Tavro
