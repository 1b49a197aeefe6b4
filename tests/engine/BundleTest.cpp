/*
 * Packs authored files into bundles, fetches them through file URLs, and checks the manifest, the
 * cache, the refusal of wrong data, and the loading and unloading of contents. The fixture keeps
 * three folders: "in" for authored files, "out" for packed ones and "cache" for fetched ones. A
 * test edits "in", calls Pack, and fetches by a key made of name and hash. Requests finish only as
 * frames run, so they go through Finish.
 */
#include "engine/base/Files.h"
#include "engine/content/SceneLoading.h"
#include "engine/content/bundles/BundleManifest.h"
#include "engine/content/bundles/BundlePacker.h"
#include "engine/content/bundles/BundleRequest.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture.h"
#include "engine/ports/Folders.h"
#include "engine/ports/Web.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Sets up three bundles that lean on each other: the scene uses ui/Panel, and ui/Shop uses
// icons/Icons. Each test starts from them already packed.
class BundleThreads : public EngineTest {
protected:
    BundleThreads()
    {
        Author("icons/Icons.json", R"({"$type": "SpriteAtlas", "sprites": {"coin": {}, "gem": {}}})");
        Author("ui/Shop.json", R"({"$type": "SpriteAtlas", "sprites": {"price": "@icons/Icons#coin"}})");
        Author("ui/Panel.json", R"({"children": {"Title": {}}})");
        Author("scenes/map-scene/Map.scene.json", R"({"Hud": {"from": "@ui/Panel"}})");
        Pack();
        BundleCache::SetCurrent(BundleCache(Folder() / "cache"));
        Ports::Provide<HostFolders>(std::make_shared<HostFolders>(HostFolders{.streamingAssets = Folder() / "out"}));
    }

    void Author(const std::string& name, std::string_view text) { Files::WriteText(Folder() / "in" / name, text); }
    // Packs the whole "in" folder again, so files from earlier steps count until they are removed.
    // "android" also names the file that holds the manifest.
    void Pack() { BundlePacker::Write(Folder() / "out", "android", BundlePacker::ReadFolders(Folder() / "in")); }
    Files::Path Served(const std::string& name) const { return Folder() / "out" / (name + ".assetbundle"); }
    // Hashes the packed file as it is at the moment of the call. Take the key before removing the
    // file, and take a new one after a Pack that changed it.
    BundleKey KeyOf(const std::string& name) const { return {name, Hash128::Of(Files::Read(Served(name)))}; }

    BundleRequest Finish(BundleRequest request)
    {
        // No request may be done when it is handed out, not even one answered by the cache or one
        // just aborted.
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return request;
    }
    BundleRequest Fetch(const BundleKey& key)
    {
        return Finish(BundleRequest::Send(Web::FileUrl(Served(key.name)), key));
    }
    // Sent without a key, so there is no expected hash to compare with and no name to store it
    // under.
    BundleRequest FetchManifest() { return Finish(BundleRequest::Send(Web::FileUrl(Served("android")))); }

    Ref<BundleManifest> ReadManifest()
    {
        const auto archive = FetchManifest().Archive();
        const auto manifest = archive->Load<BundleManifest>(BundleManifest::ASSET_NAME);
        // Closes the archive but leaves the manifest alive, so a test can hold an older and a
        // newer one side by side. Passing true would free it too.
        archive->Unload(false);
        return manifest;
    }
};

TEST_F(BundleThreads, TheManifestFollowsTheAuthoredFiles)
{
    const auto before = ReadManifest();
    EXPECT_THAT(before->BundleNames(), ElementsAre("icons", "scenes/map-scene", "ui"));
    // The scene itself names just ui/Panel; the file that names icons is ui/Shop, inside the ui
    // bundle.
    EXPECT_THAT(before->DirectDependencies("scenes/map-scene"), ElementsAre("ui", "icons"));
    // The manifest's hash is that of the packed file's bytes, so it can serve directly as the key
    // for a fetch.
    EXPECT_EQ(before->HashOf("ui"), KeyOf("ui").hash);
    EXPECT_FALSE(before->HashOf("unlisted").IsValid());

    // Changes one bundle and drops another. The hash of ui must change, that of the untouched
    // icons must not, and Pack must clear away the packed file whose folder is gone.
    Author("ui/Panel.json", "{}");
    Files::RemoveAll(Folder() / "in/scenes");
    Pack();
    const auto after = ReadManifest();
    EXPECT_NE(after->HashOf("ui"), before->HashOf("ui"));
    EXPECT_EQ(after->HashOf("icons"), before->HashOf("icons"));
    EXPECT_FALSE(Files::Exists(Served("scenes/map-scene")));

    // The folder icons exists but holds no Typo, so packing itself fails and names the file with
    // the bad reference.
    Author("ui/Panel.json", R"({"from": "@icons/Typo"})");
    EXPECT_THAT([&] { Pack(); }, ThrowsMessage<ContentError>(HasSubstr("ui/Panel.json: unknown file '@icons/Typo'")));
}

TEST_F(BundleThreads, TheCacheAnswersUntilItIsDamaged)
{
    const BundleKey key = KeyOf("scenes/map-scene");
    EXPECT_GT(Fetch(key).DownloadedBytes(), 0u);
    EXPECT_THAT(BundleCache::Current().Versions(key.name), ElementsAre(key.hash));

    // With the source gone, a successful fetch can only come from the cache.
    Files::Remove(Served(key.name));
    EXPECT_EQ(Fetch(key).Result(), BundleResult::Success);

    // One extra byte spoils the stored copy. The fetch must reject it and drop that version, and
    // it ends without an archive because the source is still missing.
    Files::AppendText(Files::ListRecursively(Folder() / "cache").at(0), "x");
    EXPECT_FALSE(Fetch(key).Archive());
    EXPECT_THAT(BundleCache::Current().Versions(key.name), IsEmpty());
    // Packs the same input again. The old key still fits, so equal input must give equal bytes.
    Pack();
    EXPECT_EQ(Fetch(key).Archive()->Name(), key.name);
}

// Covers a wrong hash, a wrong name, a name that would climb out of its folder, a damaged manifest
// and an abort. The cache must be empty at the end.
TEST_F(BundleThreads, WrongBytesAndUnsafeNamesAreRefusedAndNeverStored)
{
    const auto expectRefused = [&](const BundleRequest& request, const char* reason) {
        EXPECT_EQ(request.Result(), BundleResult::DataProcessingError);
        EXPECT_THAT(request.ErrorText(), HasSubstr(reason));
        EXPECT_FALSE(request.Archive());
    };
    const std::string url = Web::FileUrl(Served("ui"));
    expectRefused(Fetch({"ui", KeyOf("icons").hash}), "does not match its hash");
    // The bytes match the hash here, so the mismatch can only be found from the name stored inside
    // the bundle.
    expectRefused(Finish(BundleRequest::Send(url, {"icons", KeyOf("ui").hash})), "calls itself 'ui'");
    expectRefused(Finish(BundleRequest::Send(url, {"../ui", KeyOf("ui").hash})), "Unsafe bundle name");

    Bytes manifest = Files::Read(Served("android"));
    // Flips a single bit in the middle. The manifest comes without a key, so the damage has to be
    // detected from the file itself.
    manifest[manifest.size() / 2] ^= 1;
    Files::Write(Served("android"), manifest);
    expectRefused(FetchManifest(), "damaged");

    const BundleRequest aborted = BundleRequest::Send(url, KeyOf("ui"));
    aborted.Abort();
    // Even after Abort the request ends on a later frame, as Finish demands, and then reports a
    // connection error.
    EXPECT_EQ(Finish(aborted).Result(), BundleResult::ConnectionError);
    EXPECT_THAT(Files::ListRecursively(Folder() / "cache"), IsEmpty());
}

TEST_F(BundleThreads, OpenBundlesLendAssetsAndScenesAndUnloadingFreesThem)
{
    const auto ui = Fetch(KeyOf("ui")).Archive();
    // Fetching a bundle that is already open must return the same archive, not a second one.
    EXPECT_EQ(Fetch(KeyOf("ui")).Archive(), ui);
    EXPECT_THAT(ui->AssetNames(), ElementsAre("Panel", "Shop"));
    // Shop needs a sprite from icons, which is not open yet. The same load succeeds further down,
    // once it is.
    EXPECT_THROW(ui->Load<SpriteAtlas>("Shop"), ContentError);

    const auto icons = Fetch(KeyOf("icons")).Archive();
    const auto shop = ui->LoadAsync<SpriteAtlas>("Shop");
    RunFrames();
    const auto sprites = icons->LoadWithSubAssets<Sprite>("Icons");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1]->Name(), "gem");
    // Shop must share the very sprite that icons lent out, not hold a copy of it.
    EXPECT_EQ(shop.Result()->GetSprite("price"), sprites[0]);

    const auto scenes = Fetch(KeyOf("scenes/map-scene")).Archive();
    Scenes::Load("Map");
    const auto panel = ui->Load<SceneObject>("Panel");
    // Started while the bundle is open but not finished when it closes, so it has to fail with an
    // error instead of using freed data.
    const SceneOperation tooLate = Scenes::LoadAsync("Map");
    for (const auto& archive : {ui, icons, scenes})
        archive->Unload(true);
    EXPECT_FALSE(ui || panel || sprites[0]);
    EXPECT_EQ(Assets::Count(), 0u);

    ASSERT_TRUE(RunUntil([&] { return tooLate.IsDone(); }));
    EXPECT_EQ(TakeErrors("its bundle was unloaded"), 1);
    // The scene loaded earlier outlives its bundles: Title came from ui/Panel and is still there.
    EXPECT_TRUE(Scenes::Active().Roots().at(0)->GetTransform().Find("Title"));
}

TEST_F(BundleThreads, ADrawingIsPackedAsAPictureThatASpriteSheetCuts)
{
    // A picture described by shapes: the left half of 4 by 2 pixels is red, the right half blue.
    // It is packed under its name without ".json".
    Author("art/Robots.png.json", R"({"$type": "Texture", "size": [4, 2], "shapes": [
        {"kind": "Rect", "rect": [0, 0, 2, 2], "color": "#ff0000"}, {"kind": "Rect", "rect": [2, 0, 2, 2], "color": "#0000ff"}]})");
    Author("art/Sheet.json", R"({"$type": "SpriteAtlas", "sprites": {
        "scout": {"texture": "@Robots.png", "area": [0, 0, 2, 2]}, "tank": {"texture": "@Robots.png", "area": [2, 0, 2, 2]}}})");
    Pack();
    const auto art = Fetch(KeyOf("art")).Archive();
    EXPECT_THAT(art->AssetNames(), ElementsAre("Robots.png", "Sheet"));
    const auto picture = art->Load<Texture>("Robots.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), (Vector2Int{4, 2}));
    EXPECT_EQ(picture->GetPixel(0, 1), Color::Red());
    EXPECT_EQ(picture->GetPixel(3, 0), Color::Blue());
    const auto tank = art->Load<SpriteAtlas>("Sheet")->GetSprite("tank");
    EXPECT_EQ(tank->GetTexture(), picture);
    // The tank's area starts at pixel 2 of 4, hence 0.5.
    EXPECT_EQ(tank->UvRect().x, 0.5f);
    art->Unload(true);

    // Swaps the drawing for a picture file of the same name with unreadable bytes. Packing accepts
    // it, and the fault appears on loading, with the file's name.
    Files::Write(Folder() / "in/art/Robots.png", ToBytes("not a picture"));
    Files::RemoveAll(Folder() / "in/art/Robots.png.json");
    Pack();
    EXPECT_THAT([&] { Fetch(KeyOf("art")).Archive()->Load<Texture>("Robots.png"); },
                ThrowsMessage<ContentError>(HasSubstr("Robots.png")));
}

} // namespace
} // namespace Engine
