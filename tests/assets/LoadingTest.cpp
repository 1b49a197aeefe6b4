/*
 * Runs the bundle manager against a sandbox server, from launch and download to opening, unloading
 * and the release of unused assets. The fixture adds "props", which needs "base", and each test
 * may add bundles, faults or device settings of its own before it launches. Requests return tasks,
 * and Finish gives the result of one; several tests hold more than one request open at once to see
 * how they share work. Signals, errors and the names of loaded bundles then show what happened on
 * the way.
 */
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/runtime/Time.h"
#include "signals/AssetSignals.h"
#include "tests/assets/AssetTest.h"

namespace Tavro {
namespace {

using Sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class BundleLoading : public AssetTest {
protected:
    BundleLoading()
    {
        AddBundle("base");
        AddBundle("props", {"base"});
    }

    // Returns the answer that the manager gives to its callback. The callback has to run before
    // UnloadAssetBundle returns, since value() throws on an optional that is still empty.
    bool Unload(const std::string& name, bool force = false, const BundleNameSet& avoid = {})
    {
        std::optional<bool> outcome;
        Bundles().UnloadAssetBundle(name, Unowned([&](const std::string&, bool isUnloaded) { outcome = isUnloaded; }),
                                    force, avoid);
        return outcome.value();
    }
};

TEST_F(BundleLoading, CallersShareOneOpeningAndADependencyOpensFirst)
{
    Launch();
    const auto& opened = Record<AssetBundleDidLoadSignal>();
    BundleNames answers;
    // The name is captured by value because the callback runs long after note has returned; the
    // list is shared by reference and so records the order of the answers.
    const auto note = [&](std::string who) { return Unowned([&answers, who](auto) { answers.push_back(who); }); };
    const auto first = Bundles().LoadAssetBundleAsync("props", note("first"));
    const auto second = Bundles().LoadAssetBundleAsync("props", note("second"));
    const auto dependency = Bundles().LoadAssetBundleAsync("base", note("dependency"));
    const auto unknown = Bundles().LoadAssetBundleAsync("unknown", note("unknown"));
    Download();

    ASSERT_TRUE(Finish(first));
    EXPECT_EQ(Finish(second), first.Result());
    EXPECT_TRUE(Finish(dependency));
    EXPECT_FALSE(Finish(unknown));
    // The unknown name was asked for last but has nothing to wait for. "base" has to be open
    // before "props", so its caller comes before the two that share "props", who are answered in
    // the order they asked.
    EXPECT_THAT(answers, ElementsAre("unknown", "dependency", "first", "second"));
    BundleNames announced;
    for (const AssetBundleDidLoadSignal& signal : opened)
        announced.push_back(signal.Bundle ? signal.Bundle->Name() : "none");
    EXPECT_THAT(announced, ElementsAre("base", "props")) << "each opening is announced once, when it is done";
    EXPECT_THAT(Bundles().LoadedAssetBundleNames(), ElementsAre("base", "props"));
    EXPECT_TRUE(Bundles().TryLoadAsset<Transform>("props", "Prop"));
    // Any ending of the name will do here: "ops" is the tail of "props".
    EXPECT_EQ(Bundles().TryGetAssetBundleNameFromShortName("ops"), "props");
}

TEST_F(BundleLoading, EveryWaiterIsAnsweredWhenAnOpeningFailsAndALaterRequestTriesAgain)
{
    Launch();
    Download();
    // Both steps are needed: the damage spoils the copy already downloaded, and the 404 keeps a
    // new one from replacing it.
    Damage("props");
    GetServer().Inject(PathOf("props"), Fault::Refuse(404));
    const auto& opened = Record<AssetBundleDidLoadSignal>();
    const auto first = Bundles().LoadAssetBundleAsync("props");
    const auto second = Bundles().LoadAssetBundleAsync("props");

    EXPECT_FALSE(Finish(first));
    EXPECT_FALSE(Finish(second));
    // Counts a signal without a bundle as well, so a failure announced with an empty one would
    // show. Signals for "base" are left out.
    const auto announcedProps = [&] {
        return std::ranges::count_if(opened, [](const AssetBundleDidLoadSignal& signal) {
            return !signal.Bundle || signal.Bundle->Name() == "props";
        });
    };
    EXPECT_EQ(announcedProps(), 0) << "a bundle that did not open is not announced";
    // Two callers waited, but they shared one opening, so there is one error and one toast.
    EXPECT_EQ(TakeErrors("Failed to get the bundle 'props'"), 1);
    EXPECT_THAT(Toasts(), SizeIs(1));
    EXPECT_FALSE(Resolve<IAssetBundleHistoryManager>()->CachedInfo().contains("props"));
    EXPECT_TRUE(Finish(Bundles().LoadAssetBundleAsync("base")));

    GetServer().ClearFaults();
    EXPECT_TRUE(Finish(Bundles().LoadAssetBundleAsync("props")));
    EXPECT_EQ(announcedProps(), 1);
}

TEST_F(BundleLoading, ARequestedBundleJumpsTheQueueAndOneThatFailsIsAnswered)
{
    // Thirty bundles, late/10 to late/39. The two requested below are the last of them, so finding
    // both among the first ten fetched shows that they moved ahead.
    for (int i = 10; i < 40; ++i) {
        AddBundle(fmt::format("late/{}", i));
        Configure(fmt::format("late/{}", i), "Deferred", "OnDemand");
    }
    GetServer().Inject(PathOf("late/38"), Fault::Garble());
    Launch();
    Download();
    // Called to clear the list of what the launch fetched, so that the later call starts with the
    // deferred bundles.
    Fetched();
    Enter(GameState::Map);
    const auto icon = Bundles().TryLoadAssetAsync<Sprite>("late/39", "Icon");
    const auto lost = Bundles().TryLoadAssetAsync<Sprite>("late/38", "Icon");

    EXPECT_TRUE(Finish(icon));
    EXPECT_FALSE(Finish(lost));
    EXPECT_FALSE(Finish(Bundles().TryLoadAssetAsync<Sprite>("base", "Icon"))) << "only its contexts open it";
    // The order of fetching and the final state can be judged only once the queue has run dry.
    ASSERT_TRUE(RunUntil([] { return !Bundles().IsDownloading(); }));
    const BundleNames fetched = Fetched();
    EXPECT_THAT(std::span(fetched).first(10), IsSupersetOf({"late/38", "late/39"}));
    EXPECT_EQ(TakeErrors("[AssetBundleManager] Failed to get the bundle 'late/38'"), 1);
    // The failure of late/38 does not keep this from becoming true.
    EXPECT_TRUE(Resolve<AssetBundleManager>()->HasDownloadedAllDeferredBundles());
}

TEST_F(BundleLoading, ABundleStaysWhileItIsNeededUnlessTheUnloadIsForced)
{
    AddBundle("ping", {"pong"});
    AddBundle("pong", {"ping"});
    Launch();
    Download();
    Finish(Bundles().LoadAssetBundleAsync("base"));
    const auto opening = Bundles().LoadAssetBundleAsync("props");
    EXPECT_FALSE(Unload("base")) << "its dependent is opening";
    Finish(opening);
    const Ref<SceneObject> prop = Bundles().TryLoadAsset<SceneObject>("props", "Prop");
    ASSERT_TRUE(prop);

    EXPECT_FALSE(Unload("base"));
    // Nothing needs "props", so it is the avoid set alone that holds it back.
    EXPECT_FALSE(Unload("props", false, {"props"}));
    EXPECT_TRUE(Unload("props"));
    // The object came from the bundle and goes with it, which leaves the Ref empty.
    EXPECT_FALSE(prop);
    EXPECT_THAT(Bundles().LoadedAssetBundleNames(), ElementsAre("base"));
    EXPECT_TRUE(Unload("base"));

    ASSERT_TRUE(Finish(Bundles().LoadAssetBundleAsync("ping")));
    // Each of the pair needs the other. Force takes "ping" all the same, and "pong" closes with it
    // although the avoid set names it.
    EXPECT_TRUE(Unload("ping", true, {"pong"}));
    EXPECT_THAT(BundleArchive::AllOpen(), IsEmpty());
}

TEST_F(BundleLoading, UnusedAssetsAreReleasedAsOftenAsTheMemoryClassAllows)
{
    GetDevice().System().memoryMegabytes = 2048;
    Launch();
    // A release that is let through gives a running task; one that comes too early gives a task
    // that is not running.
    const auto isReleased = [](bool force) { return Bundles().UnloadUnusedAssetsFromMemoryAsync(force).IsRunning(); };
    EXPECT_TRUE(isReleased(false));
    // At this memory size the gap is 60 seconds: 59 is refused, and one more is enough, so the
    // refused call did not start the wait anew.
    Time::SetUtcNow(Time::UtcNow().AddSeconds(59));
    EXPECT_FALSE(isReleased(false));
    Time::SetUtcNow(Time::UtcNow().AddSeconds(1));
    EXPECT_TRUE(isReleased(false));
    RunFrames(2);

    // Counted after the frames above have finished the last release. The sprite made next is held
    // by nobody, so the low memory event has to bring the count back to this.
    const size_t inUse = Assets::Count();
    CreateAsset<Sprite>();
    Application::LowMemory()();
    RunFrames(2);
    EXPECT_EQ(Assets::Count(), inUse);
}

TEST_F(BundleLoading, ShadersAreWarmedUpOnceTheBaseBundlesAreOpen)
{
    // The two files have the same content and differ only in name, so the name decides which one
    // is warmed up.
    AddFile("shaders", "Map.shadervariants.json", R"({"$type": "ShaderVariantCollection"})");
    AddFile("shaders", "Other.json", R"({"$type": "ShaderVariantCollection"})");
    Launch();
    Download();
    Settle();

    EXPECT_TRUE(Bundles().HasLoadedInitialRequiredBundles());
    EXPECT_TRUE(Bundles().TryLoadAsset<ShaderVariantCollection>("shaders", "Map.shadervariants")->IsWarmedUp());
    EXPECT_FALSE(Bundles().TryLoadAsset<ShaderVariantCollection>("shaders", "Other")->IsWarmedUp());
}

} // namespace
} // namespace Tavro
