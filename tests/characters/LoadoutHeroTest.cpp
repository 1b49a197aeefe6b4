#include "characters/loadoutscreen/CharacterLoadoutHero.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

class LoadoutHeroTest : public EngineTest {};

TEST_F(LoadoutHeroTest, CompanionsStandOnAnArcThatIsEvenAboutTheRobot)
{
    const Ref<CharacterLoadoutHero> hero = Instantiate(Content::Parse<CharacterLoadoutHero>(R"({
        "CharacterLoadoutHero": {"Camera": "Camera", "m_botRootTransform": "Bot", "m_tinkrelsRootTransform": "Tinkrels"},
        "children": {"Camera": {"Camera": {}}, "Bot": {}, "Tinkrels": {}}})"));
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
