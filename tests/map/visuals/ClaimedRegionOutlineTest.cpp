/*
 * A camera with the claimed region outline is built from JSON, and its effect list, depth mode and
 * material are inspected after a frame. The shader is content that a test adds before making the
 * camera; where it is left out, the effect reports an error and draws nothing.
 */
#include "map/visuals/ClaimedRegionOutline.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Tavro {
namespace {

class ClaimedRegionOutlineTest : public EngineTest {
protected:
    Ref<Engine::Camera> MapCamera()
    {
        return Instantiate(Content::Parse<SceneObject>(R"({"Camera": {},
            "ClaimedRegionOutline": {"OutlineColor": "#ffc94a", "BorderAnimSpeed": 0.5}})"))
            ->GetComponent<Engine::Camera>();
    }
};

TEST_F(ClaimedRegionOutlineTest, TheCameraDrawsItsShaderWithTheSettingsAndReadsDepth)
{
    Content::AddFile("shaders/Tavro/Map/ClaimedRegionOutline.json",
                     R"({"$type": "Shader", "outlineOf": "_RegionStateTex", "outlineColor": "_OutlineColor"})");
    const Ref<Engine::Camera> camera = MapCamera();
    RunFrames(1);

    // Exactly one effect: its material carries the shader and the settings of the component.
    ASSERT_EQ(camera->Effects().size(), 1u);
    const Ref<Material>& sheet = camera->Effects().front();
    EXPECT_EQ(sheet->shader->outlineOf, "_RegionStateTex");
    EXPECT_EQ(camera->depthTextureMode, Engine::DepthTextureMode::Depth);
    EXPECT_EQ(sheet->GetColor("_OutlineColor"), Color::ParseHex("ffc94a"));
    EXPECT_FLOAT_EQ(sheet->GetFloat("_BorderAnimSpeed"), 0.5f);
    // This setting is not in the JSON, so 0.7 is the component's default.
    EXPECT_FLOAT_EQ(sheet->GetFloat("_BlurRemapThreshold"), 0.7f);
    EXPECT_FALSE(sheet->GetTexture("_BorderTex")) << "no border texture set";

    // The effect leaves and rejoins the camera at once, without a frame in between, and enabling
    // must not add a second one.
    camera->GetComponent<ClaimedRegionOutline>()->SetEnabled(false);
    EXPECT_TRUE(camera->Effects().empty());
    camera->GetComponent<ClaimedRegionOutline>()->SetEnabled(true);
    EXPECT_EQ(camera->Effects().size(), 1u);
}

TEST_F(ClaimedRegionOutlineTest, WithoutItsShaderNothingIsDrawnAndTheLogSaysSo)
{
    const Ref<Engine::Camera> camera = MapCamera();
    RunFrames(1);
    EXPECT_EQ(TakeErrors("Unable to find shader 'Tavro/Map/ClaimedRegionOutline' for Claimed Region Outline effect"),
              1);
    EXPECT_TRUE(camera->Effects().empty());
}

} // namespace
} // namespace Tavro
