/*
 * Checks that portraits and map models wait for the map before they load, and what a caller gets
 * when there is nothing to return. The fixture adds its bundles, launches, downloads, and then
 * names the robot's assets in a template. Each test asks for assets before the map is entered,
 * runs a few frames to see the tasks still waiting, enters the map and finishes them.
 */
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "characters/models/CharacterSettings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterFactory.h"
#include "signals/TemplateSignals.h"
#include "tests/assets/AssetTest.h"

namespace Tavro {
namespace {

using Protos::Common::Character;

/// The robots' portraits and map models against delivered bundles, in contexts that the map activates.
class CharacterArtTest : public AssetTest {
protected:
    CharacterArtTest()
    {
        AddBundle("game/torvik-portrait");
        // The file name matches the MapPrefabName given below, which is how the model is found in
        // the bundle.
        AddFile("game/torvik_ftue", "Torvik.json", R"({"CharacterModel": {}})");
        Launch();
        Download();
        Resolve<AssetGameMasterTemplates>()->SetCharacterAssetData({.Enabled = true,
                                                                    .Character = Character::CHARACTER_TORVIK,
                                                                    .AssetBundleName = "game/torvik_ftue",
                                                                    .AssetSmallIcon = "Icon",
                                                                    .MapPrefabName = "Torvik"});
    }

    void InstallFeatures(Container& container) override
    {
        DeclareSignals<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>>(container);
        container.Bind<AssetGameMasterTemplates>().WithInterfaces();
        container.BindInstance(Content::Parse<CharacterSettings>(R"({"$type": "CharacterSettings"})")).WithInterfaces();
        // The scope ties the asset context to the map, so requests made earlier stay pending until
        // a test enters it.
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration", "m_scope": "Map"})"))
            .AsOwnClass();
        container.Bind<CharacterPortraitArchive>().AsOwnClass().WithInterfaces();
        container.Bind<MapCharacterPrefabArchive>().AsOwnClass().WithInterfaces();
        // Whoever resolves CharacterFactory gets the one that takes its models from the map
        // archive.
        container.Bind<CharacterFactoryImpl<MapCharacterPrefabArchive>>().As<CharacterFactory>();
    }
};

TEST_F(CharacterArtTest, ALookUpWithSubAssetsWaitsForThePortraitsAndFindsNone)
{
    const auto portraits = Resolve<CharacterPortraitArchive>();
    const auto portrait = portraits->GetAsync(Character::CHARACTER_TORVIK);
    const auto subAssets = portraits->GetAssetsWithSubAssetsAsync<Sprite>(Character::CHARACTER_TORVIK);
    // The bundles are already downloaded, so tasks still running after five frames are held up by
    // the map and not by a download.
    RunFrames(5);
    EXPECT_TRUE(portrait.IsRunning() && subAssets.IsRunning()) << "both wait for the map";
    Enter(GameState::Map);
    EXPECT_EQ(Finish(portrait)->Name(), "Icon") << "from the main bundle's portraits";
    // The task completes with an empty list, so a caller need not treat the missing sub-assets as
    // an error.
    EXPECT_THAT(Finish(subAssets), testing::IsEmpty());
}

TEST_F(CharacterArtTest, AModelWhoseParentWentWhileItLoadedIsNotMade)
{
    const Ref<Transform> kept = SceneObject::Create("Kept")->GetTransform();
    const Ref<SceneObject> gone = SceneObject::Create("Gone");
    const auto factory = Resolve<CharacterFactory>();
    const auto model = factory->Create(Character::CHARACTER_TORVIK, kept);
    // Both requests differ only in their parent. The kept one proves that the model can load, so a
    // null result here comes from the lost parent.
    const auto orphan = factory->Create(Character::CHARACTER_TORVIK, gone->GetTransform());
    RunFrames(5);
    ASSERT_TRUE(model.IsRunning() && orphan.IsRunning()) << "both wait for the map";
    // The parent has to go while the load is still waiting, so it is destroyed before the map is
    // entered.
    DestroyImmediate(gone);
    Enter(GameState::Map);

    const Ref<CharacterModel> made = Finish(model);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetTransform().Parent(), kept);
    EXPECT_FALSE(Finish(orphan));
    // The null result alone would not reveal a model that was made and then left without a parent,
    // so the scenes are searched too.
    EXPECT_EQ(Scenes::FindComponents<CharacterModel>().size(), 1u) << "nothing was left at the scene's root";
}

} // namespace
} // namespace Tavro
