/*
 * Colours and distances from a MapVisuals asset are followed into materials and shader globals.
 * SetUp adds the assets, and the component refers to them by name, so the test and the component
 * work on the same Material and MapVisuals objects. Values are copied at start and again on
 * UpdateColours, not when the asset changes.
 */
#include "engine/content/Content.h"
#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"
#include "map/visuals/MapColourAssignment.h"
#include "map/visuals/MapVisuals.h"
#include "tests/support/EngineTest.h"

namespace Tavro {
namespace {

class MapColourTest : public EngineTest {
protected:
    void SetUp() override
    {
        // Only two colours are set; the other values checked below are defaults.
        Content::AddFile("Visuals.json", R"({"$type": "MapVisuals", "m_claimedGround": "#ff0000",
            "m_coveredVoronoi": "#00ff00"})");
        Content::AddFile("Ground.json", R"({"$type": "Material"})");
        Content::AddFile("Buildings.json", R"({"$type": "Material"})");
        Content::AddFile("Colours.json", R"({"MapColourAssignment": {"m_mapVisuals": "@Visuals",
            "m_ground": "@Ground", "m_buildings": "@Buildings"}})");
        ground = Content::Load<Material>("Ground");
        buildings = Content::Load<Material>("Buildings");
    }

    Ref<Material> ground;
    Ref<Material> buildings;
};

TEST_F(MapColourTest, TheVisualsReachTheirMaterialsAndGlobalsAtStartAndOnEachUpdate)
{
    const Ref<MapVisuals> visuals = Content::Load<MapVisuals>("Visuals");
    const Ref<MapColourAssignment> colours = Instantiate(Content::Load<MapColourAssignment>("Colours"));
    RunFrames(1);

    EXPECT_EQ(ground->GetColor("_ClaimedColour"), Color(1, 0, 0, 1));
    EXPECT_EQ(ground->GetColor("_VisitedColour"), Color(0, 0, 0, 0)) << "unset colours are transparent black";
    EXPECT_FLOAT_EQ(ground->GetFloat("_VisibilityDistance"), 80);
    EXPECT_FLOAT_EQ(buildings->GetFloat("_BuildingHeightDistance"), 0.11f);
    EXPECT_FALSE(ground->HasProperty("_BuildingHeightDistance")) << "only the buildings take the heights";
    EXPECT_EQ(ShaderProperties::Global().GetColor("CoveredBorderColor"), Color(0, 1, 0, 1));
    EXPECT_FALSE(ShaderProperties::Global().HasProperty("_ClaimedColour")) << "surface values stay on their materials";

    // Writing to the loaded asset reaches the component because both hold the same object.
    visuals->m_groundVisibilityDistance = 40;
    EXPECT_FLOAT_EQ(ground->GetFloat("_VisibilityDistance"), 80) << "until the next update";
    colours->UpdateColours();
    EXPECT_FLOAT_EQ(ground->GetFloat("_VisibilityDistance"), 40);
}

TEST_F(MapColourTest, ABindingTakesEachMaterialOnceAndMayWriteTheGlobalAlone)
{
    float value = 1;
    // The binding keeps the function, not its result, so the value is fetched on each Apply.
    MapColorBinding binding("_Level", std::function<float()>([&] { return value; }));
    // Adding ground twice counts once, hence two materials.
    binding.To(ground).To(ground).To(buildings);
    EXPECT_EQ(binding.Materials().size(), 2u);

    MapColorBinding global("Level", std::function<float()>([&] { return value; }));
    global.ToShaderGlobal(true);
    // Changed after the binding was made: the global must show 3, not 1. The binding has no
    // materials, so nothing else is written.
    value = 3;
    global.Apply();
    EXPECT_FLOAT_EQ(ShaderProperties::Global().GetFloat("Level"), 3);
    EXPECT_FALSE(ground->HasProperty("Level"));
}

} // namespace
} // namespace Tavro
