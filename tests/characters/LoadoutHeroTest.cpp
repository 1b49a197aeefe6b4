#include "characters/loadoutscreen/CharacterLoadoutHero.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/kit/halvorn/HalvornParts.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

class LoadoutHeroTest : public EngineTest {
protected:
    // The stage's camera stands in front of the robot and looks back at it, as the loadouts' stage has it.
    static Ref<CharacterLoadoutHero> MakeHero()
    {
        return Instantiate(Content::Parse<CharacterLoadoutHero>(R"({
        "CharacterLoadoutHero": {"Camera": "Camera", "m_botRootTransform": "Bot", "m_tinkrelsRootTransform": "Tinkrels"},
        "children": {"Camera": {"position": [0, 1.6, 9.5], "rotation": [8, 180, 0], "Camera": {}},
                     "Bot": {}, "Tinkrels": {}}})"));
    }
};

TEST_F(LoadoutHeroTest, AViewShowsTheHeroAsTheStagesOwnCameraFilmsIt)
{
    const Ref<CharacterLoadoutHero> hero = MakeHero();
    const Ref<Camera> stageCamera = hero->GetCamera();
    ASSERT_TRUE(stageCamera);
    const Vector3 cameraOnStage = stageCamera->GetTransform().LocalPosition();
    const Ref<Nerin::Halvorn> view =
        Instantiate(Content::Parse<Nerin::Halvorn>(R"({"RectTransform": {"size": [200, 200]}, "Nerin.Halvorn": {}})"));
    ComponentExtensions::ConfigureHalvorn(*view, *view, *hero);
    RunSeconds(0.2);

    // What the view's picture shows is what the stage's camera renders, from where the stage placed it; the view adds
    // no camera of its own and frames nothing itself.
    EXPECT_EQ(view->TargetCamera(), stageCamera);
    EXPECT_EQ(view->ImageComponent().GetTexture(), stageCamera->targetTexture);
    EXPECT_EQ(view->ImageComponent().GetColor(), Color::White());
    EXPECT_EQ(stageCamera->GetTransform().LocalPosition(), cameraOnStage);
    // The hero moved into the view's own scene, its camera with it.
    EXPECT_TRUE(hero->GetTransform().IsChildOf(*view->GetContainer()));
    EXPECT_TRUE(stageCamera->GetTransform().IsChildOf(hero->GetTransform()));
}

TEST_F(LoadoutHeroTest, CompanionsStandOnAnArcThatIsEvenAboutTheRobot)
{
    const Ref<CharacterLoadoutHero> hero = MakeHero();
    // An odd number has one companion in the middle; an even number leaves the middle free.
    const std::vector<std::vector<float>> arcs{{0}, {11, -11}, {0, -22, 22}, {11, -11, 33, -33}};
    for (const std::vector<float>& arc : arcs) {
        const int total = int(arc.size());
        SCOPED_TRACE(total);
        for (int i = 0; i < total; ++i)
            EXPECT_FLOAT_EQ(hero->GetRotationAngle(i, total), arc[size_t(i)]) << "companion " << i;
    }
}

} // namespace
} // namespace Tavro
