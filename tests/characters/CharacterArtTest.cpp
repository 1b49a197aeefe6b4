#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "characters/art/CharacterPrefabArchives.h"
#include "characters/models/CharacterSettings.h"
#include "engine/graphics/Sprite.h"
#include "signals/TemplateSignals.h"
#include "tests/assets/AssetTest.h"

namespace Tavro {
namespace {

using Protos::Common::Character;

/// The robots' portraits against a delivered portrait bundle, in a context that the map activates.
class CharacterArtTest : public AssetTest {
protected:
    CharacterArtTest()
    {
        AddBundle("game/torvik-portrait");
        Launch();
        Download();
        Resolve<AssetGameMasterTemplates>()->SetCharacterAssetData({.Enabled = true,
                                                                    .Character = Character::CHARACTER_TORVIK,
                                                                    .AssetBundleName = "game/torvik_ftue",
                                                                    .AssetSmallIcon = "Icon"});
    }

    void InstallFeatures(Container& container) override
    {
        DeclareSignals<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>>(container);
        container.Bind<AssetGameMasterTemplates>().WithInterfaces();
        container.BindInstance(Content::Parse<CharacterSettings>(R"({"$type": "CharacterSettings"})")).WithInterfaces();
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration", "m_scope": "Map"})"))
            .AsOwnClass();
        container.Bind<CharacterPortraitArchive>().AsOwnClass().WithInterfaces();
    }
};

TEST_F(CharacterArtTest, ALookUpWithSubAssetsWaitsForThePortraitsAndFindsNone)
{
    const auto portraits = Resolve<CharacterPortraitArchive>();
    const auto portrait = portraits->GetAsync(Character::CHARACTER_TORVIK);
    const auto subAssets = portraits->GetAssetsWithSubAssetsAsync<Sprite>(Character::CHARACTER_TORVIK);
    RunFrames(5);
    EXPECT_TRUE(portrait.IsRunning() && subAssets.IsRunning()) << "both wait for the map";
    Enter(GameState::Map);
    EXPECT_EQ(Finish(portrait)->Name(), "Icon") << "from the main bundle's portraits";
    EXPECT_THAT(Finish(subAssets), testing::IsEmpty());
}

} // namespace
} // namespace Tavro
