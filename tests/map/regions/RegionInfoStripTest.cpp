#include "core/api/rpc/ServerTime.h"
#include "core/api/util/GeoMath.h"
#include "core/localization/LocalizationManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/RawImage.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/regions/info/MapRegionInfoView.h"
#include "map/regions/info/MapRegionRewardsManager.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectDetails.h"
#include "protocol/map/MapObjectRpc.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/settings/GlobalSettings.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "sandbox/server/features/MapObjects.h"
#include "sandbox/server/features/Regions.h"
#include "signals/LocalizationSignals.h"
#include "tests/map/regions/RegionsTest.h"
#include "tests/map/regions/ServerClock.h"
#include "ui/kit/UITextView.h"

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
        DeclareSignals<DidShowMapRegionDetailsUISignal, DidCloseMapRegionDetailsUISignal>(GetContainer());
        StartRegions();
        ServerTime::SetUTCNow(GetServer().Now()); // as the time service keeps it
        WaitForRegions();
        strip = GetContainer().Instantiate(Content::Parse<MapRegionInfoView>(STRIP));
        RunFrames(1);
    }

    void TearDown() override
    {
        ServerTime::SetUTCNow({});
        RegionsTest::TearDown();
    }

    /// A region beside home, where the avatar has not been.
    std::string CoveredNeighbour() const
    {
        for (double metres = 150; metres <= 450; metres += 50) {
            const LatLng place = GeoMath::GetOffsetLocation(HOME, Length::FromMeters(metres), 0);
            const std::string id = Sandbox::MapObjects::RegionAt(place.Latitude, place.Longitude).Id;
            RegionState state = RegionState::None;
            if (states->TryGetRegionState(id, state) && state == RegionState::Covered)
                return id;
        }
        return {};
    }

    bool IsShown() const { return strip->GetComponent<Engine::Animator>()->GetBool("Show"); }
    SceneObject& Part(std::string_view path) const { return strip->GetTransform().Find(path)->GetSceneObject(); }
    std::string Title() const { return Part("Strip/Title").GetComponent<Nerin::UITextView>()->GetText(); }
    Ref<Texture> Photo() const { return Part("Strip/Photo").GetComponent<Engine::RawImage>()->GetTexture(); }

    void Enter(const std::string& region)
    {
        Bus().Fire(PlayerAvatarDidEnterRegionSignal{region});
        Settle();
    }

    Ref<MapRegionInfoView> strip;
};

TEST_F(RegionInfoStripTest, ACoveredRegionFillsTheHiddenStripAndItsRevealShowsIt)
{
    const std::string covered = CoveredNeighbour();
    ASSERT_FALSE(covered.empty());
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
    EXPECT_EQ(Photo()->Name(), GetServer().HttpsOrigin() + Sandbox::Regions::PicturePath(covered));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Cannot set placeholder POI image"), 1)
        << "this strip has no placeholder, which it says";

    Bus().Fire(MapRegionStateDidChangeSignal{HomeRegion(), RegionState::Revealed, RegionState::Covered});
    Settle();
    EXPECT_FALSE(IsShown()) << "another region's reveal";
    Bus().Fire(MapRegionStateDidChangeSignal{covered, RegionState::Revealed, RegionState::Covered});
    Settle();
    EXPECT_TRUE(IsShown()) << "revealed while the avatar stands in it";

    const std::vector<DidSelectPOISignal>& selected = Record<DidSelectPOISignal>();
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
    TakeLog(LogLevel::Warning, "Cannot set placeholder POI image");
    const Ref<Texture> photo = Photo();
    const std::string title = Title();

    using Status = GetMapObjectDetailsOutProto::Types::Status;
    GetServer().On<Method::GET_MAP_OBJECT_DETAILS>([](Sandbox::Call&, const GetMapObjectDetailsProto&) {
        return GetMapObjectDetailsOutProto{.Status = Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE};
    });
    RunSeconds(31); // the kept details are forgotten
    Bus().Fire(PlayerAvatarDidExitRegionSignal{HomeRegion()});
    Enter(HomeRegion());
    RunFrames(2);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Photo(), photo);
    EXPECT_EQ(TakeErrors("ERROR_MAP_OBJECT_ID_OUT_OF_RANGE"), 1) << "the request was refused";

    ClientMapObjectDetailsProto elsewhere{
        .Id = HomeRegion(), .Title = "Elsewhere", .ImageUrl = GetServer().HttpsOrigin() + "/no-such-picture.png"};
    strip->Show(RegionDetails(elsewhere));
    EXPECT_EQ(Title(), "Elsewhere");
    EXPECT_EQ(Photo(), nullptr) << "the placeholder while the photo comes";
    ASSERT_TRUE(RunUntil([&] { return TakeErrors("Error downloading POI image: ") == 1; }));
    RunFrames(2);
    EXPECT_EQ(Photo(), nullptr) << "the placeholder stays";
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Cannot set placeholder POI image"), 1);
}

TEST_F(RegionInfoStripTest, OnlyALiveCartridgeShowsItsAmplifierByItsItemsNameAndItsInstaller)
{
    GetContainer().BindInstance(CreateComponent<LocalizationDataStore>());
    Declare<LanguageDidChangeSignal, LocalizationStringBundlesDidUpdateSignal>();
    const Ref<LocalizationManager> texts = CreateComponent<LocalizationManager>();
    Protos::StringTemplate::StringTemplateBundleProto bundle;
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
        ServerTime::SetUTCNow(c.serverTime.value_or(DateTime()));
        RegionDetails details(ClientMapObjectDetailsProto{.Id = HomeRegion(), .Title = "Home"});
        details.Cartridges = {c.cartridge};
        strip->Show(details);
        EXPECT_EQ(Part("Strip/Deployable").IsActiveSelf(), c.isShown);
        EXPECT_EQ(Part("Strip/InstalledBy").IsActiveSelf(), c.isShown);
        EXPECT_EQ(Part("Strip/Amplifier").IsActiveSelf(), c.isShown);
        if (c.isShown) {
            EXPECT_EQ(text("Strip/Deployable"), "Geode Detector") << "the item's display name, not its key";
            EXPECT_EQ(text("Strip/InstalledBy"), "Installed by Vell");
        }
    }
    TakeLog(LogLevel::Warning, "Cannot set placeholder POI image");
}

/// A region's map object whose rewards were last collected then, or never.
std::shared_ptr<const ClientMapObjectProto> CollectedAt(std::optional<DateTime> time)
{
    ClientMapObjectProto region{.Id = "x"};
    region.SetGameRegion({.LastCollectionMs = time ? time->ToUnixMilliseconds() : 0});
    return std::make_shared<const ClientMapObjectProto>(std::move(region));
}

TEST_F(RegionInfoStripTest, ACollectionTimeOnlyMovesOnAndTheRewardsComeBackOnceAfterTheCooldown)
{
    const auto rewards = Resolve<MapRegionRewardsManager>();
    Resolve<GlobalMapSettings>()->Update({.PoiRewardCooldownMs = 3'600'000});
    const std::vector<MapRegionRewardsAvailabilityDidChangeSignal>& changes =
        Record<MapRegionRewardsAvailabilityDidChangeSignal>();
    const auto changesOfX = [&] {
        return std::count_if(changes.begin(), changes.end(), [](const auto& s) { return s.RegionID == "x"; });
    };
    const auto tickAt = [&](DateTime now) {
        const ServerClock clock(now);
        rewards->Tick();
    };
    const DateTime ten = DateTime(2026, 6, 1, 10);

    rewards->OnSignalFired(MapRegionDidUpdateSignal{MapRegionUpdateType::Added, CollectedAt(ten)});
    rewards->OnSignalFired(MapRegionDidUpdateSignal{MapRegionUpdateType::Updated, CollectedAt(ten.AddHours(-1))});
    rewards->OnSignalFired(MapRegionDidUpdateSignal{MapRegionUpdateType::Updated, CollectedAt(std::nullopt)});
    EXPECT_EQ(rewards->LastCollectionTime("x"), ten) << "neither an older time nor none takes it back";

    tickAt(ten.AddMinutes(59).AddSeconds(59));
    EXPECT_FALSE(rewards->AreRegionRewardsAvailable("x"));
    EXPECT_EQ(changesOfX(), 0);
    tickAt(ten.AddHours(1));
    EXPECT_TRUE(rewards->AreRegionRewardsAvailable("x"));
    tickAt(ten.AddHours(2));
    EXPECT_EQ(changesOfX(), 1);

    rewards->OnSignalFired(MapRegionDidUpdateSignal{MapRegionUpdateType::Updated, CollectedAt(ten.AddHours(2))});
    tickAt(ten.AddHours(2));
    EXPECT_FALSE(rewards->AreRegionRewardsAvailable("x")) << "a later collection elsewhere starts the cooldown";
    EXPECT_EQ(changesOfX(), 2);
}

} // namespace
} // namespace Tavro
