/*
 * Covers what decides how a scene is lit and seen: the lighting manager's blending between scopes,
 * the proxy that names the main camera, and the replacement shader of a camera. The lighting tests
 * start from a finished Map scope and then let time run, checking light and fog halfway and at the
 * end. The camera tests need only a container and the components' own registration.
 */
#include "core/rendering/Lighting.h"
#include "core/rendering/LightingManager.h"
#include "core/rendering/MainCameraProxy.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Shader.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

namespace {

class LightingTest : public SignalTest {
protected:
    // Map has intensity 1 and fog 0.5; Combat has intensity 3 and no fog of its own, so it uses
    // the default of 0.1. Both name the same Lamp file, and the null shows that an empty entry
    // does no harm.
    LightingTest()
    {
        Declare<MainSceneDidChangeSignal, AdditiveSceneDidChangeSignal>();
        Content::AddFile("Lamp.json", R"({"Lighting": {}})");
        m_manager = Instantiate(Content::Parse<LightingManager>(R"({"LightingManager": {
            "m_defaultFogSettings": {"Density": 0.1},
            "m_settings": [
                {"Scope": "Map", "ChangesFogSettings": true, "FogSettings": {"Density": 0.5},
                 "Prefab": {"Light": {"intensity": 1}, "Lighting": {"m_transitionableLight": "."}},
                 "SecondaryPrefabs": ["@builtin/Lamp", null, {"Lighting": {}}]},
                {"Scope": "Combat", "SecondaryPrefabs": ["@builtin/Lamp"],
                 "Prefab": {"Light": {"intensity": 3}, "Lighting": {"m_transitionableLight": "."}}}]}})"));
        m_manager->SetScope(LightingScope::Map);
        // Lets the blend into Map finish, so that a test starts from settled values.
        RunSeconds(1.1);
    }

    float Intensity() const { return m_manager->MainLight()->Options().Light->intensity; }

    Ref<LightingManager> m_manager;
};

TEST_F(LightingTest, AnAdditiveSceneBlendsToItsScopeAndKeepsSharedLights)
{
    const auto lamps = m_manager->SecondaryLights();
    const auto additive =
        std::make_shared<std::vector<std::shared_ptr<Scene>>>(1, std::make_shared<Scene>(Scene{.ID = SceneID::Combat}));
    // The signal names Combat as the one additive scene over Map, so the lighting has to follow
    // the additive scene.
    Bus().Fire(AdditiveSceneDidChangeSignal{additive, std::make_shared<Scene>(Scene{.ID = SceneID::Map})});

    RunSeconds(0.5);
    // Halfway through a blend of one second: light from 1 to 3 stands at 2, fog from 0.5 to 0.1 at
    // 0.3.
    EXPECT_NEAR(Intensity(), 2, 0.1);
    EXPECT_NEAR(FogSettings::Current().Density, 0.3, 0.02);
    // Lamp belongs to both scopes, so the very same instance stays instead of being made again.
    // The light that Map alone had is gone.
    EXPECT_THAT(m_manager->SecondaryLights(), testing::ElementsAre(lamps.at(0)));
    EXPECT_FALSE(lamps.at(1));

    // Now 1.1 seconds in, past the end of the blend, so the values must be exact and no longer
    // merely near.
    RunSeconds(0.6);
    EXPECT_EQ(m_manager->MainLight()->Scope(), LightingScope::Combat);
    EXPECT_EQ(FogSettings::Current().Density, 0.1f);
}

// Three changes overlap within half a second. The abandoned blend into Combat must not write over
// the return to Map, which ends with the replaced fog of 0.9 and not the authored 0.5.
TEST_F(LightingTest, TheNewestOfOverlappingChangesWins)
{
    m_manager->SetScope(LightingScope::Combat);
    m_manager->SetFogSettings(LightingScope::Map, {.Density = 0.9f}, false);
    RunSeconds(0.5);
    m_manager->RevertToPreviousScope();
    RunSeconds(2);
    EXPECT_EQ(FogSettings::Current().Density, 0.9f);
    EXPECT_EQ(Intensity(), 1);

    m_manager->SetScope(LightingScope::Combat);
    // No scope leaves no light behind, not even those that the Combat change had just begun to
    // bring in.
    m_manager->SetScope(LightingScope::None);
    RunSeconds(2);
    EXPECT_EQ(m_manager->GetTransform().ChildCount(), 0);
}

using MainCameraTest = ContainerTest;

TEST_F(MainCameraTest, AnOverrideGoesFirstWhileEnabledAndASecondMainCameraIsRefused)
{
    GetContainer().Bind<MainCameraProxy>();
    const auto proxy = Resolve<MainCameraProxy>();
    const auto plain = Content::Parse<Camera>(R"({"Camera": {}, "MainCamera": {}})");
    const auto first = Instantiate(plain);
    // A second camera of the same kind is reported and does not take the place of the first.
    Instantiate(plain);
    EXPECT_EQ(TakeErrors("Attempting to set main camera"), 1);

    const auto closeUp = Instantiate(Content::Parse<Camera>(R"({"Camera": {}, "MainCamera": {"m_isOverride": true}})"));
    EXPECT_EQ(proxy->Value(), closeUp);
    // Switching the override off hands the role back to the first camera without registering that
    // one again.
    closeUp->GetSceneObject().SetActive(false);
    EXPECT_EQ(proxy->Value(), first);
    // Neither the switched-off override nor the refused camera steps in, so the proxy is left
    // empty.
    DestroyImmediate(first->GetSceneObject());
    EXPECT_FALSE(proxy->HasValue());
}

TEST_F(MainCameraTest, AReplacementCameraRendersWithItsShaderAndIsHarmlessWithoutACamera)
{
    const auto camera = Instantiate(Content::Parse<Camera>(R"({"Camera": {},
        "ReplacementCamera": {"m_replacementShader": {"$name": "Outline"}, "m_shaderReplacementKey": "RenderType"}})"));
    ASSERT_TRUE(camera->ReplacementShader());
    EXPECT_EQ(camera->ReplacementShader()->Name(), "Outline");
    EXPECT_EQ(camera->ReplacementTag(), "RenderType");

    // There is no Camera beside the component here; creating it must pass without an error.
    Instantiate(Content::Parse<SceneObject>(R"({"ReplacementCamera": {"m_shaderReplacementKey": "RenderType"}})"));
}

} // namespace

} // namespace Tavro
