/*
 * Tests how card and enemy archives turn names into sprites from atlases in downloaded bundles.
 * The fixture registers its bundles and files before it launches and downloads, and each test
 * creates its archives before it enters a game state and asks for pictures. Results are compared
 * with the atlas's own sprites or by sprite name; a missing atlas or an unbound enemy must give an
 * empty result.
 */
#include "assets/archives/CombatArchives.h"
#include "engine/graphics/SpriteAtlas.h"
#include "tests/assets/AssetTest.h"
#include "widgets/cards/CombatCardComposableIconImageAssetArchive.h"
#include "widgets/cards/CombatCardComposableImageAssetArchive.h"

namespace Tavro {
namespace {

class CombatArchives : public AssetTest {
protected:
    CombatArchives()
    {
        AddBundle("cards/robots");
        // The file is named as AtlasNameOf derives it, from the bundle path with its slashes
        // dropped; under another name the card archives would not find it.
        AddFile("cards/robots", "Atlas_cardsrobots.json",
                R"({"$type": "SpriteAtlas", "sprites": {"art/Bolt": {}, "Bolt.icon": {}}})");
        AddBundle("enemies");
        AddFile("enemies", "Faces.json", R"({"$type": "SpriteAtlas", "sprites": {"Grunt": {}}})");
        Launch();
        Download();
    }

    static CombatCardDisplay Display(std::string bundle, std::string icon, std::string wholeCard)
    {
        CombatCardDisplay display;
        display.AssetBundleName = std::move(bundle);
        display.IconAssetName = std::move(icon);
        display.WholeCardAssetName = std::move(wholeCard);
        return display;
    }
};

TEST_F(CombatArchives, AWholeCardComesFromItsBundlesAtlasKeepingItsFolderAndLosingEveryPng)
{
    EXPECT_EQ(CombatCardComposableIconImageAssetArchive::AtlasNameOf(Display("cards/robots/v2", "", "")),
              "Atlas_cardsrobotsv2");
    const auto whole = GetContainer().Create<CombatCardComposableImageAssetArchive>();
    // The bundle is listed twice, so a repeated name must do no harm.
    const auto icons =
        Author<CombatCardComposableIconImageAssetArchive>(R"("m_assetBundleNames": ["cards/robots", "cards/robots"])");
    Enter(GameState::Map);

    // The icon's name loses its folder and .png and becomes Bolt.icon; the whole card's keeps its
    // folder and loses both .png endings, giving art/Bolt.
    const CombatCardDisplay bolt = Display("cards/robots", "icons/Bolt.icon.png", "art/Bolt.png.png");
    // The whole card waits for no context: the icons' context has opened the card bundles.
    const Ref<Sprite> icon = Finish(icons->GetAsync(bolt));
    const auto atlas = Bundles().TryLoadAsset<SpriteAtlas>("cards/robots", "Atlas_cardsrobots");
    ASSERT_TRUE(icon && atlas);
    EXPECT_EQ(icon, atlas->GetSprite("Bolt.icon"));
    EXPECT_EQ(Finish(whole->GetAsync(bolt)), atlas->GetSprite("art/Bolt"));
    EXPECT_THROW(whole->GetAssetsWithSubAssetsAsync<Sprite>(bolt), NotSupportedError);

    // A missing atlas gives no picture; only the icons' archive says so.
    const CombatCardDisplay lost = Display("enemies", "Bolt", "Bolt");
    EXPECT_FALSE(Finish(whole->GetAsync(lost)));
    EXPECT_FALSE(Finish(icons->GetAsync(lost)));
    // Both archives were asked for the same lost atlas, so a count of 1 shows that one of them
    // stayed silent.
    EXPECT_EQ(TakeErrors("Failed loading sprite atlas `Atlas_enemies` from bundle `enemies`"), 1);
}

TEST_F(CombatArchives, AnEnemyWithoutABindingHasNoPictureUnlessThereIsADefault)
{
    using Protos::Common::Character;
    const auto bare = Author<EnemyCharacterImageArchive>(R"("m_assetPaths": [
        {"m_id": 1, "SpriteInfo": {"AssetBundleName": "enemies", "SpriteAtlasName": "Faces", "SpriteName": "Grunt"}}])");
    const auto withDefault = Author<EnemyCharacterImageArchive>(
        R"("m_defaultAssetPath": {"SpriteInfo": {"AssetBundleName": "enemies", "SpriteAtlasName": "Faces", "SpriteName": "Grunt"}})");
    Enter(GameState::Combat);

    EXPECT_EQ(Finish(bare->GetAsync(Character(1)))->Name(), "Grunt");
    EXPECT_FALSE(Finish(bare->GetAsync(Character(2))));
    // This archive has a default and no list, so id 2 gets Grunt; the bare one binds only id 1 and
    // has nothing to fall back on.
    EXPECT_EQ(Finish(withDefault->GetAsync(Character(2)))->Name(), "Grunt");
}

} // namespace
} // namespace Tavro
