/*
 * Follows asset bundles from the server's digest and address replies through the manifest bundle
 * "android" to the download waves, the cache on disk and the progress figures. A test adds bundles
 * and sets faults on the sandbox server, launches the client, enters a downloading state, and then
 * compares what was fetched, logged and shown as toasts. Faults and catalogue edits must be in
 * place before the request they are meant for. `Fetched()` and `TakeErrors()` use up what they
 * report, so a later read sees only what came since, and the order of the checks matters.
 */
#include "assets/api/bundles/AssetBundleConstants.h"
#include "assets/api/bundles/AsyncWebRequest.h"
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/delivery/AssetBundleDownloadProgress.h"
#include "assets/delivery/DynamicDeliveryConfigManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "engine/base/Text.h"
#include "engine/content/bundles/BundleRequest.h"
#include "engine/ports/Folders.h"
#include "engine/runtime/Time.h"
#include "protocol/core/Rpc.h"
#include "sandbox/server/assets/AssetCatalogs.h"
#include "tests/assets/AssetTest.h"

namespace Tavro {
namespace {

using namespace Protos::Asset;
using Sandbox::Fault;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using testing::Values;
using testing::WithParamInterface;
using ProgressType = AssetBundleDownloadProgressType;

constexpr auto ANDROID_PLATFORM = Protos::Asset::Platform::PLATFORM_ANDROID;

// The list function runs at each call, so the result includes what `EditCatalog` has wrapped
// around it by then.
std::vector<AssetUrlProto> Catalog(Sandbox::Call& call)
{
    const auto list = call.server.State<Sandbox::AssetCatalogs>()->byPlatform[ANDROID_PLATFORM].list;
    return list(call.server);
}

/// The addresses of the bundles asked for, as the server gives them.
GetAssetUrlsOutProto ServeAddresses(Sandbox::Call& call, const GetAssetUrlsProto& request)
{
    // Starts from the whole catalogue and strikes out what was not asked for. The reply is
    // therefore in catalogue order, not request order, and a requested name that the catalogue
    // lacks is simply absent.
    GetAssetUrlsOutProto reply{.Status = GetAssetUrlsOutProto::Types::Status::SUCCESS, .AssetUrl = Catalog(call)};
    std::erase_if(reply.AssetUrl, [&](const AssetUrlProto& entry) {
        return std::ranges::find(request.AssetName, entry.AssetName) == request.AssetName.end();
    });
    return reply;
}

// Adds two bundles but does not launch, so that each test can still set faults, waves and packaged
// files that the first start must meet.
class Delivery : public AssetTest {
protected:
    Delivery()
    {
        AddBundle("a");
        AddBundle("b");
    }

    /// Leaves out the requests for string bundles.
    template <auto Id>
    std::vector<Protocol::RequestOf<Id>> Received()
    {
        auto requests = GetServer().Received<Id>();
        std::erase_if(requests, [](const auto& request) { return request.Platform != ANDROID_PLATFORM; });
        return requests;
    }

    // Takes the error of the wave only. The errors of single bundles are left for the caller to
    // take.
    void ExpectFailedWave()
    {
        EXPECT_FALSE(Bundles().HasDownloadedInitialRequiredBundles());
        EXPECT_EQ(TakeErrors("could not all be downloaded"), 1);
        EXPECT_THAT(Toasts(), ElementsAre(Field(&ShowUIToastSignal::Type, UIToastType::Error)));
    }

    /// The base wave went on without the bundle, which failed for good. The caller takes the error.
    void ExpectWaveWithout(const std::string& bundle)
    {
        // The wave counts as complete although a bundle is missing. One fetch means there was no
        // second try, and it is counted before the load below, which could otherwise add a fetch
        // of its own. That load must answer null.
        EXPECT_TRUE(Bundles().HasDownloadedAllRequiredBundles());
        EXPECT_THAT(Toasts(), IsEmpty());
        EXPECT_EQ(std::ranges::count(Fetched(), bundle), 1);
        EXPECT_FALSE(Bundles().IsAssetBundleAvailable(bundle));
        EXPECT_EQ(Finish(Bundles().LoadAssetBundleAsync(bundle)), nullptr);
    }

    /// Wraps the server's list of downloads for this platform.
    void EditCatalog(std::function<void(std::vector<AssetUrlProto>&)> edit)
    {
        auto catalogs = GetServer().State<Sandbox::AssetCatalogs>();
        auto& catalog = catalogs->byPlatform[ANDROID_PLATFORM];
        // The previous list is copied into the closure before the assignment replaces it, so edits
        // stack up, each working on the result of the one before. Calling `catalog.list` from
        // inside instead would recurse without end.
        catalog.list = [list = catalog.list, edit](Sandbox::Server& server) {
            std::vector<AssetUrlProto> entries = list(server);
            edit(entries);
            return entries;
        };
    }

    bool RunUntilBaseIsDown()
    {
        return RunUntil([] { return Bundles().HasDownloadedAllRequiredBundles(); });
    }
};

TEST_F(Delivery, AColdStartPagesTheDigestAndDownloadsFiveAtATimeWithProgress)
{
    // 117 bundles here plus "a" and "b" make 119, and the manifest makes 120. That is enough for a
    // third digest page, starting at offset 100, and for two address requests, of 100 and 20
    // names.
    for (int i = 0; i < 117; ++i)
        AddBundle(fmt::format("bulk/{}", i));
    // With this configuration "b" has to be among the first five bundles after the manifest, ahead
    // of most of the bulk ones.
    Configure("b", "FastFollow", "ByContext", -1);
    GetServer().Inject(PathOf("b"), Fault::Delay(0.1));
    Launch();
    Enter(GameState::DownloadingBaseAssets);

    size_t mostAtOnce = 0;
    std::vector<float> progress;
    // The condition is evaluated again and again while the client runs, so it also serves as the
    // sampler for open transfers and progress. Only bundle addresses are counted, which keeps
    // other requests out of the peak.
    ASSERT_TRUE(RunUntil([&] {
        mostAtOnce =
            std::max<size_t>(mostAtOnce, std::ranges::count_if(Web::OpenRequests(), [](const std::string& url) {
                                 return url.find("/bundles/") != std::string::npos;
                             }));
        progress.push_back(
            Resolve<IAssetBundleDownloadProgress>()->GetCurrentProgressPercent(ProgressType::FromRemote));
        return Bundles().HasDownloadedAllRequiredBundles();
    }));

    EXPECT_EQ(mostAtOnce, 5u);
    // Sorted samples show that progress never falls back, and a sample between 0.3 and 0.7 shows
    // that it does not jump straight from start to end.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(progress, Contains(AllOf(Gt(0.3f), Lt(0.7f))));
    EXPECT_EQ(progress.back(), 1);
    const BundleNames fetched = Fetched();
    ASSERT_EQ(fetched.size(), 120u);
    EXPECT_EQ(fetched[0], "android");
    EXPECT_THAT(std::span(fetched).subspan(1, 5), Contains("b"));

    const auto pages = Received<Protos::Method::GET_ASSET_DIGEST>();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2].PageOffset, 100);
    // The later page must carry the stamp from the server's reply, not a zero.
    EXPECT_NE(pages[2].PageLastUpdateMs, 0);
    EXPECT_THAT(Received<Protos::Method::GET_ASSET_URLS>(),
                UnorderedElementsAre(Field(&GetAssetUrlsProto::AssetName, SizeIs(100)),
                                     Field(&GetAssetUrlsProto::AssetName, SizeIs(20))));
}

TEST_F(Delivery, EachWaveTakesItsOwnBundles)
{
    // "tutorial" depends on "a", so the first wave has to bring "a" along although only "tutorial"
    // is configured for it. "b" is left for the base wave and "late" for the deferred one.
    AddBundle("tutorial", {"a"});
    AddBundle("late");
    Configure("tutorial", "InstallTime");
    Configure("late", "Deferred");
    Launch();
    // Must be set before the tutorial state is entered, as the choice of the wave's bundles
    // depends on it.
    Resolve<FixedFTUEState>()->isActive = true;
    const auto& deferredDone = Record<DeferredAssetBundlesDidDownloadSignal>();

    Download(GameState::DownloadingFTUEAssets);
    EXPECT_THAT(Fetched(), UnorderedElementsAre("android", "tutorial", "a"));
    EXPECT_FALSE(Bundles().HasDownloadedAllRequiredBundles());
    EXPECT_TRUE(RunUntil([] { return Bundles().HasLoadedInitialRequiredBundles(); }));
    EXPECT_TRUE(Bundles().IsAssetBundleLoaded("tutorial"));

    Download(GameState::FTUEMap);
    EXPECT_THAT(Fetched(), ElementsAre("b"));
    EXPECT_TRUE(Bundles().HasDownloadedAllRequiredBundles());

    // The state is entered twice to show that the deferred wave neither fetches again nor
    // announces its end a second time.
    Download(GameState::Map);
    Download(GameState::Map);
    EXPECT_THAT(Fetched(), ElementsAre("late"));
    EXPECT_EQ(deferredDone.size(), 1u);
}

TEST_F(Delivery, ARestartFetchesOnlyTheManifestAndWhatChanged)
{
    Launch();
    Download();
    // The whole text has to match, with dots standing in for the brackets and for the one-letter
    // names. This pins the keys and their order in the stored file, so renaming one fails here.
    const Json stored = Json::Parse(Files::ReadText(Folders::Persistent() / "AssetBundleCaches.json"));
    EXPECT_THAT(
        stored.Dump(),
        MatchesRegex(
            R"(."CachedData":.."Name":".","ShortName":".","BundleHash":"[0-9a-f]{32}","ServerChecksum":.*"Uri":.*"Expiry":.*)"));

    Kill();
    Launch();
    Download();
    // The bundles come from the cache, but the manifest is fetched at every start, since it tells
    // which cached copies are still current.
    EXPECT_THAT(Fetched(), ElementsAre("android"));
    EXPECT_THAT(Bundles().AvailableAssetBundles(), UnorderedElementsAre("a", "b"));

    Kill();
    // Changed while the client is down, so the next start finds a different "b" listed and fetches
    // that one alone.
    AddFile("b", "New.txt", "news");
    Launch();
    Download();
    EXPECT_THAT(Fetched(), ElementsAre("android", "b"));
    EXPECT_THAT(Finish(Bundles().LoadAssetBundleAsync("b"))->GetAllAssetNames(), Contains("New"));
}

TEST_F(Delivery, TheCurrentBundlesOfThePackageAreNotFetchedUnlessDamaged)
{
    AddBundle("c");
    // The order sets up three cases: all three bundles are packed as they are, then the packed "c"
    // is spoiled, then the server's "b" changes. That leaves "a" current, "b" outdated and "c"
    // damaged. Changing "b" before packing would put the new one into the package.
    Pack(AssetBundleConstants::StreamingAssetsPlatformPath());
    Files::WriteText(AssetBundleConstants::StreamingAssetsBundlePath("c"), "damaged");
    AddFile("b", "New.txt", "news");
    Launch();
    Enter(GameState::DownloadingBaseAssets);

    ASSERT_TRUE(RunUntilBaseIsDown());
    EXPECT_THAT(Fetched(), ElementsAre("android", "b", "c"));
    EXPECT_EQ(TakeErrors("Failed to get the bundle 'c'"), 1);
    // The damaged "c" fails the first pass, which is reported; a later pass then fetches it from
    // the server.
    EXPECT_EQ(TakeErrors("could not all be downloaded"), 1);
    EXPECT_TRUE(Finish(Bundles().LoadAssetBundleAsync("a")));
}

TEST_F(Delivery, ABrokenTransferIsTriedAgainAfterAPause)
{
    // Both faults end before the tries run out: a refused bundle is asked for four times in a
    // pass, and "b" is dropped only twice. The pauses between tries must add up to more than four
    // seconds, and the player sees no toast.
    GetServer().Inject(PathOf("android"), Fault::Refuse(), {.times = 1});
    GetServer().Inject(PathOf("b"), Fault::Drop(), {.times = 2});
    Launch();
    const float start = Time::UnscaledNow();
    Download();

    EXPECT_TRUE(Bundles().HasDownloadedAllRequiredBundles());
    EXPECT_GT(Time::UnscaledNow() - start, 4);
    EXPECT_THAT(Toasts(), IsEmpty());
}

// A fault that stays until it is cleared, and the number of requests for the bundle expected
// within one pass.
struct LastingFault {
    const char* bundle;
    Fault fault;
    int tries;
};

struct FailedDelivery : Delivery, WithParamInterface<LastingFault> {};

TEST_P(FailedDelivery, IsReportedAndTheWaveIsTriedAgain)
{
    const auto& [bundle, fault, tries] = GetParam();
    GetServer().Inject(PathOf(bundle), fault);
    Launch();
    Download();

    ExpectFailedWave();
    EXPECT_EQ(TakeErrors(fmt::format("Failed to get the bundle '{}'", bundle)), 1);
    EXPECT_EQ(std::ranges::count(Fetched(), bundle), tries);
    EXPECT_FALSE(Bundles().IsAssetBundleAvailable(bundle));
    // Nothing of the failed transfer may remain in the cache, or a later start could take it for a
    // good copy.
    EXPECT_THAT(BundleCache::Current().Versions(bundle), IsEmpty());

    // The next pass starts by itself, 15 s after the failed one.
    GetServer().ClearFaults();
    // No fetch may begin in the first 14.5 s. The next pass, due at 15 s, then has until 19.5 s to
    // finish.
    const size_t fetched = Fetched().size();
    RunSeconds(14.5);
    EXPECT_EQ(Fetched().size(), fetched);
    EXPECT_TRUE(RunUntil([] { return Bundles().HasDownloadedAllRequiredBundles(); }, 5));
    EXPECT_THAT(Bundles().AvailableAssetBundles(), UnorderedElementsAre("a", "b"));
}

// A refusal is tried four times, but a garbled manifest only once. A garbled ordinary bundle does
// not belong here, because it leaves the wave complete; the next test covers it.
INSTANTIATE_TEST_SUITE_P(Faults, FailedDelivery,
                         Values(LastingFault{"b", Fault::Refuse(404), 4},
                                LastingFault{"android", Fault::Refuse(404), 4},
                                LastingFault{"android", Fault::Garble(), 1}));

TEST_F(Delivery, ABundleWhoseBytesAreNotTheOnesListedIsLeftOutAndTheWaveGoesOn)
{
    // Unlike a refusal, which fails the wave, wrong bytes make the client give up this one bundle
    // and finish the others.
    GetServer().Inject(PathOf("b"), Fault::Garble());
    Launch();
    Download();

    EXPECT_EQ(TakeErrors("Failed to get the bundle 'b'"), 1);
    ExpectWaveWithout("b");
    EXPECT_TRUE(Bundles().IsAssetBundleAvailable("a"));
}

/// A returning player holds every bundle from an earlier start, and the manifest is still fetched afresh.
struct ReturningDelivery : Delivery, WithParamInterface<LastingFault> {};

TEST_P(ReturningDelivery, AManifestThatCannotBeFetchedIsReportedAndTriedAgain)
{
    const auto& [bundle, fault, tries] = GetParam();
    Launch();
    Download();
    Kill();
    // Injected only after the first run has filled the cache. Even with every bundle at hand, the
    // start counts as failed until the manifest has come through.
    GetServer().Inject(PathOf(bundle), fault);
    Launch();
    Download();

    ExpectFailedWave();
    EXPECT_EQ(TakeErrors(fmt::format("Failed to get the bundle '{}'", bundle)), 1);
    EXPECT_EQ(std::ranges::count(Fetched(), bundle), tries);

    GetServer().ClearFaults();
    EXPECT_TRUE(RunUntilBaseIsDown());
    EXPECT_THAT(Bundles().AvailableAssetBundles(), UnorderedElementsAre("a", "b"));
}

INSTANTIATE_TEST_SUITE_P(Faults, ReturningDelivery,
                         Values(LastingFault{"android", Fault::Refuse(404), 4},
                                LastingFault{"android", Fault::Garble(), 1}));

/// A size for the bundle "b" in the digest (none if zero), which the client does not read, and whether the server's
/// copy of "b" is larger than any bundle may be.
struct ListedSize {
    int32_t listed;
    bool isOversized;
};

struct SizedDelivery : Delivery, WithParamInterface<ListedSize> {};

TEST_P(SizedDelivery, TheListedSizeBindsNothingAndABundleBeyondTheBoundIsGivenUpAtOnce)
{
    const auto [listed, isOversized] = GetParam();
    // Only the entry of "b" is changed; the others keep the size the server gave them.
    EditCatalog([listed](std::vector<AssetUrlProto>& entries) {
        for (AssetUrlProto& entry : entries)
            entry.Size = entry.AssetName == "b" ? listed : entry.Size;
    });
    constexpr uint64_t BOUND = AssetBundleManager::MAX_BUNDLE_BYTES;
    if (isOversized) {
        // The body is one byte over the bound, the smallest that has to be refused. `BOUND` needs
        // no capture because it is a constant and only its value is used.
        GetServer().OnHttp("GET", PathOf("b"), [](Sandbox::Server&, const Sandbox::HttpRequest&) {
            return Sandbox::HttpReply::Of(Bytes(BOUND + 1, 0));
        });
    }
    Launch();
    Download();

    EXPECT_TRUE(Bundles().IsAssetBundleAvailable("a"));
    // Listed as 16 bytes, the bundle is far larger and still has to arrive: the listing is no
    // limit.
    if (!isOversized) {
        EXPECT_TRUE(RunUntilBaseIsDown());
        EXPECT_TRUE(Bundles().IsAssetBundleAvailable("b"));
        return;
    }
    // The message names the address and the bound. `ExpectWaveWithout` then checks that one
    // request was enough to give up.
    EXPECT_EQ(TakeErrors(fmt::format("Failed to get the bundle 'b': The bundle at {} is larger than {} bytes",
                                     GetServer().HttpsOrigin() + PathOf("b"), BOUND)),
              1);
    ExpectWaveWithout("b");
}

// A listing far below the bundle's real size, then an oversized bundle with and without a listing.
INSTANTIATE_TEST_SUITE_P(Sizes, SizedDelivery,
                         Values(ListedSize{16, false}, ListedSize{16, true}, ListedSize{0, true}));

TEST_F(Delivery, AWaveGivesUpWhenNothingGetsThrough)
{
    for (int i = 0; i < 40; ++i)
        AddBundle(fmt::format("bulk/{}", i));
    // The path is the common start of all forty bulk paths, so one fault covers them all.
    GetServer().Inject(PathOf("bulk/"), Fault::Refuse());
    Launch();
    Download();

    ExpectFailedWave();
    // With forty bundles refused, fewer than ten errors show that the wave stops early instead of
    // working through the whole list.
    EXPECT_LT(TakeErrors("Failed to get the bundle"), 10);
}

TEST_F(Delivery, AKillInMidDownloadLosesOnlyWhatWasUnderWay)
{
    // Held once, so the first transfer of "b" never ends while the one after the restart goes
    // through. The state is only entered here, since the wave cannot finish.
    GetServer().Inject(PathOf("b"), Fault::Hold(), {.times = 1});
    Launch();
    Enter(GameState::DownloadingBaseAssets);
    ASSERT_TRUE(RunUntil([] { return Bundles().IsAssetBundleAvailable("a"); }));

    Kill();
    Launch();
    Download();
    // "a" is missing from the list because its finished copy was already on record when the client
    // was killed.
    EXPECT_THAT(Fetched(), ElementsAre("android", "b"));
    EXPECT_TRUE(Bundles().HasDownloadedAllRequiredBundles());
}

TEST_F(Delivery, AManagerDestroyedWhileABundleIsInTransferLogsNoErrorAndShowsNoToast)
{
    GetServer().Inject(PathOf("b"), Fault::Hold(), {.times = 1});
    Launch();
    Enter(GameState::DownloadingBaseAssets);
    ASSERT_TRUE(RunUntil([] { return Bundles().IsAssetBundleAvailable("a"); }));

    // The pass and its wave are dropped with the manager, before either could take the unfinished transfer for a
    // failed one: the player is told nothing, and nothing is logged.
    DestroyImmediate(Ref<Object>(&Resolve<AssetBundleManager>()->GetSceneObject()));
    // Gives anything left over from the dropped pass a few frames in which it could still log or
    // show something.
    RunFrames(3);
    EXPECT_EQ(TakeErrors(""), 0);
    EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(Delivery, ADamagedCacheIsFetchedAgain)
{
    Launch();
    Download();
    // Two kinds of damage: the contents of "a" are spoiled, while the folder of "b" is gone
    // altogether. The missing folder is noticed at the start and "b" comes with the wave; the
    // spoiled "a" is noticed only when it is loaded, and is fetched then.
    Damage("a");
    Files::RemoveAll(BundleCache::Current().Folder() / "b");

    Kill();
    Launch();
    Download();
    EXPECT_THAT(Fetched(), ElementsAre("android", "b"));
    EXPECT_TRUE(Finish(Bundles().LoadAssetBundleAsync("a")));
    EXPECT_THAT(Fetched(), ElementsAre("a"));
}

TEST_F(Delivery, ADamagedCacheIsFetchedFromWhereTheServerHasTheBundleNow)
{
    Launch();
    Download();
    Damage("a");
    Kill();
    // The address that was stored with the bundle has gone dead since.
    const Files::Path records = Folders::Persistent() / "AssetBundleCaches.json";
    // Edited between the kill and the next launch, so that the new start reads the dead address.
    // If loading relied on the stored address instead of the current listing, the fetch of "a"
    // could not succeed.
    Files::WriteText(records,
                     Text::Replace(Files::ReadText(records), GetServer().HttpsOrigin(), "https://127.0.0.1:1"));

    Launch();
    Download();
    EXPECT_THAT(Fetched(), ElementsAre("android"));
    EXPECT_TRUE(Finish(Bundles().LoadAssetBundleAsync("a")));
    EXPECT_THAT(Fetched(), ElementsAre("a"));
    EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(Delivery, ARefusedAddressReplyCountsAsAnsweredAndTheOthersAreHandedOnAsTheyCame)
{
    // 250 entries ask in three requests: the first one's reply comes last, and the second one is refused.
    EditCatalog([](std::vector<AssetUrlProto>& entries) {
        // Filling starts at the current size, so "extra/100" sits at index 100. With 250 entries
        // the requests cover 0 to 99, 100 to 199 and 200 to 249, and the first name in a request
        // tells which one it is.
        for (size_t i = entries.size(); i < 250; ++i) {
            const std::string path = PathOf(fmt::format("extra/{}", i));
            entries.push_back({.AssetName = fmt::format("extra/{}", i),
                               .Url = "https://cdn" + path,
                               .Checksum = "0",
                               .AssetPath = path});
        }
    });
    GetServer().On<Protos::Method::GET_ASSET_URLS>([](Sandbox::Call& call, const GetAssetUrlsProto& request) {
        if (request.AssetName.front() == "extra/100")
            return GetAssetUrlsOutProto{.Status = GetAssetUrlsOutProto::Types::Status::ERROR_INVALID_PLATFORM};
        return ServeAddresses(call, request);
    });
    // Without the catalogue of string bundles there is no address request for them that could use
    // up the single delay, which is meant for the first request of this platform.
    GetServer().State<Sandbox::AssetCatalogs>()->byPlatform.erase(Protos::Asset::Platform::PLATFORM_ALL);
    GetServer().Inject(Protos::Method::GET_ASSET_URLS, Fault::Delay(1), {.times = 1});
    Launch();
    const auto& digests = Record<AssetBundleDigestReceivedSignal>();
    Download();

    ASSERT_THAT(Received<Protos::Method::GET_ASSET_URLS>(), SizeIs(3));
    EXPECT_EQ(TakeErrors("refused to give the addresses of 100 asset bundles"), 1);
    ASSERT_EQ(digests.size(), 1u);
    const std::vector<AssetUrlProto>& urls = digests[0].AssetUrls;
    // The refused request adds nothing, which leaves 50 + 100 entries. They stand in order of
    // arrival: "extra/200" to "extra/249" fill places 0 to 49, and the delayed first reply begins
    // at 50 with "a".
    ASSERT_EQ(urls.size(), 150u);
    EXPECT_EQ(urls.front().AssetName, "extra/200");
    EXPECT_EQ(urls[50].AssetName, "a");
    EXPECT_EQ(urls.back().AssetName, "extra/99");
    EXPECT_THAT(Bundles().AvailableAssetBundles(), UnorderedElementsAre("a", "b"));
}

TEST_F(Delivery, ASecondSignInAsksAgainForWhatAnEarlierOneCouldNotGet)
{
    // This server lists only what changed since the stamp that it is given, and refuses the first addresses.
    GetServer().On<Protos::Method::GET_ASSET_DIGEST>([](Sandbox::Call& call, const GetAssetDigestProto& request) {
        using Status = GetAssetDigestOutProto::Types::Status;
        if (request.Platform != ANDROID_PLATFORM)
            return GetAssetDigestOutProto{.Status = Status::ERROR_INVALID_PLATFORM};
        GetAssetDigestOutProto reply{.Status = Status::SUCCESS, .PageLastUpdateMs = 1};
        // A request with a nonzero stamp gets an empty list. The second sign-in therefore learns
        // nothing new from the digest, and the client has to remember by itself which addresses it
        // still lacks.
        for (const AssetUrlProto& entry : request.PageLastUpdateMs == 0 ? Catalog(call) : std::vector<AssetUrlProto>())
            reply.AssetDigestEntry.push_back({.AssetName = entry.AssetName, .Checksum = entry.Checksum});
        return reply;
    });
    // Counts down from 1, so the first request is refused and later ones pass, even once the count
    // is negative. It sits behind a pointer because a lambda that is not mutable cannot change a
    // captured number.
    const auto refusals = std::make_shared<int>(1);
    GetServer().On<Protos::Method::GET_ASSET_URLS>([refusals](Sandbox::Call& call, const GetAssetUrlsProto& request) {
        if ((*refusals)-- > 0)
            return GetAssetUrlsOutProto{.Status =
                                            GetAssetUrlsOutProto::Types::Status::ERROR_INVALID_APPLICATION_VERSION};
        return ServeAddresses(call, request);
    });
    Launch();
    const auto& digests = Record<AssetBundleDigestReceivedSignal>();
    Settle();
    ASSERT_EQ(digests.size(), 1u);
    // Refused addresses still produce a digest signal, with an empty list, so listeners are not
    // left waiting.
    EXPECT_THAT(digests[0].AssetUrls, IsEmpty());
    EXPECT_EQ(TakeErrors("refused to give the addresses"), 1);

    Bus().Fire<AuthDidSucceedSignal>();
    Download();
    EXPECT_EQ(Received<Protos::Method::GET_ASSET_DIGEST>().back().PageLastUpdateMs, 1);
    EXPECT_THAT(Bundles().AvailableAssetBundles(), UnorderedElementsAre("a", "b"));
}

TEST_F(Delivery, ARefusedDigestIsOnlyLoggedAndTheNextSignInAsksAgain)
{
    const auto refusals = std::make_shared<int>(1);
    GetServer().On<Protos::Method::GET_ASSET_DIGEST>(
        [refusals](Sandbox::Call& call, const GetAssetDigestProto& request) {
            using Status = GetAssetDigestOutProto::Types::Status;
            // Checked before the count goes down, so that a request for another platform does not
            // use up the one refusal.
            if (request.Platform != ANDROID_PLATFORM)
                return GetAssetDigestOutProto{.Status = Status::ERROR_INVALID_PLATFORM};
            if ((*refusals)-- > 0)
                return GetAssetDigestOutProto{.Status = Status::ERROR_INVALID_APPLICATION_VERSION};
            GetAssetDigestOutProto reply{.Status = Status::SUCCESS};
            for (const AssetUrlProto& entry : Catalog(call))
                reply.AssetDigestEntry.push_back({.AssetName = entry.AssetName, .Checksum = entry.Checksum});
            return reply;
        });
    Launch();
    const auto& digests = Record<AssetBundleDigestReceivedSignal>();
    Settle();
    EXPECT_EQ(TakeErrors("Invalid application version when getting asset digest."), 1);
    // A refused digest fires no signal at all and asks for no addresses, whereas refused addresses
    // after a good digest do fire one.
    EXPECT_THAT(digests, IsEmpty());
    EXPECT_THAT(Toasts(), IsEmpty());
    EXPECT_THAT(Received<Protos::Method::GET_ASSET_URLS>(), IsEmpty());

    Bus().Fire<AuthDidSucceedSignal>();
    Download();
    EXPECT_EQ(digests.size(), 1u);
    EXPECT_THAT(Bundles().AvailableAssetBundles(), UnorderedElementsAre("a", "b"));
}

TEST_F(Delivery, EachSignInHandsOnItsOwnAddressesAndAnOlderVersionsEntryLeavesTheNewerCopyAlone)
{
    GetServer().State<Sandbox::AssetCatalogs>()->byPlatform[Protos::Asset::Platform::PLATFORM_ALL] = {
        [](Sandbox::Server&) { return std::vector<AssetUrlProto>{{.AssetName = "texts"}}; }};
    Launch();
    Settle();
    EXPECT_THAT(Resolve<RecordingLocalization>()->held, ElementsAre("texts"));

    // The newer "b" is published while the client runs, and the sign-in below makes it fetch that
    // version before the recording starts.
    AddFile("b", "New.txt", "news");
    Publish();
    Bus().Fire<AuthDidSucceedSignal>();
    Settle();
    Download();
    const auto& digests = Record<AssetBundleDigestReceivedSignal>();
    // Two sign-ins in a row, before either is answered: each must produce a digest of its own.
    // Both hand on just the manifest, since "a" and "b" are already held as listed.
    Bus().Fire<AuthDidSucceedSignal>();
    Bus().Fire<AuthDidSucceedSignal>();
    Settle();

    // The entries of "b" as it was are still held, and would take the current copy out of the history.
    ASSERT_EQ(digests.size(), 2u);
    for (const AssetBundleDigestReceivedSignal& digest : digests)
        EXPECT_THAT(digest.AssetUrls, Each(Field(&AssetUrlProto::AssetName, "android")));
    EXPECT_EQ(Resolve<IAssetBundleHistoryManager>()->CachedInfo().size(), 2u);
    EXPECT_EQ(Resolve<RecordingLocalization>()->validations, 3);
}

TEST_F(Delivery, EveryDigestEntryIsKeptAndTheManifestIsReadFromTheFirst)
{
    Launch();
    const auto& digests = Record<AssetBundleDigestReceivedSignal>();
    Settle();
    ASSERT_EQ(digests.size(), 1u);
    std::vector<AssetUrlProto> later;
    // Builds a second digest that lacks "a" and gives a dead address for the manifest. "a" can
    // then come only from the first digest, and so can the manifest. "b" is listed in both and is
    // fetched twice.
    for (AssetUrlProto entry : digests[0].AssetUrls) {
        if (entry.AssetName == "android")
            entry.Url = "https://127.0.0.1:1" + PathOf("android");
        if (entry.AssetName != "a")
            later.push_back(entry);
    }
    Bus().Fire(AssetBundleDigestReceivedSignal{later});
    Download();

    EXPECT_THAT(Bundles().AvailableAssetBundles(), UnorderedElementsAre("a", "b"));
    // Kept in a variable because it is checked twice, and a second read would not return the same
    // list.
    const BundleNames fetched = Fetched();
    EXPECT_EQ(std::ranges::count(fetched, "android"), 1);
    EXPECT_EQ(std::ranges::count(fetched, "b"), 2);
}

TEST_F(Delivery, AManagerWhoseObjectIsInactiveStartsNoTransfer)
{
    Launch();
    // The manifest still arrives, but no bundle follows it, and a direct load answers null instead
    // of waiting.
    Resolve<AssetBundleManager>()->GetSceneObject().SetActive(false);
    Download();

    EXPECT_THAT(Fetched(), ElementsAre("android"));
    EXPECT_THAT(Bundles().AvailableAssetBundles(), IsEmpty());
    EXPECT_EQ(Finish(Bundles().LoadAssetBundleAsync("b")), nullptr);
}

TEST_F(Delivery, ABundleIsNamedByItsPathAndMayNotLeaveItsFolder)
{
    // The name is what follows the last "android" folder, in upper or lower case. The path is
    // preferred and the address is used only when the path is empty. A name that climbs out with
    // ".." or starts with a slash is refused, as is a path without that folder; each gives an
    // empty name and one logged error.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"x/android/ui/shop", "https://cdn/android/other", "ui/shop"},
        {"", "https://cdn/android/1/ANDROID/Map", "Map"},
        {"x/ios/ui", "", ""},
        {"x/android/../../escape", "", ""},
        {"x/android//etc/passwd", "", ""},
    };
    for (const auto& [path, url, name] : cases) {
        EXPECT_EQ(AssetBundleCacheData::GetAssetBundleName({.Url = url, .AssetPath = path}), name);
        EXPECT_EQ(TakeErrors("[AssetBundleCacheData]"), *name ? 0 : 1) << path;
    }
}

TEST_F(Delivery, ProgressIsMeasuredAgainstTheExpectedCount)
{
    // Packing puts a real file where the request can read it. The request is finished first, so
    // that each update below reports a completed download.
    Pack(AssetBundleConstants::StreamingAssetsPlatformPath());
    const auto done = BundleRequest::Send(Web::FileUrl(AssetBundleConstants::StreamingAssetsBundlePath("a")));
    Finish(done.ToTask());
    AssetBundleDownloadProgress progress;
    progress.Initialize(ProgressType::FromLocal, 1, false);
    progress.Initialize(ProgressType::FromRemote, 0, false);
    for (int i = 0; i < 600; ++i)
        progress.UpdateDownload(ProgressType::FromRemote, {std::to_string(i), "url"}, done);

    EXPECT_THAT(progress.ActiveDownloadTypes(), ElementsAre(ProgressType::FromRemote));
    // 600 downloads are done. Against 1200 that is 0.5; against 4 it is capped at 1; an expected
    // count of 0 gives 0. At -1 the result is 0.6, as if 1000 were expected. Setting the count
    // again keeps the downloads already recorded.
    for (const auto& [expected, fraction] : {std::pair{0, 0.f}, {1200, 0.5f}, {4, 1.f}, {-1, 0.6f}}) {
        progress.Initialize(ProgressType::FromRemote, expected, true);
        EXPECT_FLOAT_EQ(progress.GetCurrentProgressPercent(ProgressType::FromRemote), fraction) << expected;
    }

    // The same name and address as the eighth record of the loop, yet the local type knows nothing
    // of it: the two types are tracked apart.
    const AssetBundleCacheData record("7", "url");
    EXPECT_FALSE(progress.TryGetDownloadProgress(ProgressType::FromLocal, record).has_value());
    EXPECT_FALSE(AssetBundleDownloadInfo().IsValid);
    progress.UpdateDownload(ProgressType::FromRemote, record, done);
    const auto info = progress.TryGetDownloadProgress(ProgressType::FromRemote, record);
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->IsValid);
    EXPECT_TRUE(info->IsDone);
    EXPECT_FALSE(info->HasError());
    EXPECT_EQ(AssetBundleDownloadProgress::LogBundleDownloadUpdate(ProgressType::FromRemote, record, *info),
              "Completed FromRemote: <color=#00FF00FF>100.00 %</color> 7\nURI: url");
    // A default info is not done, so the line says "Updating" at zero percent in another colour,
    // even though it is not valid.
    EXPECT_EQ(AssetBundleDownloadProgress::LogBundleDownloadUpdate(ProgressType::FromLocal, record, {}),
              "Updating FromLocal: <color=#FFFF00FF>0.00 %</color> 7\nURI: url");
}

TEST_F(Delivery, AWebRequestGivesItsBodyEvenIfEmptyAndLogsAFailure)
{
    GetServer().OnHttp("GET", "/empty",
                       [](Sandbox::Server&, const Sandbox::HttpRequest&) { return Sandbox::HttpReply::Of(Bytes()); });
    const std::string missing = GetServer().HttpsOrigin() + "/missing";
    // Both requests are started before either is waited for. An unknown path is a protocol error
    // with an empty body, and an empty body alone is no failure, so only the first one is logged.
    const auto failed = AsyncWebRequest::MakeRequestAsync(WebRequest::Get(missing));
    const auto empty = AsyncWebRequest::MakeRequestAsync(WebRequest::Get(GetServer().HttpsOrigin() + "/empty"));

    EXPECT_EQ(Finish(failed).result, WebResult::ProtocolError);
    EXPECT_THAT(failed.Result().body, IsEmpty());
    EXPECT_EQ(TakeErrors("Failed to GET " + missing), 1);
    EXPECT_TRUE(Finish(empty).IsSuccess());
    EXPECT_THAT(empty.Result().body, IsEmpty());
}

TEST_F(Delivery, TheBuddysBundleComesWithTheBaseWave)
{
    // Static, because a local struct cannot use an automatic variable of the function around it.
    static constexpr auto BUDDY = Protos::Common::Character(1);
    /// Only the buddy. The server chooses one, but the real manager hears of it through the whole inventory, which this
    /// test of the delivery does without.
    struct BuddyOnly final : ICharacterLoadoutManager {
        Tavro::BuddyCharacter BuddyCharacter() const override { return {BUDDY, true}; }
        std::vector<LoadoutPtr> Loadouts() const override { return {}; }
        bool TryGetCharacterLoadout(Character, LoadoutPtr&) const override { return false; }
        bool TryGetCurrentCharacterLoadout(LoadoutPtr&) const override { return false; }
        bool TryGetLoadoutWithEquippedTinkrel(TinkrelType, LoadoutPtr&) const override { return false; }
        bool TryGetLoadoutWithEquippedTinkrel(TinkrelType, LoadoutPtr&, CharacterLoadoutCombatCardSlot&) const override
        {
            return false;
        }
        void EquipTinkrel(Character, TinkrelType, Callback<void(EquipTinkrelStatus)>) override { Unused(); }
        void UnequipTinkrel(Character, TinkrelType, Callback<void(UnequipTinkrelStatus)>) override { Unused(); }
        void RefreshLoadouts(LoadoutCallback<RefreshLoadoutsResult>) override { Unused(); }
        void EquipCharacterModItem(Character, int64_t, const std::string&,
                                   LoadoutCallback<EquipCharacterModItemResult>) override
        {
            Unused();
        }
        void UnequipCharacterModItem(Character, int64_t, const std::string&,
                                     LoadoutCallback<UnequipCharacterModItemResult>) override
        {
            Unused();
        }
        void SetBuddyCharacter(Character, LoadoutCallback<SetBuddyCharacterResult>) override { Unused(); }
        void EquipTinkrelToCombatCardSlot(Character, TinkrelType, const CharacterLoadoutCombatCardSlot&,
                                          LoadoutCallback<EquipTinkrelToCombatCardSlotResult>) override
        {
            Unused();
        }
        void UnequipTinkrelFromCombatCardSlot(Character, TinkrelType, const CharacterLoadoutCombatCardSlot&,
                                              LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult>) override
        {
            Unused();
        }
        void UpgradeCombatCardSlot(Character, CardSlot, int32_t,
                                   LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult>) override
        {
            Unused();
        }
        void UnlockCombatCardSlotReplacement(Character, CardSlot,
                                             LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult>) override
        {
            Unused();
        }
        void ActivateCharacterModItemSlot(Character, const std::string&,
                                          LoadoutCallback<ActivateCharacterModItemSlotResult>) override
        {
            Unused();
        }
        void SwapTinkrelCardSlots(Character, TinkrelType, const CharacterLoadoutCombatCardSlot&, Character, TinkrelType,
                                  const CharacterLoadoutCombatCardSlot&,
                                  LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult>,
                                  LoadoutCallback<EquipTinkrelToCombatCardSlotResult>) override
        {
            Unused();
        }
        void UpgradeModItemSlot(Character, const CharacterModItemSlot&,
                                LoadoutCallback<UpgradeCharacterModItemSlotResult>) override
        {
            Unused();
        }
        void SetCharacterUltimateAbility(Character, Protos::Common::CharacterUltimate,
                                         LoadoutCallback<SetCharacterUltimateAbilityResult>) override
        {
            Unused();
        }

        // The lookups above answer that nothing was found, while every call that would change a
        // loadout ends here and throws. If the delivery starts to use more of the interface, the
        // test fails loudly.
        [[noreturn]] static void Unused() { throw NotSupportedError("The delivery asks only for the buddy"); }
    };
    // With both bundles deferred, the base wave would bring neither, so "b" can arrive only on
    // account of the buddy.
    Configure("a", "Deferred");
    Configure("b", "Deferred");
    Launch();
    using TemplatesChanged = GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>;
    // The signals are declared and the two sources bound before the configuration manager is
    // created, so that they are there when it needs them.
    Declare<BuddyCharacterDidUpdateSignal, TemplatesChanged>();
    GetContainer().Bind<BuddyOnly>().WithInterfaces();
    GetContainer().Bind<AssetGameMasterTemplates>().WithInterfaces();
    GetContainer().Create<DynamicDeliveryConfigManager>();
    // The data is set before the signal that announces it, or the listeners would read templates
    // that do not yet name the buddy's bundle.
    Resolve<AssetGameMasterTemplates>()->SetCharacterAssetData({.Character = BUDDY, .AssetBundleName = "b"});
    Bus().Fire<TemplatesChanged>();

    Download();
    EXPECT_THAT(Fetched(), ElementsAre("android", "b"));
}

} // namespace
} // namespace Tavro
