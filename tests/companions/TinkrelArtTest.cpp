/*
 * Serves portraits and a model from bundles that the test adds itself, and looks them up through
 * the archives by companion key. The fixture delivers the files first, then fills the asset
 * templates that turn a key into a bundle and an icon or prefab name. Portraits are asked for at
 * once, while a model also waits for the Map context to become active. The emblem archives are
 * separate: one test installs them from built-in content and checks that their values have
 * pictures.
 */
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/archives/IconArchives.h"
#include "assets/archives/IconAssetArchiveInstaller.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "companions/TinkrelSettings.h"
#include "companions/art/TinkrelIconArchives.h"
#include "companions/art/TinkrelPortraitArchive.h"
#include "robots/art/TinkrelPrefabArchives.h"
#include "robots/models/CharacterModel.h"
#include "signals/TemplateSignals.h"
#include "startup/AssetArchiveInstaller.h"
#include "tests/assets/AssetTest.h"

namespace Tavro {
namespace {

using Protos::Tinkrel::Tinkrel;

constexpr auto SPARK = Tinkrel(1000);
constexpr auto PIERCER = Tinkrel(3000);
constexpr auto RETIRED = Tinkrel(4000);
// This key is given no asset data in the fixture, which makes it the case for the default portrait
// and for a missing model.
constexpr auto UNKNOWN = Tinkrel(9000);

/// The companions' portraits and models against delivered bundles: a shared portrait sheet and one model bundle.
class TinkrelArtTest : public AssetTest {
protected:
    // The files and their delivery settings are in place before Launch and Download, and the asset
    // data is set once the templates can be resolved.
    TinkrelArtTest()
    {
        AddFile(TinkrelPortraitArchive::SpriteSheetBundle, "TinkrelPortraits.json",
                R"({"$type": "SpriteAtlas", "sprites": {"Spark": {}, "Piercer": {}, "Retired": {}}})");
        AddFile("game/tk", "Spark.json", R"({"CharacterModel": {}})");
        // The sheet is opened when a portrait is asked for, as on the phone.
        Configure(TinkrelPortraitArchive::SpriteSheetBundle, "InstallTime", "OnDemand");
        Launch();
        Download();
        const auto templates = Resolve<AssetGameMasterTemplates>();
        templates->SetTinkrelAssetData({.Enabled = true,
                                        .Tinkrel = SPARK,
                                        .AssetBundleName = "game/tk",
                                        .AssetLargeIcon = "Spark.large.png",
                                        .AssetSmallIcon = "Spark.small.png",
                                        .PrefabName = "Spark"});
        // "Gone" is not on the sheet, so the large portrait fails while the small one works. There
        // is no PrefabName either.
        templates->SetTinkrelAssetData({.Enabled = true,
                                        .Tinkrel = PIERCER,
                                        .AssetBundleName = "game/tk",
                                        .AssetLargeIcon = "Gone",
                                        .AssetSmallIcon = "Piercer"});
        // The disabled entry has its icon on the sheet but names a bundle of its own, for which no
        // file is added, so its bundle would stand out if a context were given it.
        templates->SetTinkrelAssetData({.Enabled = false,
                                        .Tinkrel = RETIRED,
                                        .AssetBundleName = "game/old",
                                        .AssetSmallIcon = "Retired",
                                        .PrefabName = "Retired"});
    }

    // Binds the archives under test with the templates and settings they read. The context
    // configuration has the scope Map, which is why a model does not arrive until the game enters
    // that state.
    void InstallFeatures(Container& container) override
    {
        DeclareSignals<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>>(container);
        container.Bind<AssetGameMasterTemplates>().WithInterfaces();
        container
            .BindInstance(Content::Parse<TinkrelSettings>(
                R"({"$type": "TinkrelSettings", "m_defaultPortraitImage": {"$name": "Default"}})"))
            .WithInterfaces();
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration", "m_scope": "Map"})"))
            .AsOwnClass();
        container.Bind<TinkrelPortraitArchive>().AsOwnClass().WithInterfaces();
        container.Bind<TinkrelPrefabArchive>().AsOwnClass().WithInterfaces();
    }
};

TEST_F(TinkrelArtTest, PortraitsComeFromTheSheetByTheirNameUpToItsFirstDot)
{
    const auto portraits = Resolve<TinkrelPortraitArchive>();
    struct Case {
        Tinkrel key;
        TinkrelPortraitType size;
        const char* expected; ///< Empty: no picture.
    };
    // A disabled entry is still found by its key; only a companion without asset data gets the default portrait,
    // and a name that the sheet lacks gets none.
    const Case cases[] = {
        {SPARK, TinkrelPortraitType::Small, "Spark"},     {SPARK, TinkrelPortraitType::Large, "Spark"},
        {PIERCER, TinkrelPortraitType::Small, "Piercer"}, {RETIRED, TinkrelPortraitType::Small, "Retired"},
        {UNKNOWN, TinkrelPortraitType::Small, "Default"}, {PIERCER, TinkrelPortraitType::Large, ""},
    };
    for (const Case& c : cases) {
        // "Spark.small.png" and "Spark.large.png" are both cut at the first dot to "Spark", so the
        // two sizes share one picture on the sheet.
        const Ref<Sprite> sprite = Finish(portraits->GetIconAsync(c.key, c.size));
        // A null sprite is compared as an empty name, which is how the last case expects no
        // picture at all.
        EXPECT_EQ(sprite ? sprite->Name() : "", c.expected) << int32_t(c.key) << " " << int32_t(c.size);
    }
    EXPECT_EQ(Finish(portraits->GetAsync(SPARK))->Name(), "Spark");
}

TEST_F(TinkrelArtTest, OnlyEnabledEntriesGiveTheContextsTheirBundles)
{
    // Two enabled entries share "game/tk", yet each list holds a single name, and "game/old" of
    // the disabled entry is in neither.
    EXPECT_EQ(Resolve<TinkrelPortraitArchive>()->AssetBundleNames(), BundleNames{"game/tk-portrait"});
    EXPECT_EQ(Resolve<TinkrelPrefabArchive>()->AssetBundleNames(), BundleNames{"game/tk"});
}

TEST_F(TinkrelArtTest, AModelAskedForBeforeItsContextIsActiveArrivesOnceItIs)
{
    const auto models = Resolve<TinkrelPrefabArchive>();
    const auto spark = models->GetAsync(SPARK);
    // A few frames give the task the chance to finish too early; it must still be waiting, as the
    // Map state has not been entered.
    RunFrames(5);
    EXPECT_TRUE(spark.IsRunning());
    Enter(GameState::Map);
    EXPECT_TRUE(Finish(spark));
    // A key without asset data ends with a null model instead of waiting, even with the context
    // active.
    EXPECT_FALSE(Finish(models->GetAsync(UNKNOWN)));
}

TEST_F(TinkrelArtTest, TheFourEmblemArchivesAreBoundFromContentWithAPictureForEachValue)
{
    Install(Content::Parse<IconAssetArchiveInstaller>(R"({"from": "@builtin/assets/AssetArchives"})"));
    // The fold adds 1 for each key whose picture is not null, so the sum equals the number of keys
    // only if none is missing.
    const auto count = [](const auto& archive, auto... keys) { return (int(bool(archive->Get(keys))) + ...); };
    using Class = Protos::Tinkrel::TinkrelClass;
    EXPECT_EQ(count(Resolve<TinkrelAffinityIconArchive>(), TinkrelAffinityType::Car, TinkrelAffinityType::Plane,
                    TinkrelAffinityType::Cassette),
              3);
    EXPECT_EQ(count(Resolve<TinkrelClassIconArchive>(), Class::TINKREL_CLASS_FIGHTER, Class::TINKREL_CLASS_PALADIN,
                    Class::TINKREL_CLASS_SCOUT, Class::TINKREL_CLASS_HACKER, Class::TINKREL_CLASS_TACTICIAN),
              5);
    EXPECT_EQ(count(Resolve<TinkrelMetalIconArchive>(), TinkrelMetalType::Iron, TinkrelMetalType::Copper,
                    TinkrelMetalType::Nickle, TinkrelMetalType::Aluminum),
              4);
    const auto zodiac = Resolve<TinkrelZodiacIconArchive>();
    // The signs are checked one by one rather than summed, so a failure names the value without a
    // picture.
    for (int32_t sign = 1; sign <= 10; ++sign)
        EXPECT_TRUE(zodiac->Get(TinkrelZodiacType(sign))) << sign;
}

} // namespace
} // namespace Tavro
