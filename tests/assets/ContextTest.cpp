/*
 * Runs asset contexts, objects that name the bundles they need and the game states they need them
 * in, against a client that has already launched and downloaded. `Needs` is a context whose scope
 * and names each test picks; `SwitchTo` enters a state, settles and expects the ready signal,
 * after which the tests look at the active contexts and the loaded bundles. The last two tests
 * work on the preload configuration and the template context directly, without that fixture.
 */
#include "assets/api/contexts/IAssetContextManager.h"
#include "assets/contexts/AssetContextBase.h"
#include "assets/contexts/AssetContextManager.h"
#include "assets/contexts/AssetContextWithGMTBundleBase.h"
#include "assets/contexts/PreloadableAssetBundleConfig.h"
#include "engine/graphics/Sprite.h"
#include "tests/assets/AssetTest.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::FloatEq;
using testing::UnorderedElementsAre;

struct Needs final : AssetContextBase {
    Needs(GameState states, BundleNames bundles)
        : scope(states)
        , names(std::move(bundles))
    {
    }

    const BundleNames& AssetBundleNames() override { return names; }
    GameState Scope() const override { return scope; }
    void OnContextDeactivated(const BundleNames& unloadedBundles) override { released = unloadedBundles; }

    GameState scope;
    BundleNames names;
    // Empty until the context is deactivated, so "never told" differs from "told of no bundles".
    std::optional<BundleNames> released;
};

class AssetContexts : public AssetTest {
protected:
    AssetContexts()
    {
        for (const char* name : {"map", "shared", "combat", "arena", "ui/icons", "scenes/raid"})
            AddBundle(name);
        Launch();
        Download();
        Settle();
    }

    static IAssetContextManager& Manager() { return *Resolve<IAssetContextManager>(); }
    static bool IsActive(const Ref<Needs>& context)
    {
        return std::ranges::count(Manager().ActivatedContexts(), context) > 0;
    }
    static Ref<Needs> Need(GameState scope, BundleNames names) { return GetContainer().Create<Needs>(scope, names); }

    void SwitchTo(GameState state)
    {
        // Recording has to start before the state is entered, or a signal fired during the switch
        // would be missed. Exactly one signal is accepted. A failed ASSERT here returns only from
        // this helper, and the test body runs on.
        const auto& ready = Record<AssetContextsReadySignal>();
        Enter(state);
        Settle();
        ASSERT_THAT(ready, ElementsAre(Field(&AssetContextsReadySignal::CurrentState, state)));
    }
};

TEST_F(AssetContexts, SwapWithTheGameStateAndFreeWhatIsUnloaded)
{
    const auto map = Need(GameState::Map, {"map", "shared"});
    const auto combat = Need(GameState::Combat | GameState::Raid, {"combat", "arena", "shared"});
    SwitchTo(GameState::Map);
    EXPECT_THAT(Bundles().LoadedAssetBundleNames(), UnorderedElementsAre("ui/icons", "map", "shared"));
    // Both sprites are held across the switches below: the one from "map" dies with its bundle,
    // while the one from "shared" lives on because the next context needs that bundle too.
    const auto mapIcon = Bundles().TryLoadAsset<Sprite>("map", "Icon");
    const auto sharedIcon = Bundles().TryLoadAsset<Sprite>("shared", "Icon");
    ASSERT_TRUE(mapIcon);

    SwitchTo(GameState::Authentication);
    EXPECT_TRUE(IsActive(map)) << "that state is bypassed";

    const auto& progress = Record<AssetContextsSwitchingUpdateSignal>();
    SwitchTo(GameState::Combat);
    // The last field is the first divided by the second: 0 / 2, then 2 / 3, then 3 / 3. The total
    // itself grows from 2 to 3 on the way, so it must not be taken as fixed.
    EXPECT_THAT(progress, ElementsAre(FieldsAre(0, 2, 0.f), FieldsAre(2, 3, FloatEq(2.f / 3)), FieldsAre(3, 3, 1.f)));
    EXPECT_TRUE(IsActive(combat));
    EXPECT_FALSE(IsActive(map));
    EXPECT_FALSE(mapIcon);
    EXPECT_FALSE(BundleArchive::Find("map"));
    EXPECT_TRUE(sharedIcon);

    // Neither scope holds this state, so the bundles of both contexts go. "ui/icons" stays
    // although no context here names it.
    SwitchTo(GameState::CombinerAR);
    EXPECT_THAT(Bundles().LoadedAssetBundleNames(), ElementsAre("ui/icons"));
    EXPECT_THAT(combat->released, testing::Optional(ElementsAre("combat", "arena", "shared")));
}

TEST_F(AssetContexts, AFailedLoadEndsTheSwitchAndTheNextOneMakesUpForIt)
{
    const auto combat = Need(GameState::Combat | GameState::Raid, {"combat", "arena"});
    // The stored copy is spoiled, so loading must fetch the bundle again, and the fault spoils
    // that one fetch as well. The switch still has to report that it is ready.
    Damage("arena");
    GetServer().Inject(PathOf("arena"), Sandbox::Fault::Garble(), {.times = 1});
    SwitchTo(GameState::Combat);
    EXPECT_EQ(TakeErrors("Failed to get the bundle 'arena'"), 1);
    EXPECT_FALSE(IsActive(combat));

    // The scope covers both states, so the context is wanted before and after; the switch must
    // still retry what failed.
    SwitchTo(GameState::Raid);
    EXPECT_TRUE(IsActive(combat));
}

TEST_F(AssetContexts, ANewStateTakesOverFromASwitchThatIsStillLoading)
{
    const auto map = Need(GameState::Map, {"map"});
    const auto combat = Need(GameState::Combat, {"combat"});
    // There is no settling here, so the first switch is still under way when the second begins.
    // `SwitchTo` then accepts a ready signal for Combat alone.
    Enter(GameState::Map);
    SwitchTo(GameState::Combat);
    EXPECT_TRUE(IsActive(combat));
    EXPECT_FALSE(IsActive(map));
}

TEST_F(AssetContexts, OneThatComesAndGoesWithinAStateLoadsAndUnloadsItsOwn)
{
    // The returned reference is dropped, yet the context stays in force: it keeps "shared" loaded
    // after `late` is disposed.
    Need(GameState::Map, {"shared"});
    SwitchTo(GameState::Map);
    const auto late = Need(GameState::Map, {"map", "shared", "not in the manifest"});
    const auto fleeting = Need(GameState::Map, {"arena"});
    // Disposed before its load could finish: the wait must end with false instead of hanging.
    // `late` activates despite a name that no bundle has.
    fleeting->Dispose();
    EXPECT_FALSE(Finish(fleeting->UntilContextActivatedAsync()));
    EXPECT_TRUE(Finish(late->UntilContextActivatedAsync()));
    EXPECT_TRUE(Bundles().IsAssetBundleLoaded("map"));
    EXPECT_FALSE(IsActive(fleeting));

    late->Dispose();
    EXPECT_FALSE(Bundles().IsAssetBundleLoaded("map"));
    EXPECT_TRUE(Bundles().IsAssetBundleLoaded("shared"));
}

TEST_F(AssetContexts, ASingleBundleIsOpenedAndClosedOnlyAsTheContextsAllow)
{
    // A refused request is still answered, with null. After the unload requests "scenes/raid" is
    // closed again but "ui/icons" is not.
    for (const auto& [name, isOpened] : {std::pair{"scenes/raid", true}, {"ui/icons", true}, {"combat", false}}) {
        const TaskSource<std::shared_ptr<AssetBundle>> answer;
        Manager().RequestBundleWithinContext(name, answer.Setter());
        EXPECT_EQ(Finish(answer.ToTask()) != nullptr, isOpened) << name;
        Manager().RequestUnloadBundleWithinContext(name);
    }
    EXPECT_THAT(Bundles().LoadedAssetBundleNames(), ElementsAre("ui/icons"));
}

TEST_F(AssetContexts, TheDiagnosticListsTheContextsAndBundlesOfAChange)
{
    const auto map = Need(GameState::Map, {"map"});
    SwitchTo(GameState::Map);
    dynamic_cast<const AssetContextManager&>(Manager()).LogAssetBundleChanges({map}, {}, {"map", "shared"}, {});
    EXPECT_THAT(LogText(),
                testing::ContainsRegex("=> Map\nDEACTIVATE:\n<color=orange>[^\n]*Needs</color>\n\nACTIVATE:\nnone"));
    EXPECT_EQ(TakeLog(LogLevel::Info, "[<color=yellow>AssetContextManager</color>] ----------\nChange Asset Context "),
              1);
    EXPECT_THAT(LogText(), testing::HasSubstr("UNLOAD BUNDLES:\n<color=orange>map</color>\n<color=orange>shared</color>"
                                              "\n\nLOAD BUNDLES:\nnone\n\n----------"));
    EXPECT_EQ(TakeLog(LogLevel::Info, "UNLOAD BUNDLES:"), 1);
}

using ContextKinds = SignalTest;

TEST_F(ContextKinds, ABundleIsPreloadableByNameOrPatternButNeverTheManifest)
{
    // Listed names must match whole, so "fonts2" fails; patterns match anywhere unless anchored,
    // so "audio" finds "map/audio/birds" but "^ui/" misses "map/ui/pins". "android" is refused
    // although it is listed. The last pattern can make a backtracking matcher try exponentially
    // many splits of the long run of "a" before it fails at the "!".
    const auto config = Content::Parse<PreloadableAssetBundleConfig>(R"({"$type": "PreloadableAssetBundleConfig",
        "m_preloadableAssetBundles": ["fonts", "android"], "m_namePatterns": ["^ui/", "audio", "^(a+)+$"]})");
    for (const char* name : {"fonts", "ui/shop", "map/audio/birds"})
        EXPECT_TRUE(config->IsPreloadable(name)) << name;
    for (const std::string name :
         {"android", "fonts2", "map/ui/pins", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!"})
        EXPECT_FALSE(config->IsPreloadable(name)) << name;
}

TEST_F(ContextKinds, ATemplateContextReadsItsBundlesAgainOnlyAfterAnUpdate)
{
    struct Portraits final : AssetContextWithGMTBundleBase<Asset> {
        GameState Scope() const override { return GameState::Map; }
        BundleNames GetUpdatedBundles() override { return names; }

        BundleNames names{"b", "a", "b"};
    } portraits;

    // The repeated "b" is dropped and the first-seen order kept. The list is then held, so the new
    // `names` show only after the signal.
    EXPECT_THAT(portraits.AssetBundleNames(), ElementsAre("b", "a"));
    portraits.names = {"c"};
    EXPECT_THAT(portraits.AssetBundleNames(), ElementsAre("b", "a"));
    portraits.OnSignalFired({});
    EXPECT_THAT(portraits.AssetBundleNames(), ElementsAre("c"));
}

} // namespace
} // namespace Tavro
