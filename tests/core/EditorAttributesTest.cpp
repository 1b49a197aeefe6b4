/*
 * Reads the editor attributes that components declare for their members and checks the limits
 * these put on what can be authored: which folder a scene path may come from, and the least sample
 * size of the compass. No component is created; the static attribute tables are enough.
 */
#include "core/api/scenes/Scene.h"
#include "core/location/CompassHandler.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "ui/boot/SplashScreenViewController.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

using Tarrow::MemberAttributes;

// The scene pickers of the authoring tools offer only the game's own scenes, whatever their names.
TEST(CoreEditorAttributesTest, ScenePathsOfferTheScenesFolderWithoutFilter)
{
    const struct {
        MemberAttributes attributes;
        const char* member;
    } cases[] = {
        {Scene::Attributes(), "Path"},
        {SplashScreenViewController::Attributes(), "m_nextScenePath"},
    };
    for (const auto& [attributes, member] : cases) {
        SCOPED_TRACE(member);
        const auto scenePath = attributes.Find<Tarrow::ScenePathAttribute>(member);
        ASSERT_TRUE(scenePath);
        EXPECT_EQ(scenePath->Folders, std::vector<std::string>{"Assets/Scenes"});
        EXPECT_FALSE(scenePath->Filter);
    }
    // A scene's ID is not a path and must not get the picker.
    EXPECT_FALSE(Scene::Attributes().Find<Tarrow::ScenePathAttribute>("ID"));
}

TEST(CoreEditorAttributesTest, TheHeadingIsAveragedOverOneSampleAtLeast)
{
    const auto minimum = CompassHandler::Attributes().Find<Tarrow::MinValueAttribute>("m_avgHeadingSampleSize");
    ASSERT_TRUE(minimum);
    // An average over 0 samples has no value, so the editor must stop at 1.
    EXPECT_EQ(minimum->MinValue, 1);
}

} // namespace
} // namespace Tavro
