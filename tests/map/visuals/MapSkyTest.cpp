/*
 * The map's sky is tested in three parts: loading its material from an asset bundle, showing the
 * dome by game state, and passing the player's position to the shaders. The fixture launches and
 * downloads the bundle, then injects and binds an archive that lists a material for Map alone.
 * Loaders are instantiated through the container, so they get that archive.
 */
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/visuals/Skybox.h"
#include "signals/SignalBus.h"
#include "signals/SignalBusInstaller.h"
#include "tests/assets/AssetTest.h"

namespace Tavro {
namespace {

class MapSkyTest : public AssetTest {
protected:
    MapSkyTest()
    {
        DeclareSignals<GameStateWillChangeSignal, GameStateDidChangeSignal>(GetContainer());
        AddBundle("sky");
        AddFile("sky", "MapSky.json", R"({"$type": "Material", "color": "#dfe8ef"})");
        Launch();
        Download();
        const Ref<SkyboxAssetArchive> archive = Content::Parse<SkyboxAssetArchive>(R"({"$type": "SkyboxAssetArchive",
            "m_activateContextImmediately": true,
            "m_assetPaths": [{"m_id": "Map", "m_assetBundleName": "sky", "m_assetName": "MapSky"}]})");
        GetContainer().Inject(*archive);
        GetContainer().BindInstance(archive).WithInterfaces();
    }

    Ref<SkyboxLoader> Load(SkyboxTypeId type)
    {
        // Doubled braces are literal ones in fmt; only the "{}" takes the name of the type.
        return GetContainer().Instantiate(Content::Parse<SkyboxLoader>(
            fmt::format(R"({{"SkyboxLoader": {{"m_skyboxType": "{}"}}}})", Engine::EnumName(type))));
    }
};

TEST_F(MapSkyTest, TheLoaderMakesItsKindsMaterialTheSkyAndSaysWhenThereIsNone)
{
    // The current sky is shared state, so it is cleared first; otherwise an old sky would end the
    // wait below at once.
    RenderSettings::Current().skybox = nullptr;
    Load(SkyboxTypeId::Map);
    ASSERT_TRUE(RunUntil([] { return bool(RenderSettings::Current().skybox); }));
    const Ref<Material> sky = RenderSettings::Current().skybox;
    EXPECT_EQ(sky->color, Color::ParseHex("#dfe8ef"));

    // The archive has no entry for this type.
    Load(SkyboxTypeId::FTUEMap);
    RunFrames(10);
    EXPECT_EQ(TakeErrors("Error loading map skybox"), 1);
    EXPECT_EQ(RenderSettings::Current().skybox, sky) << "the sky stays as it was";
}

TEST_F(MapSkyTest, TheSkyShowsOnThePlainMapAloneAndBeforeItIsBack)
{
    const Ref<SceneObject> sky = GetContainer().Instantiate(
        Content::Parse<SceneObject>(R"({"MapSkyboxEnableComponent": {"m_skybox": "Dome"}, "children": {"Dome": {}}})"));
    const Ref<SceneObject> dome = &sky->GetTransform().Find("Dome")->GetSceneObject();
    // Hidden before the first frame, so that seeing it afterwards proves the component showed it.
    dome->SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(dome->IsActiveSelf()) << "shown when it starts";

    struct Change {
        GameState to;
        bool isWill;
        bool isShown;
    };
    // The rows build on each other, each starting with the dome as the previous one left it. A
    // "will" signal shows the dome when the new state is exactly Map and otherwise changes
    // nothing; a "did" signal for another state hides it.
    const Change CHANGES[] = {
        {GameState::Combat, true, true},                    // about to leave: still there
        {GameState::Combat, false, false},                  // left
        {GameState::Map, true, true},                       // back before the change is carried out
        {GameState::Map | GameState::Combat, false, false}, // a combined state is not the map
        {GameState::FTUEMap, true, false},                  // nor is the first map
        {GameState::FTUEMap, false, false},
    };
    for (const Change& change : CHANGES) {
        if (change.isWill)
            Bus().Fire(GameStateWillChangeSignal{change.to, GameState::Map});
        else
            Bus().Fire(GameStateDidChangeSignal{change.to, GameState::Map});
        EXPECT_EQ(dome->IsActiveSelf(), change.isShown)
            << Engine::EnumName(change.to) << (change.isWill ? " will" : " did");
    }
}

TEST_F(MapSkyTest, ThePlayersPlaceReachesTheShaders)
{
    const Ref<SceneObject> avatar = Instantiate(Content::Parse<SceneObject>(R"({"PlayerPositionShader": {}})"));
    avatar->GetTransform().SetPosition({3, 1, -2});
    RunFrames(1);
    // The position fills x, y and z; w is 0.
    EXPECT_EQ(ShaderProperties::Global().GetVector("PlayerPosition"), Vector4(3, 1, -2, 0));
}

} // namespace
} // namespace Tavro
