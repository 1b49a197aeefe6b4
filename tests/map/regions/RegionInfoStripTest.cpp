/*
 * Tests the strip that tells the player about the region the avatar is in: when it shows, what it
 * says, which photo it carries, and how requests that fail are spaced out. Most tests fire the
 * avatar's, the region's or the details screen's signals, let things settle, and then read the
 * strip's parts or count what the sandbox server was asked for. Details that were fetched are kept
 * for a while, so a test that needs a new request first lets 31 seconds pass. The last test leaves
 * the strip aside and feeds collection times straight to the rewards manager.
 */
#include "core/api/rpc/ServerTime.h"
#include "core/api/util/GeoMath.h"
#include "core/localization/LocalizationManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/runtime/RetryWait.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/RawImage.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/avatar/MapAvatarController.h"
#include "map/avatar/PlayerAvatarPositionTracker.h"
#include "map/regions/details/MapRegionDetailsManager.h"
#include "map/regions/info/MapRegionInfoView.h"
#include "map/regions/info/MapRegionRewardsManager.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectDetails.h"
#include "protocol/map/MapObjectRpc.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/settings/GlobalSettings.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/map/Regions.h"
#include "signals/GameStateSignals.h"
#include "signals/LocalizationSignals.h"
#include "tests/map/regions/RegionsTest.h"
#include "tests/map/regions/ServerClock.h"
#include "ui/kit/UITextView.h"

#include <array>
#include <atomic>
#include <memory>

namespace Tavro {
namespace {

using Corvane::SharedProtos::Method;
using namespace Corvane::SharedProtos::Map;

// The strip as the map screen lays it out, with the parts that the tests read.
constexpr std::string_view STRIP = R"({
    "MapRegionInfoView": {"m_collapsedView": "Strip", "m_collapsedViewAnimator": ".",
        "m_titleTextView": "Strip/Title", "m_deployableTextView": "Strip/Deployable",
        "m_installedByTextView": "Strip/InstalledBy", "m_amplifierSceneNodes": ["Strip/Amplifier"],
        "m_poiImages": ["Strip/Photo"]},
    "Animator": {},
    "children": {"Strip": {"RectTransform": {}, "Button": {}, "Tavro.UIButton": {"m_textView": null}, "children": {
        "Title": {"Label": {}, "UITextView": {}}, "Deployable": {"Label": {}, "UITextView": {}},
        "InstalledBy": {"Label": {}, "UITextView": {}}, "Amplifier": {},
        "Photo": {"RawImage": {}, "RawImageView": {}}}}}})";

/// The regions around home, each covered until it is claimed, with the strip of the map screen.
class RegionInfoStripTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(false); // with beacons, entering a covered region would reveal it
        InstallAvatar();
        // The tests fire these two themselves, in place of a real details screen.
        DeclareSignals<DidShowMapRegionDetailsUISignal, DidCloseMapRegionDetailsUISignal>(GetContainer());
        StartRegions();
        ServerTime::SetUTCNow(GetServer().Now()); // as the time service keeps it
        // The regions have to be on the map before the strip is made, because the tests enter them
        // right after the set-up.
        WaitForRegions();
        strip = GetContainer().Instantiate(Content::Parse<MapRegionInfoView>(STRIP));
        RunFrames(1);
    }

    void TearDown() override
    {
        // The server's time is static and would outlast the fixture, so it is put back to its
        // default before the next test can read it.
        ServerTime::SetUTCNow({});
        RegionsTest::TearDown();
    }

    /// A region beside home, where the avatar has not been.
    std::string CoveredNeighbour() const
    {
        // Tries seven distances, 150 to 450 metres in steps of 50, along one heading and takes the
        // first region that is known and covered. It returns an empty id when there is none, so
        // callers assert on that before they use it.
        for (double metres = 150; metres <= 450; metres += 50) {
            const LatLng place = GeoMath::GetOffsetLocation(HOME, Length::FromMeters(metres), 0);
            const std::string id = Sandbox::MapObjects::RegionAt(place.Latitude, place.Longitude).Id;
            RegionState state = RegionState::None;
            if (states->TryGetRegionState(id, state) && state == RegionState::Covered)
                return id;
        }
        return {};
    }

    /// Binds what the strip's regions need besides, before the container starts.
    virtual void InstallAvatar() {}

    // Reads the animator's flag and not whether objects are active, so it changes as soon as the
    // strip decides, before any animation has played.
    bool IsShown() const { return strip->GetComponent<Engine::Animator>()->GetBool("Show"); }
    // The found transform is not checked, so the path must be one that STRIP lays out.
    SceneObject& Part(std::string_view path) const { return strip->GetTransform().Find(path)->GetSceneObject(); }
    std::string Title() const { return Part("Strip/Title").GetComponent<Nerin::UITextView>()->GetText(); }
    Ref<Texture> Photo() const { return Part("Strip/Photo").GetComponent<Engine::RawImage>()->GetTexture(); }

    void Enter(const std::string& region)
    {
        // Only the signal is sent; no avatar moves. A test that wants to look before the details
        // arrive fires the signal itself and settles later.
        Bus().Fire(PlayerAvatarDidEnterRegionSignal{region});
        Settle();
    }

    /// The avatar stands on the border of two regions, and its position flits across it every two seconds for 200
    /// seconds: each entry asks for the region's details, for the strip and for its threat.
    void FlitAcrossTheBorder(const std::string& one, const std::string& other)
    {
        // Even steps enter the first region and odd steps the other, so each is entered 50 times,
        // four seconds apart, and the walk ends in the second one.
        for (int i = 0; i < 100; ++i) {
            Bus().Fire(PlayerAvatarDidEnterRegionSignal{i % 2 == 0 ? one : other});
            RunSeconds(2);
        }
    }

    Ref<MapRegionInfoView> strip;
};

TEST_F(RegionInfoStripTest, ACoveredRegionFillsTheHiddenStripAndItsRevealShowsIt)
{
    const std::string covered = CoveredNeighbour();
    ASSERT_FALSE(covered.empty());
    // The strip is opened first, so that hiding it on entry is a real change and not just its
    // starting state.
    strip->ToggleCollapsedView(true);
    Bus().Fire(PlayerAvatarDidEnterRegionSignal{covered});
    EXPECT_FALSE(IsShown()) << "covered: hidden at once, before its details come";
    Settle();
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Title(), Sandbox::Regions::NameOf(covered));
    EXPECT_FALSE(Part("Strip/Deployable").IsActiveSelf()) << "no amplifier installed";
    EXPECT_FALSE(Part("Strip/InstalledBy").IsActiveSelf());
    EXPECT_FALSE(Part("Strip/Amplifier").IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return Photo() != nullptr; })) << "the photo comes while the strip is hidden";
    // A downloaded texture is named after its address, which is how the tests tell one photo from
    // another.
    EXPECT_EQ(Photo()->Name(), GetServer().HttpsOrigin() + Sandbox::Regions::PicturePath(covered));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Cannot set placeholder POI image"), 1)
        << "this strip has no placeholder, which it says";

    // The strip must compare the signal's region with the one the avatar is in; without that, any
    // reveal on the map would open it.
    Bus().Fire(MapRegionStateDidChangeSignal{HomeRegion(), RegionState::Revealed, RegionState::Covered});
    Settle();
    EXPECT_FALSE(IsShown()) << "another region's reveal";
    Bus().Fire(MapRegionStateDidChangeSignal{covered, RegionState::Revealed, RegionState::Covered});
    Settle();
    EXPECT_TRUE(IsShown()) << "revealed while the avatar stands in it";

    const std::vector<DidSelectPOISignal>& selected = Record<DidSelectPOISignal>();
    // Asked for twice, once inside the region and once after leaving it. The one recorded
    // selection has to come from the first.
    strip->ShowRegionDetails();
    Bus().Fire(PlayerAvatarDidExitRegionSignal{covered});
    strip->ShowRegionDetails();
    ASSERT_EQ(selected.size(), 1u) << "a tap outside every region opens nothing";
    EXPECT_EQ(selected.front().RegionID, covered);
}

TEST_F(RegionInfoStripTest, AFailedRequestKeepsWhatTheStripShowedAndAFailedPhotoLeavesThePlaceholder)
{
    Enter(HomeRegion()); // claimed as the avatar stood in it
    Bus().Fire(DidShowMapRegionDetailsUISignal{HomeRegion()});
    EXPECT_FALSE(IsShown()) << "the details screen stands over it";
    Bus().Fire(DidCloseMapRegionDetailsUISignal{HomeRegion()});
    ASSERT_TRUE(IsShown()) << "back as the screen closes";
    ASSERT_TRUE(RunUntil([&] { return Photo() != nullptr; }));
    // Taken here so that the count at the end of the test covers only what happens from now on.
    TakeLog(LogLevel::Warning, "Cannot set placeholder POI image");
    const Ref<Texture> photo = Photo();
    const std::string title = Title();

    using Status = GetMapObjectDetailsOutProto::Types::Status;
    // Replaced only after the first details have arrived, so that the strip has something to keep
    // when the next request is refused.
    GetServer().On<Method::GET_MAP_OBJECT_DETAILS>([](Sandbox::Call&, const GetMapObjectDetailsProto&) {
        return GetMapObjectDetailsOutProto{.Status = Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE};
    });
    RunSeconds(31); // the kept details are forgotten
    // Leaving first makes the second entry a new one, which asks for the details again now that
    // the kept ones are gone.
    Bus().Fire(PlayerAvatarDidExitRegionSignal{HomeRegion()});
    Enter(HomeRegion());
    RunFrames(2);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Photo(), photo);
    EXPECT_EQ(TakeErrors("ERROR_MAP_OBJECT_ID_OUT_OF_RANGE"), 1) << "the request was refused";

    // Handed straight to the strip, since the server now refuses every details request. The
    // picture's path is one the server does not have, so its download has to fail.
    ClientMapObjectDetailsProto elsewhere{
        .Id = HomeRegion(), .Title = "Elsewhere", .ImageUrl = GetServer().HttpsOrigin() + "/no-such-picture.png"};
    strip->Show(RegionDetails(elsewhere));
    EXPECT_EQ(Title(), "Elsewhere");
    EXPECT_EQ(Photo(), nullptr) << "the placeholder while the photo comes";
    ASSERT_TRUE(RunUntil([&] { return TakeErrors("Error downloading POI image: ") == 1; }));
    RunFrames(2);
    // STRIP names no placeholder texture, so the placeholder reads as null here. What counts is
    // that the previous region's photo does not come back.
    EXPECT_EQ(Photo(), nullptr) << "the placeholder stays";
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Cannot set placeholder POI image"), 1);
}

TEST_F(RegionInfoStripTest, OnlyALiveCartridgeShowsItsAmplifierByItsItemsNameAndItsInstaller)
{
    GetContainer().BindInstance(CreateComponent<LocalizationDataStore>());
    Declare<LanguageDidChangeSignal, LocalizationStringBundlesDidUpdateSignal>();
    const Ref<LocalizationManager> texts = CreateComponent<LocalizationManager>();
    Protos::StringTemplate::StringTemplateBundleProto bundle;
    // The first text is the item's display name and the second has a slot for the installer, so
    // the codename Vell gives "Installed by Vell".
    bundle.StringsTemplates["ID_ITEM_GEODE_DETECTOR_1_NAME"].Values[1] = "Geode Detector";
    bundle.StringsTemplates["ID_CARTRIDGE_INSTALLED_BY"].Values[1] = "Installed by {0}";
    texts->AddBundle({}, bundle.ToBytes());
    AddGeodeDetector();
    const DateTime now = GetServer().Now();
    const auto text = [&](std::string_view path) { return Part(path).GetComponent<Nerin::UITextView>()->GetText(); };

    MapRegionCartridge installed;
    installed.IsEmpty = false;
    installed.PlayerCodename = "Vell";
    installed.EndedAt = now.AddHours(1);
    installed.Origin.Type = MapRegionCartridgeType::Item;
    installed.Origin.Item = Corvane::SharedProtos::Item::ItemType::ITEM_GEODE_DETECTOR_1;
    // The copy differs from the live cartridge in its end alone, by a second in the past, so
    // nothing but the time can hide it.
    MapRegionCartridge expired = installed;
    expired.EndedAt = now.AddSeconds(-1);

    struct Case {
        const char* name;
        MapRegionCartridge cartridge;
        std::optional<DateTime> serverTime; // none: before the server's time first arrives
        bool isShown;
    };
    const Case cases[] = {{"an empty slot before the server's time", MapRegionCartridge(), std::nullopt, false},
                          {"an empty slot", MapRegionCartridge(), now, false},
                          {"a cartridge a second past its end", expired, now, false},
                          {"a live cartridge", installed, now, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a server time the clock reads a default DateTime. An empty slot must stay hidden
        // even then, when comparing times says little.
        ServerTime::SetUTCNow(c.serverTime.value_or(DateTime()));
        RegionDetails details(ClientMapObjectDetailsProto{.Id = HomeRegion(), .Title = "Home"});
        details.Cartridges = {c.cartridge};
        strip->Show(details);
        EXPECT_EQ(Part("Strip/Deployable").IsActiveSelf(), c.isShown);
        EXPECT_EQ(Part("Strip/InstalledBy").IsActiveSelf(), c.isShown);
        EXPECT_EQ(Part("Strip/Amplifier").IsActiveSelf(), c.isShown);
        // The texts are compared for the live cartridge alone; in the other cases the parts are
        // hidden and what they hold does not matter.
        if (c.isShown) {
            EXPECT_EQ(text("Strip/Deployable"), "Geode Detector") << "the item's display name, not its key";
            EXPECT_EQ(text("Strip/InstalledBy"), "Installed by Vell");
        }
    }
    TakeLog(LogLevel::Warning, "Cannot set placeholder POI image");
}

/// The details requests for that region that the server has heard.
int DetailsAskedFor(Sandbox::Server& server, const std::string& regionID)
{
    // Counts from the start of the test and not from the last change of handler, so a caller that
    // wants only later requests subtracts an earlier count.
    const auto asked = server.Received<Method::GET_MAP_OBJECT_DETAILS>();
    return static_cast<int>(std::ranges::count(asked, regionID, &GetMapObjectDetailsProto::MapObjectId));
}

// Refused answers with an error status, WithoutTheRegion answers with success but no map object,
// and LostInTransport gives no usable answer. NameOf uses the values as indexes, so its names must
// stay in this order.
enum class DetailsFailure { Refused, WithoutTheRegion, LostInTransport };

class RegionDetailsFailureTest : public RegionInfoStripTest, public testing::WithParamInterface<DetailsFailure> {
protected:
    /// The server fails every details request the way the case says, until it is mended.
    void Fail()
    {
        using Status = GetMapObjectDetailsOutProto::Types::Status;
        // A transport fault is injected in front of the server's own handler, which stays in
        // place. That is why the region's usual name comes back after mending, and not "Mended".
        if (GetParam() == DetailsFailure::LostInTransport) {
            GetServer().Inject(Method::GET_MAP_OBJECT_DETAILS, Sandbox::Fault::Refuse());
            return;
        }
        // Success without a map object has to count as a failure as well, or the region would be
        // asked for again at every entry.
        const Status status =
            GetParam() == DetailsFailure::Refused ? Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE : Status::SUCCESS;
        GetServer().On<Method::GET_MAP_OBJECT_DETAILS>(
            [mended = m_mended, status](Sandbox::Call&, const GetMapObjectDetailsProto& request) {
                // Read at each call, so mending changes the answers without a new handler being
                // installed.
                if (*mended)
                    return GetMapObjectDetailsOutProto{
                        .Status = Status::SUCCESS,
                        .ClientMapObject = ClientMapObjectDetailsProto{.Id = request.MapObjectId, .Title = "Mended"}};
                return GetMapObjectDetailsOutProto{.Status = status};
            });
    }

    void Mend()
    {
        // Both switches are thrown whichever failure is being tested; the one that was not in use
        // changes nothing.
        GetServer().ClearFaults();
        *m_mended = true;
    }

    std::string MendedTitle(const std::string& regionID) const
    {
        return GetParam() == DetailsFailure::LostInTransport ? Sandbox::Regions::NameOf(regionID) : "Mended";
    }

    void TakeFailures()
    {
        // The three failures are logged in different words and numbers, so whatever there is gets
        // taken and nothing is counted.
        TakeErrors("Failed to get region details");
        TakeLog(LogLevel::Error, "[plugin");
        TakeLog(LogLevel::Warning, "[plugin");
    }

private:
    // Shared with the server's handler, which holds its own reference and so does not depend on
    // the fixture's lifetime. It is atomic so that it can be set while the handler reads it.
    std::shared_ptr<std::atomic<bool>> m_mended = std::make_shared<std::atomic<bool>>(false);
};

std::string NameOf(const testing::TestParamInfo<DetailsFailure>& info)
{
    // The lookup is checked: a failure added to the enum without a name here throws instead of
    // reading past the end.
    constexpr std::array<const char*, 3> NAMES = {"Refused", "WithoutTheRegion", "LostInTransport"};
    return NAMES.at(static_cast<size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionDetailsFailureTest,
                         testing::Values(DetailsFailure::Refused, DetailsFailure::WithoutTheRegion,
                                         DetailsFailure::LostInTransport),
                         &NameOf);

TEST_P(RegionDetailsFailureTest, AFailingRegionIsAskedAgainOnlyAfterAGrowingWaitAndShownOnceTheServerAnswers)
{
    const std::string home = HomeRegion();
    const std::string neighbour = CoveredNeighbour();
    ASSERT_FALSE(neighbour.empty());
    RunSeconds(31); // the details asked for as the avatar entered its region are forgotten
    Fail();
    FlitAcrossTheBorder(home, neighbour);
    // Waits of 5, 10, 20, 40 and 80 seconds: home, entered every four seconds, is asked at 0, 8, 20, 40, 80 and 160.
    const int asked = DetailsAskedFor(GetServer(), home);
    // The waits work out at six requests, against 50 entries. The bounds leave some room on both
    // sides, because a wait is counted from when a failure comes back and not from the entry
    // itself.
    EXPECT_LE(asked, 7) << "not once per entry";
    EXPECT_GE(asked, 4) << "asked again as each wait passes";
    TakeFailures();

    Mend();
    // No single wait is longer than this, so whichever one is running has ended by the time the
    // avatar enters again.
    RunSeconds(RetryWait::LONGEST_WAIT_SECONDS);
    // The flitting ended on an odd step, so the neighbour is the region to leave.
    Bus().Fire(PlayerAvatarDidExitRegionSignal{neighbour});
    Enter(home);
    EXPECT_EQ(Title(), MendedTitle(home)) << "a wait ends, however many failures came before it";
}

TEST_F(RegionInfoStripTest, ThePlayersTapOrAChangedMapObjectEndsTheWaitButAnAnswerWithinTheAskHasNone)
{
    const auto details = Resolve<MapRegionDetailsManager>();
    using Status = GetMapObjectDetailsOutProto::Types::Status;
    GetServer().On<Method::GET_MAP_OBJECT_DETAILS>([](Sandbox::Call&, const GetMapObjectDetailsProto&) {
        return GetMapObjectDetailsOutProto{.Status = Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE};
    });
    const std::string home = HomeRegion();
    RunSeconds(31); // the details asked for as the avatar entered its region are forgotten
    std::vector<Status> answers;
    const auto ask = [&] {
        // The callback notes the status of each answer, so a reply given out of the wait can be
        // told from silence: two asks must give two answers though the server hears one.
        details->GetRegionDetails(home, Unowned([&](const GetRegionDetailsResult& r) { answers.push_back(r.Status); }));
        Settle();
    };
    ask();
    ask();
    EXPECT_EQ(DetailsAskedFor(GetServer(), home), 1);
    EXPECT_EQ(answers, std::vector<Status>(2, Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE))
        << "the wait gives the same answer";

    // Stands for the player's tap, which drops the wait for this region at once, so the next ask
    // reaches the server.
    Bus().Fire(DidSelectPOISignal{home});
    ask();
    EXPECT_EQ(DetailsAskedFor(GetServer(), home), 2) << "the player's tap";

    // This is a copy, so changing it below does not touch the store until UpdateObject is called.
    ClientMapObjectProto region = *store->TryGetActiveObject(home);
    store->UpdateObject(region);
    ask();
    EXPECT_EQ(DetailsAskedFor(GetServer(), home), 2) << "the map's refresh with the same region";
    // One changed field is enough for the region to count as different, and the wait for it ends.
    region.MutableGameRegion().FortificationLevel += 1;
    store->UpdateObject(region);
    ask();
    EXPECT_EQ(DetailsAskedFor(GetServer(), home), 3) << "a changed region";
    // Five asks were made but three went to the server, so an answer given during the wait logs no
    // error of its own.
    EXPECT_EQ(TakeErrors("ERROR_MAP_OBJECT_ID_OUT_OF_RANGE"), 3);

    // An inactive region fails before any request is made. Both asks must log the error, which
    // shows that the first did not start a wait that swallows the second.
    for (int i = 0; i < 2; ++i)
        details->GetRegionDetails("nowhere", {});
    EXPECT_EQ(TakeErrors("Region 'nowhere' not active"), 2) << "no request, so nothing to wait for";
}

TEST_F(RegionInfoStripTest, APhotoThatFailsIsDownloadedAgainOnlyAfterAGrowingWait)
{
    const std::string home = HomeRegion();
    const std::string neighbour = CoveredNeighbour();
    ASSERT_FALSE(neighbour.empty());
    const std::string path = Sandbox::Regions::PicturePath(home);
    // The fault is tied to this one path, so the neighbour's photo still loads and only home's has
    // to wait.
    GetServer().Inject(path, Sandbox::Fault::Refuse(404));
    const auto downloads = [&] { return GetServer().RequestedPaths(path).size(); };
    FlitAcrossTheBorder(home, neighbour);
    // The same waits as for the details apply, again about six attempts in 200 seconds.
    EXPECT_LE(downloads(), 7u) << "not once per entry";
    EXPECT_GE(downloads(), 4u) << "downloaded again as each wait passes";

    // The details screen downloads through the details' cache, which waits in the same way until the player taps.
    const auto details = Resolve<MapRegionDetailsManager>();
    const std::string url = GetServer().HttpsOrigin() + path;
    const size_t before = downloads();
    // The strip's failures do not hold back this cache, so the first call does download. The
    // second falls within the wait which that failure started and sends nothing.
    for (int i = 0; i < 2; ++i) {
        details->DownloadPOIImage(home, url, {});
        Settle();
    }
    Bus().Fire(DidSelectPOISignal{home});
    details->DownloadPOIImage(home, url, {});
    Settle();
    EXPECT_EQ(downloads(), before + 2) << "once, then again after the tap";
    TakeErrors("Error downloading POI image: ");

    GetServer().ClearFaults();
    // Clearing the fault does not end a wait that is running, so the longest one is allowed to
    // pass before home is entered again.
    RunSeconds(RetryWait::LONGEST_WAIT_SECONDS);
    Bus().Fire(PlayerAvatarDidExitRegionSignal{neighbour});
    Enter(home);
    ASSERT_TRUE(RunUntil([&] { return Photo() != nullptr; })) << "the photo comes once the server has it";
    EXPECT_EQ(Photo()->Name(), url);
    TakeLog(LogLevel::Warning, "Cannot set placeholder POI image");
}

TEST_F(RegionInfoStripTest, AWalkAlongABorderDownloadsEachSidesPhotoOnceAndTheStripReleasesOnlyItsOwn)
{
    const std::string home = HomeRegion();
    const std::string neighbour = CoveredNeighbour();
    ASSERT_FALSE(neighbour.empty());
    const auto downloadsOf = [&](const std::string& region) {
        return GetServer().RequestedPaths(Sandbox::Regions::PicturePath(region)).size();
    };
    // Home's photo may have been downloaded during the set-up, so only the increase is checked for
    // it.
    const size_t homeBefore = downloadsOf(home);
    FlitAcrossTheBorder(home, neighbour);
    EXPECT_LE(downloadsOf(home) - homeBefore, 1u) << "not once per entry";
    EXPECT_EQ(downloadsOf(neighbour), 1u);
    ASSERT_NE(Photo(), nullptr);
    // The last step of the walk entered the neighbour, so this is its photo. The reference is kept
    // to see later whether the texture was released.
    const Ref<Texture> neighbours = Photo();

    // The details screen's picture is the cache's, not the strip's: the strip lets it be when its own photos go.
    const auto details = Resolve<MapRegionDetailsManager>();
    Ref<Texture> screens;
    // The details are fetched first, as the details screen would have them before it downloads the
    // picture they name.
    details->GetRegionDetails(home, {});
    Settle();
    details->DownloadPOIImage(home, GetServer().HttpsOrigin() + Sandbox::Regions::PicturePath(home),
                              Unowned([&](const Ref<Texture>& picture) { screens = picture; }));
    ASSERT_TRUE(RunUntil([&] { return screens != nullptr; }));
    // Two separate textures are needed here, otherwise releasing the one and keeping the other
    // could not be told apart.
    EXPECT_NE(screens.Get(), neighbours.Get());

    // Farther on, two more regions: the strip's older photos go, the screen's stays.
    std::vector<std::string> farther;
    // Goes out along another heading, 300 to 1200 metres in steps of 150, until it has two regions
    // that are neither home nor the neighbour. Neighbouring steps can fall in the same region, so
    // repeats are skipped.
    for (double metres = 300; metres <= 1200 && farther.size() < 2; metres += 150) {
        const LatLng place = GeoMath::GetOffsetLocation(HOME, Length::FromMeters(metres), 90);
        const std::string id = Sandbox::MapObjects::RegionAt(place.Latitude, place.Longitude).Id;
        if (id != home && id != neighbour && std::ranges::find(farther, id) == farther.end())
            farther.push_back(id);
    }
    ASSERT_EQ(farther.size(), 2u);
    for (const std::string& region : farther) {
        Enter(region);
        // Waits for a photo whose address ends with this region's id, so that the previous
        // region's photo, still showing, is not taken for the new one.
        ASSERT_TRUE(RunUntil([&] { return Photo() && Photo()->Name().ends_with(region); })) << region;
    }
    EXPECT_FALSE(neighbours) << "released";
    EXPECT_TRUE(screens) << "not the strip's to release";
    TakeLog(LogLevel::Warning, "Cannot set placeholder POI image");
}

/// The avatar stands at home, and the map finds the region under it every frame, as on the map screen.
class RegionStandingTest : public RegionInfoStripTest {
protected:
    void InstallAvatar() override
    {
        const Ref<SceneObject> object = SceneObject::Create("Avatar");
        // Inactive, so its own components do not run and move it.
        object->SetActive(false); // it stands where the test puts it
        avatar = object->AddComponent<MapAvatarController>();
        GetContainer().BindInstance(avatar);
        DeclareSignals<GameStateDidHardResetSignal>(GetContainer());
        // Eager, because nothing in the set-up resolves the tracker and it has to be at work as
        // soon as the container starts.
        GetContainer().Bind<PlayerAvatarPositionTracker>().WithInterfaces().Eager();
    }

    void SetUp() override
    {
        RegionInfoStripTest::SetUp();
        // Converting the position needs the map to be running, so the avatar is placed only after
        // the base set-up. Settling lets the tracker find the region under it and report the
        // entry.
        avatar->GetTransform().SetPosition(manager->GeoToWorldPosition(HOME));
        Settle();
    }

    Ref<MapAvatarController> avatar;
};

TEST_F(RegionStandingTest, ADetailsReplyOfABareMapObjectLeavesTheRegionOnTheMapAndIsNotAskedForAgainAndAgain)
{
    const std::string home = HomeRegion();
    // These are the conditions the rest relies on: the avatar is in home and home is claimed.
    // Otherwise the same checks at the end would say nothing about the reply.
    ASSERT_EQ(Resolve<PlayerAvatarPositionTracker>()->CurrentRegionID(), home);
    RegionState state = RegionState::None;
    ASSERT_TRUE(states->TryGetRegionState(home, state));
    ASSERT_EQ(state, RegionState::Claimed);
    RunSeconds(31); // the details asked for as the avatar entered its region are forgotten
    const int before = DetailsAskedFor(GetServer(), home);
    const std::string picture = GetServer().HttpsOrigin() + Sandbox::Regions::PicturePath(home);
    // The reply has an id, a title and a picture but no game region. If it were merged into the
    // map's object as it stands, the outline and the state would be lost, and the avatar would no
    // longer be in any region.
    GetServer().On<Method::GET_MAP_OBJECT_DETAILS>([picture](Sandbox::Call&, const GetMapObjectDetailsProto& request) {
        return GetMapObjectDetailsOutProto{.Status = GetMapObjectDetailsOutProto::Types::Status::SUCCESS,
                                           .ClientMapObject = ClientMapObjectDetailsProto{
                                               .Id = request.MapObjectId, .Title = "Bare", .ImageUrl = picture}};
    });
    const auto details = Resolve<MapRegionDetailsManager>();
    details->GetRegionDetails(home, {});
    Settle();
    ASSERT_NE(details->TryGetCachedDetails(home), nullptr);
    EXPECT_EQ(details->TryGetCachedDetails(home)->Name, "Bare") << "the details are what the reply gives";

    // The avatar stands still throughout. A region that dropped off the map and came back would be
    // entered anew each time, with a request for each entry, and the count below would show it.
    RunSeconds(200);
    const int asked = DetailsAskedFor(GetServer(), home) - before;
    EXPECT_LE(asked, 7) << "a handful, not one every couple of seconds";
    EXPECT_EQ(Resolve<PlayerAvatarPositionTracker>()->CurrentRegionID(), home) << "its cell stays under the avatar";
    EXPECT_TRUE(states->TryGetRegionState(home, state));
    EXPECT_EQ(state, RegionState::Claimed) << "the reply says nothing of the region's state";
    const auto region = store->TryGetActiveObject(home);
    ASSERT_NE(region, nullptr);
    EXPECT_FALSE(region->GameRegion()->Vertices.empty()) << "its outline is kept";
}

/// A region's map object whose rewards were last collected then, or never.
std::shared_ptr<const ClientMapObjectProto> CollectedAt(std::optional<DateTime> time)
{
    ClientMapObjectProto region{.Id = "x"};
    // Zero in the message stands for a region whose rewards were not collected yet.
    region.SetGameRegion({.LastCollectionMs = time ? time->ToUnixMilliseconds() : 0});
    return std::make_shared<const ClientMapObjectProto>(std::move(region));
}

TEST_F(RegionInfoStripTest, ACollectionTimeOnlyMovesOnAndTheRewardsComeBackOnceAfterTheCooldown)
{
    const auto rewards = Resolve<MapRegionRewardsManager>();
    // 3,600,000 milliseconds make a cooldown of one hour.
    Resolve<GlobalMapSettings>()->Update({.PoiRewardCooldownMs = 3'600'000});
    const std::vector<MapRegionRewardsAvailabilityDidChangeSignal>& changes =
        Record<MapRegionRewardsAvailabilityDidChangeSignal>();
    // Other regions on the map may report changes too, so only those of the test's own region are
    // counted.
    const auto changesOfX = [&] {
        return std::count_if(changes.begin(), changes.end(), [](const auto& s) { return s.RegionID == "x"; });
    };
    // The clock is local to the call, so each tick gets exactly the time that the test names.
    const auto tickAt = [&](DateTime now) {
        const ServerClock clock(now);
        rewards->Tick();
    };
    const DateTime ten = DateTime(2026, 6, 1, 10);

    rewards->OnSignalFired(MapRegionDidUpdateSignal{MapRegionUpdateType::Added, CollectedAt(ten)});
    // An update one hour older and then one without a time must both leave 10:00 in place.
    // Accepting either would let the rewards come back too early.
    rewards->OnSignalFired(MapRegionDidUpdateSignal{MapRegionUpdateType::Updated, CollectedAt(ten.AddHours(-1))});
    rewards->OnSignalFired(MapRegionDidUpdateSignal{MapRegionUpdateType::Updated, CollectedAt(std::nullopt)});
    EXPECT_EQ(rewards->LastCollectionTime("x"), ten) << "neither an older time nor none takes it back";

    // At 10:59:59 the cooldown is one second short, so nothing is available and nothing is
    // reported. At 11:00:00 exactly it is over: the end of the hour counts as passed.
    tickAt(ten.AddMinutes(59).AddSeconds(59));
    EXPECT_FALSE(rewards->AreRegionRewardsAvailable("x"));
    EXPECT_EQ(changesOfX(), 0);
    tickAt(ten.AddHours(1));
    EXPECT_TRUE(rewards->AreRegionRewardsAvailable("x"));
    // An hour later the rewards are still available, and a tick that changes nothing must not
    // report them again.
    tickAt(ten.AddHours(2));
    EXPECT_EQ(changesOfX(), 1);

    // Collected at 12:00 and ticked at 12:00, so the new cooldown has its whole hour to run.
    // Availability goes back to false, which is the second change reported.
    rewards->OnSignalFired(MapRegionDidUpdateSignal{MapRegionUpdateType::Updated, CollectedAt(ten.AddHours(2))});
    tickAt(ten.AddHours(2));
    EXPECT_FALSE(rewards->AreRegionRewardsAvailable("x")) << "a later collection elsewhere starts the cooldown";
    EXPECT_EQ(changesOfX(), 2);
}

} // namespace
} // namespace Tavro
