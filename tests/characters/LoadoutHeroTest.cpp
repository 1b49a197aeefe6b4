#include "characters/loadoutscreen/CharacterLoadoutHero.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "ui/kit/halvorn/Halvorn.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

class LoadoutHeroTest : public EngineTest {
protected:
    static Ref<CharacterLoadoutHero> MakeHero()
    {
        return Instantiate(Content::Parse<CharacterLoadoutHero>(R"({
        "CharacterLoadoutHero": {"Camera": "Camera", "m_botRootTransform": "Bot", "m_tinkrelsRootTransform": "Tinkrels"},
        "children": {"Camera": {"Camera": {}}, "Bot": {}, "Tinkrels": {}}})"));
    }
};

TEST_F(LoadoutHeroTest, AHalvornPointedAtAHeroShowsItThroughTheHerosOwnCamera)
{
    const Ref<CharacterLoadoutHero> hero = MakeHero();
    ASSERT_TRUE(hero->GetCamera());
    const Ref<Nerin::Halvorn> view =
        Instantiate(Content::Parse<Nerin::Halvorn>(R"({"RectTransform": {"size": [200, 200]}, "Nerin.Halvorn": {}})"));
    view->SetImageColor(Color::Clear());
    ComponentExtensions::ConfigureHalvorn(*view, *view, *hero);
    EXPECT_EQ(view->InstantiatedObject(), Ref(&hero->GetSceneObject()));
    EXPECT_EQ(view->CustomCamera(), hero->GetCamera());
    EXPECT_EQ(view->ImageColor(), Color::White());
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
