/*
 * Checks how archives turn ids into sprites and other assets, and how an image view shows what an
 * archive delivers. The Archives tests share one bundle, "items", which the constructor publishes
 * and downloads; their lookups finish only once a game state that suits the archive has been
 * entered. The ImageViews tests use no bundle: a slow archive keeps each load open until Deliver
 * ends it, so answers can arrive in any order.
 */
#include "account/progression/AvatarPortraitTemplates.h"
#include "assets/api/contexts/IAssetContextManager.h"
#include "assets/archives/ArtworkArchives.h"
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/archives/BundledPrefabArchiveBase.h"
#include "assets/archives/IconArchives.h"
#include "assets/archives/TavroBundledSpriteAtlasManager.h"
#include "assets/views/AsyncImageViewBase.h"
#include "characters/models/CharacterSettings.h"
#include "characters/templates/CharacterModItemRestrictionTemplates.h"
#include "characters/templates/CharacterModItemTemplates.h"
#include "companions/TinkrelSettings.h"
#include "engine/ui/draw/Image.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "raid/emotes/EmoteAssetTemplates.h"
#include "raid/emotes/RaidEmoteAssetArchive.h"
#include "signals/SignalBusInstaller.h"
#include "signals/TemplateSignals.h"
#include "social/guilds/GuildPortraitTemplates.h"
#include "startup/AssetArchiveInstaller.h"
#include "tests/assets/AssetTest.h"
#include "widgets/cards/CombatCardComposableIconImageAssetArchive.h"

namespace Tavro {
namespace {

using testing::SizeIs;

class Archives : public AssetTest {
protected:
    Archives()
    {
        // The robots' archives hear their asset templates change, as the template service declares.
        DeclareSignals<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>>(GetContainer());
        // All files are added before Launch, which publishes what has been gathered by then.
        // Besides the standard Icon and Prop, the bundle gets two atlases; the name of the second
        // is "Atlas_" followed by the bundle's name, as the card icons expect.
        AddBundle("items");
        AddFile("items", "Sheet.json", R"({"$type": "SpriteAtlas", "sprites": {"coin": {}, "gem": {}}})");
        AddFile("items", "Atlas_items.json", R"({"$type": "SpriteAtlas", "sprites": {"zap": {}}})");
        Launch();
        Download();
    }
};

TEST_F(Archives, ADirectOneTellsAnEmptyBindingFromAMissingOne)
{
    using Class = Protos::Map::RegionClass;
    // ID 1 is bound twice and the later entry wins. ID 2 is bound to no asset, and ID 3 is not
    // bound at all.
    const auto archive = Author<RegionClassIconAssetArchive>(R"("m_defaultAsset": {"$name": "plain"},
        "m_assets": [{"ID": 1, "Asset": {"$name": "old"}}, {"ID": 1, "Asset": {"$name": "new"}}, {"ID": 2}])");

    EXPECT_EQ(archive->Get(Class(1))->Name(), "new");
    // Calling value() makes the difference visible: the optional is filled, but holds a null
    // asset.
    EXPECT_FALSE(archive->TryGet(Class(2)).value());
    EXPECT_EQ(archive->Get(Class(3))->Name(), "plain");
    Assets::Release(*archive->Get(Class(3)));
    // With the default asset released, an unbound id gives an optional without a value, unlike ID
    // 2.
    EXPECT_FALSE(archive->TryGet(Class(3)));
}

TEST_F(Archives, ALookUpWaitsForItsContextAndEndsEmptyIfTheArchiveGoesFirst)
{
    constexpr auto FIELDS =
        R"("m_scope": "Combat", "m_defaultAssetPath": {"m_assetBundleName": "items"}, "m_assetPaths": [
        {"m_id": "key", "m_assetBundleName": "items", "m_assetName": "Icon"},
        {"m_id": "sheet", "m_assetBundleName": "items", "m_assetName": "Sheet"}])";
    const auto archive = Author<InventoryItemIconAssetArchive>(FIELDS);
    const auto doomed = Author<InventoryItemIconAssetArchive>(FIELDS);
    const auto icon = archive->GetAsync("key");
    const auto orphan = doomed->GetAsync("key");
    // The archives are scoped to Combat, so entering the map must not let either lookup go on.
    Enter(GameState::Map);
    // Destroying the archive has to finish its pending lookup with nothing, or whoever awaits it
    // would wait forever.
    Destroy(doomed);
    EXPECT_FALSE(Finish(orphan));
    EXPECT_TRUE(icon.IsRunning());

    Enter(GameState::Combat);
    EXPECT_TRUE(Finish(icon));
    // The default path names a bundle but no asset, so an unknown id ends empty.
    EXPECT_FALSE(Finish(archive->GetAsync("unknown")));
    EXPECT_THAT(Finish(archive->GetAssetsWithSubAssetsAsync<Sprite>("sheet")), SizeIs(2));

    Destroy(archive);
    RunFrames(2);
    // Both archives that used the bundle are gone by now, so it must have been unloaded within the
    // two frames.
    EXPECT_FALSE(Bundles().IsAssetBundleLoaded("items"));
}

TEST_F(Archives, ASpriteComesOnItsOwnOrFromItsAtlas)
{
    const auto archive = Author<FTUEAssetArchive>(R"("m_assetPaths": [
        {"m_id": "own", "SpriteInfo": {"AssetBundleName": "items", "SpriteName": "Icon"}},
        {"m_id": "packed", "SpriteInfo": {"AssetBundleName": "items", "SpriteAtlasName": "Sheet", "SpriteName": "art/gem.png"}},
        {"m_id": "lost", "SpriteInfo": {"AssetBundleName": "items", "SpriteAtlasName": "Gone", "SpriteName": "gem"}}])");
    Enter(GameState::Map);

    EXPECT_EQ(Finish(archive->GetAsync("own"))->Name(), "Icon");
    // The folder and the extension are dropped before the atlas is searched: "art/gem.png" becomes
    // "gem".
    EXPECT_EQ(Finish(archive->GetAsync("packed"))->Name(), "gem");
    EXPECT_FALSE(Finish(archive->GetAsync("lost")));
    EXPECT_EQ(TakeErrors("Failed loading sprite atlas `Gone` from bundle `items`"), 1);
}

TEST_F(Archives, ACardIconComesFromTheAtlasNamedAfterItsBundle)
{
    const auto archive = Author<CombatCardComposableIconImageAssetArchive>(R"("m_assetBundleNames": ["items"])");
    Enter(GameState::Map);
    CombatCardDisplay display;
    display.AssetBundleName = "items";
    display.IconAssetName = "icons/zap.png";
    EXPECT_EQ(Finish(archive->GetAsync(display))->Name(), "zap");
    display.IconAssetName = "Gone.png";
    EXPECT_FALSE(Finish(archive->GetAsync(display)));
    // The slash is left out of the atlas name but kept in the bundle name, so the error speaks of
    // `Atlas_items` in `it/ems`.
    display.AssetBundleName = "it/ems";
    EXPECT_FALSE(Finish(archive->GetAsync(display)));
    EXPECT_EQ(TakeErrors("Failed loading sprite atlas `Atlas_items` from bundle `it/ems`"), 1);
}

TEST_F(Archives, ThoseMadeInCodeLoadByName)
{
    // Such an archive supplies its scope and bundle in code, so the caller passes just the asset's
    // name.
    struct Props final : BundledPrefabArchiveBase<Transform> {
        GameState Scope() const override { return GameState::Map; }
        std::string AssetBundleName() const override { return "items"; }
    };
    Enter(GameState::Map);
    EXPECT_TRUE(Finish(GetContainer().Create<Props>()->GetAsync("Prop")));

    const auto sprites = GetContainer().Create<GenericBundledAssetArchive<Sprite>>();
    EXPECT_TRUE(Finish(sprites->GetAsync({"items", "Icon"})));
    // Prop is in the bundle but is no Sprite, so a lookup by type fails and logs the type that was
    // wanted.
    EXPECT_FALSE(Finish(sprites->GetAsync({"items", "Prop"})));
    EXPECT_EQ(TakeErrors("Failed loading Sprite `Prop` in bundle `items`"), 1);
    EXPECT_THROW(sprites->GetAssetsWithSubAssetsAsync<Sprite>({}), NotSupportedError);
}

TEST_F(Archives, NumberedRankBadgesAreFoundByTheRankAndBoundUnderTheKeysItForms)
{
    // Rank 2 is looked up as "NUMBERED_RANK_2". Rank 3 has neither a binding nor a default here,
    // so it ends empty.
    const auto archive = Author<RankIconAssetArchive>(R"("m_scope": "Map", "m_assetPaths": [
        {"m_id": "NUMBERED_RANK_2", "m_assetBundleName": "items", "m_assetName": "Icon"}])");
    Enter(GameState::Map);
    EXPECT_TRUE(Finish(archive->GetAsync(2)));
    EXPECT_FALSE(Finish(archive->GetAsync(3)));

    // The second half reads the authored asset itself, so a renamed key or a missing badge among
    // ranks 0 to 5 shows up here.
    const auto authored = Content::Load<RankIconAssetArchive>("characters/RankIcons");
    for (int32_t rank = 0; rank <= 5; ++rank) {
        const auto* binding =
            authored->TryGetBinding(std::string(RankIconAssetArchive::NumberedRankPrefix) + std::to_string(rank));
        ASSERT_TRUE(binding) << rank;
        EXPECT_EQ(binding->AssetName, "Rank" + std::to_string(rank));
    }
}

TEST_F(Archives, TheInstallerBindsThemAndSpritesGetTheirAtlasLate)
{
    // One archive is set to null on purpose: the installer must log it and still bind the others.
    Install(
        Content::Parse<AssetArchiveInstaller>(R"({"from": "@builtin/assets/AssetArchives", "AssetArchiveInstaller": {
        "m_currencyIconArchive": null, "m_bundledSpriteAtlasArchive": {
            "m_assetPaths": [{"m_id": "loot", "m_assetBundleName": "items", "m_assetName": "Sheet"}]}}})"));
    EXPECT_EQ(TakeErrors("Unable to bind archive: TArchive is null"), 1);
    GetContainer().Bind<EmoteAssetTemplates>().WithInterfaces();
    // What the robots' archives read: their asset templates, boost cores and settings.
    GetContainer().Bind<AssetGameMasterTemplates>().WithInterfaces();
    GetContainer().Bind<CharacterModItemTemplates>().WithInterfaces();
    GetContainer().Bind<CharacterModItemRestrictionTemplates>().WithInterfaces();
    GetContainer().Bind<ItemGameMasterTemplates>().WithInterfaces(); // the rewards' icons read the item templates
    GetContainer()
        .BindInstance(Content::Parse<CharacterSettings>(R"({"$type": "CharacterSettings"})"))
        .WithInterfaces();
    // The companions' portrait archive falls back on the settings' default portrait.
    GetContainer().BindInstance(Content::Parse<TinkrelSettings>(R"({"$type": "TinkrelSettings"})")).WithInterfaces();
    GetContainer().Bind<AvatarPortraitTemplates>().WithInterfaces();
    GetContainer().Bind<GuildPortraitTemplates>().WithInterfaces(); // the guilds' pictures come by their templates
    StartContainer();
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_TRUE((Resolve<IAsyncAssetArchive<std::string, TextAsset>>()));
    EXPECT_TRUE((Resolve<IAsyncAssetArchive<Protos::Emote::EmoteType, Sprite>>()));

    // A request answers at once, so the first finds nothing. After the map is entered the atlas
    // can load, and a repeated request gets it.
    EXPECT_FALSE(SpriteAtlas::Request("loot"));
    Enter(GameState::Map);
    EXPECT_TRUE(RunUntil([] { return bool(SpriteAtlas::Request("loot")); }));
}

/// Its loads end when the test says so.
template <class TAssetID>
struct SlowArchive final : IAsyncAssetArchive<TAssetID, Sprite> {
    // Each call opens a load of its own, even for an id asked before, so loads[i] belongs to the
    // request numbered i from 0.
    Task<Ref<Sprite>> GetAsync(TAssetID) override { return loads.emplace_back().ToTask(); }

    std::vector<TaskSource<Ref<Sprite>>> loads;
};

// Makes the first archive public so that the fixture can set it. The one for string ids is never
// set, which a test below relies on.
struct PictureView final : AsyncImageViewBase<SlowArchive<int>, int, SlowArchive<std::string>, std::string> {
    static void Describe(TypeBuilder<PictureView>& type) { type.NoMembers(); }
    using AsyncImageViewBase::m_assetArchive;
};

class ImageViews : public ContainerTest {
protected:
    ImageViews() { m_view->m_assetArchive = m_archive; }

    // The frame after the result lets the view's waiting code run before the test looks at it.
    void Deliver(size_t load, const Ref<Sprite>& sprite)
    {
        m_archive.loads.at(load).SetResult(sprite);
        RunFrames();
    }
    // Visibility is judged by alpha: a hidden image counts as showing nothing, even if it still
    // holds a sprite.
    Ref<Sprite> Showing() const { return m_view->GetColor().a > 0 ? m_view->GetImage()->ShownSprite() : nullptr; }

    SlowArchive<int> m_archive;
    Ref<PictureView> m_view =
        Instantiate(Content::Parse<PictureView>(R"({"Image": {}, "PictureView": {"m_image": "."}})"));
    Ref<Sprite> m_a = CreateAsset<Sprite>();
    Ref<Sprite> m_b = CreateAsset<Sprite>();
};

TEST_F(ImageViews, TheLastRequestWins)
{
    EXPECT_EQ(m_view->GetColor().a, 0);
    m_view->SetImage(1);
    Deliver(0, m_a);
    m_view->SetImage(1);
    EXPECT_EQ(m_archive.loads.size(), 1u) << "it is showing already";

    m_view->SetImage(2);
    EXPECT_FALSE(Showing());
    // Load 1 is for image 2 and load 2 for image 1. The newer one is delivered first, and the late
    // arrival of load 1 must not replace it.
    m_view->SetImage(1);
    Deliver(2, m_a);
    Deliver(1, m_b);
    EXPECT_EQ(Showing(), m_a);

    m_view->SetImage(3);
    // A sprite given directly also supersedes the pending load 3.
    m_view->SetImage(m_b);
    Deliver(3, m_a);
    EXPECT_EQ(Showing(), m_b);
}

TEST_F(ImageViews, ATintOutlastsTheLoadAndKeepsAHiddenImageHidden)
{
    const Color tint{0.2f, 0.4f, 0.6f, 1};
    m_view->SetImage(1);
    m_view->SetColor(tint);
    EXPECT_FALSE(Showing()) << "nothing is shown before the sprite arrives";
    Deliver(0, m_a);
    EXPECT_EQ(Showing(), m_a);
    EXPECT_EQ(m_view->GetColor(), tint);

    m_view->SetImage(m_b);
    EXPECT_EQ(m_view->GetColor(), tint) << "the tint holds for later sprites";
}

TEST_F(ImageViews, WhatCannotBeShownIsLoggedAndHidden)
{
    m_view->SetImage(1);
    Deliver(0, m_a);
    m_view->SetImage(7);
    Deliver(1, nullptr);
    EXPECT_EQ(TakeErrors("[Missing Assets] This is no image of ID: 7"), 1);
    EXPECT_FALSE(Showing());

    // Image 1 was shown before the failure, yet it must be loaded anew, because the failed request
    // has replaced it.
    m_view->SetImage(1);
    Deliver(2, m_a);
    EXPECT_EQ(Showing(), m_a);
    // String ids go to the archive that was never set, so the error comes at once and no load is
    // opened.
    m_view->SetImage(std::string("key"));
    EXPECT_EQ(TakeErrors("AssetArchive is NULL when loading image: key"), 1);
    EXPECT_FALSE(Showing());

    m_view->SetImage(2);
    // The view dies with load 3 still open. Delivering it afterwards must not touch the destroyed
    // view.
    DestroyImmediate(m_view->GetSceneObject());
    Deliver(3, m_b);
}

} // namespace
} // namespace Tavro
