/*
 * Checks how raids on map regions appear, change and vanish as region updates, bundle downloads
 * and the clock move on. The fixture makes one robot's bundle available at launch and holds
 * another's back until the map is entered. Tests feed regions in by firing
 * MapRegionWillUpdateSignal, and read the outcome from MapRegionRaidManager and from the recorded
 * add, update and remove signals. ServerTime is set by hand, and frames must run before the
 * manager is expected to notice that a raid has opened or closed.
 */
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/availability/AssetAvailabilityUtility.h"
#include "core/api/rpc/ServerTime.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/regions/raids/MapRegionRaidManager.h"
#include "protocol/localstory/LocalStory.h"
#include "protocol/map/MapObject.h"
#include "raid/api/map/MapRaidSignals.h"
#include "signals/AssetSignals.h"
#include "signals/MapSignals.h"
#include "tests/assets/AssetTest.h"

namespace Tavro {
namespace {

using Character = Protos::Common::Character;
using testing::ElementsAre;
using testing::IsEmpty;

/// A robot whose bundle comes with the first wave, one whose bundle comes on the map, and one without asset data.
constexpr Character EARLY = Character::CHARACTER_TORVIK;
constexpr Character LATE = Character::CHARACTER_SKARRA;
constexpr Character UNKNOWN = Character::CHARACTER_BRENNIC;

// A fixed instant that the raid times and clock settings are offset from, which keeps the tests
// independent of the real date.
const DateTime START = DateTime::FromUnixMilliseconds(1'800'000'000'000);

Protos::Raid::ClientRaidEnemyProto Enemy(Character character)
{
    return {.Character = character};
}

/// A region at the grid's origin whose raid opens at START, closes an hour later and ends an hour after that.
std::shared_ptr<Protos::Map::ClientMapObjectProto> Region(const std::string& id, int64_t raidId,
                                                          std::vector<Character> enemies, bool hasPaid = false)
{
    auto region = std::make_shared<Protos::Map::ClientMapObjectProto>();
    region->Id = id;
    region->Center = Protos::Map::VertexProto{.LatDegrees = 37.79, .LngDegrees = -122.39};
    auto& raid = region->MutableGameRegion().Raid.Mutable();
    auto& info = raid.RaidInfo.Mutable();
    info.RaidId = raidId;
    // Around START the raid is created at -3600 seconds, closes at +3600 and ends at +7200.
    info.RaidCreationMs = START.AddSeconds(-3600).ToUnixMilliseconds();
    info.RaidStartMs = START.ToUnixMilliseconds();
    info.RaidClosingMs = START.AddSeconds(3600).ToUnixMilliseconds();
    info.RaidEndMs = START.AddSeconds(7200).ToUnixMilliseconds();
    for (Character enemy : enemies)
        info.Enemy.push_back(Enemy(enemy));
    raid.PlayerMetadata.Mutable().HasPaid = hasPaid;
    return region;
}

std::shared_ptr<Protos::Map::ClientMapObjectProto> BareRegion(const std::string& id)
{
    auto region = std::make_shared<Protos::Map::ClientMapObjectProto>();
    region->Id = id;
    // The game region is created but no raid is put into it, which is how an update says that the
    // region has no raid now.
    region->MutableGameRegion();
    return region;
}

class RaidMapTest : public AssetTest {
protected:
    RaidMapTest()
    {
        AddBundle("base");
        AddBundle("late/robot");
        // Keeps this bundle out of the download made in the constructor, so a raid with LATE has
        // something to wait for.
        Configure("late/robot", "Deferred", "OnDemand");
        GetContainer().Bind<AssetGameMasterTemplates>().WithInterfaces();
        GetContainer().Bind<AssetAvailabilityUtility>().WithInterfaces();
        GetContainer().Bind<MapRegionRaidManager>().WithInterfaces();
        DeclareSignals<MapRegionWillUpdateSignal, RaidDidAddSignal, RaidDidUpdateSignal, RaidDidRemoveSignal>(
            GetContainer());
        Launch();
        // The recorders hand out pointers to growing lists, so tests see later signals through the
        // same members and count from the start of the test.
        m_added = &Record<RaidDidAddSignal>();
        m_updated = &Record<RaidDidUpdateSignal>();
        m_removed = &Record<RaidDidRemoveSignal>();
        const Ref<AssetGameMasterTemplates> templates = Resolve<AssetGameMasterTemplates>();
        // UNKNOWN is deliberately given no entry here, and so its assets never count as available.
        templates->SetCharacterAssetData({.Character = EARLY, .AssetBundleName = "base"});
        templates->SetCharacterAssetData({.Character = LATE, .AssetBundleName = "late/robot"});
        Download();
        // One minute past START puts the raids made by Region inside their active period unless a
        // test moves the clock.
        ServerTime::SetUTCNow(START.AddSeconds(60));
    }

    static AssetAvailabilityUtility& Availability() { return *Resolve<AssetAvailabilityUtility>(); }
    static MapRegionRaidManager& Raids() { return *Resolve<MapRegionRaidManager>(); }

    static void Update(std::shared_ptr<Protos::Map::ClientMapObjectProto> region,
                       MapRegionUpdateType type = MapRegionUpdateType::Updated)
    {
        Bus().Fire(MapRegionWillUpdateSignal{.UpdateType = type, .Proto = std::move(region)});
    }

    /// Enters the map, where the late wave downloads.
    void DownloadLateBundles()
    {
        Enter(GameState::Map);
        // A failed ASSERT leaves this helper but not the test that called it, so the test would
        // carry on with its own checks.
        ASSERT_TRUE(RunUntil([] { return Bundles().IsAssetBundleAvailable("late/robot"); }));
    }

    std::vector<RaidDidAddSignal>* m_added = nullptr;
    std::vector<RaidDidUpdateSignal>* m_updated = nullptr;
    std::vector<RaidDidRemoveSignal>* m_removed = nullptr;
};

TEST_F(RaidMapTest, WaitersAreCalledOnceTheirLastBundleIsThereTheLatestFirst)
{
    EXPECT_TRUE(Availability().IsCharacterAssetAvailable(EARLY));
    EXPECT_FALSE(Availability().IsCharacterAssetAvailable(LATE));
    EXPECT_FALSE(Availability().IsCharacterAssetAvailable(UNKNOWN)) << "no asset data";

    std::vector<std::string> calls;
    const auto note = [&](std::string name) { return Unowned([&calls, name] { calls.push_back(name); }); };
    // The base bundle is already there, so the listener runs inside the call and not on a later
    // download.
    Availability().AwaitAssetAvailability("base", note("at once"));
    EXPECT_THAT(calls, ElementsAre("at once")) << "before the call returns";
    // One of the two bundles is present, so this waiter hangs on late/robot alone.
    Availability().AwaitAssetAvailability(std::vector<std::string>{"base", "late/robot"}, note("both"));
    Availability().AwaitAssetAvailability("late/robot", note("late"));
    // Registered between the others on purpose: its exception must be logged without stopping the
    // listeners that come after it.
    Availability().AwaitAssetAvailability("late/robot", Unowned([] { throw InvalidOperationError("listener broke"); }));
    Availability().AwaitRaidAssetAvailability(MapRaidData(), note("no enemies"));
    // LATE is listed twice among the enemies, yet the waiter must be called a single time.
    Availability().AwaitRaidAssetAvailability(Raids().GetRaidData(*Region("r", 1, {LATE, EARLY, LATE})), note("raid"));
    Availability().AwaitRaidAssetAvailability(Raids().GetRaidData(*Region("r", 2, {UNKNOWN})), note("never"));
    // Drops the calls made so far, so that the list below holds just what the download sets off.
    calls.clear();

    DownloadLateBundles();
    // Registration order was both, late, the throwing one, raid; calling the latest first gives
    // raid, the exception, late, both. The UNKNOWN waiter stays silent.
    EXPECT_THAT(calls, ElementsAre("raid", "late", "both"));
    EXPECT_EQ(TakeErrors("Encountered exception when invoking asset availability listener: "), 1);
    // Announces the same bundle again to show that waiters are forgotten once they have been
    // called.
    Bus().Fire(AssetBundleDidDownloadSignal{.CacheData = AssetBundleCacheData("late/robot", "")});
    EXPECT_THAT(calls, ElementsAre("raid", "late", "both")) << "each waiter once";
}

TEST_F(RaidMapTest, ARaidAppearsOnceItsEnemiesAreThereUnlessItsRegionDroppedItMeanwhile)
{
    // Four raids wait for the same bundle; before it arrives, three of their regions lose or
    // change their raid.
    Update(Region("kept", 1, {EARLY, LATE}), MapRegionUpdateType::Added);
    Update(Region("dropped", 2, {LATE}), MapRegionUpdateType::Added);
    Update(Region("replaced", 3, {LATE}), MapRegionUpdateType::Added);
    Update(Region("removed", 4, {LATE}), MapRegionUpdateType::Added);
    EXPECT_THAT(*m_added, IsEmpty());
    MapRaidData raid;
    EXPECT_FALSE(Raids().TryGetRaidOnRegion("kept", raid));
    Update(BareRegion("dropped"));
    // Raid 5 needs only EARLY, so it is added during this update while raid 3, which it replaces,
    // is still waiting.
    Update(Region("replaced", 5, {EARLY}));
    Update(BareRegion("removed"), MapRegionUpdateType::Removed);
    ASSERT_THAT(*m_added, testing::SizeIs(1));
    EXPECT_EQ((*m_added)[0].RaidData.ID, 5);

    DownloadLateBundles();
    // Two in total: raid 5 from before the download and raid 1 now. Raids 2, 3 and 4 must not come
    // back when their bundle arrives.
    ASSERT_THAT(*m_added, testing::SizeIs(2)) << "no raid comes back for a region that left it";
    EXPECT_EQ((*m_added)[1].RegionID, "kept");
    EXPECT_TRUE(Raids().TryGetRaidOnRegion("kept", raid));
    EXPECT_EQ(raid.ID, 1);
    EXPECT_FALSE(Raids().TryGetRaidOnRegion("dropped", raid));
    EXPECT_FALSE(Raids().TryGetRaidOnRegion("", raid));
    // The abandoned raids were never announced as added, so no removal may be announced for them
    // either.
    EXPECT_THAT(*m_removed, IsEmpty());
}

TEST_F(RaidMapTest, AnUpdateKeepsWhatThePlayerDidAndAnotherRaidReplacesTheOld)
{
    Update(Region("r", 1, {EARLY}, true), MapRegionUpdateType::Added);
    // The same raid ID makes this an update; the paid flag goes from true to false in the data but
    // must stay true in the manager.
    Update(Region("r", 1, {EARLY}, false));
    ASSERT_THAT(*m_updated, testing::SizeIs(1));
    EXPECT_TRUE((*m_updated)[0].RaidData.HasPlayerPaid) << "paying only ever turns on";

    // A different raid ID on the same region counts as a replacement: raid 1 is removed and raid 2
    // added, with no further update of raid 1.
    Update(Region("r", 2, {EARLY}));
    ASSERT_THAT(*m_removed, testing::SizeIs(1));
    EXPECT_EQ((*m_removed)[0].RaidData.ID, 1);
    ASSERT_THAT(*m_added, testing::SizeIs(2));
    EXPECT_EQ((*m_added)[1].RaidData.ID, 2);

    Update(BareRegion("r"));
    Update(BareRegion("r"));
    EXPECT_THAT(*m_removed, testing::SizeIs(2)) << "nothing to remove the second time";
}

TEST_F(RaidMapTest, ARaidThatClosesWhileTheNextOneOfItsRegionDownloadsMakesWayForIt)
{
    auto first = Region("r", 1, {EARLY});
    const DateTime firstClosing = START.AddSeconds(120);
    // Raid 1 closes at START + 120 seconds, while raid 2 keeps the usual hour. The clock stands at
    // START + 60, so both are still open here.
    first->MutableGameRegion().Raid.Mutable().RaidInfo.Mutable().RaidClosingMs = firstClosing.ToUnixMilliseconds();
    Update(first, MapRegionUpdateType::Added);
    Update(Region("r", 2, {LATE}));
    // Raid 2 is waiting for its bundle, and until then raid 1 stays on the map.
    ASSERT_THAT(*m_added, testing::SizeIs(1));

    // At START + 121 seconds raid 1 is past its closing, so it goes although its successor is not
    // ready yet.
    ServerTime::SetUTCNow(firstClosing.AddSeconds(1));
    RunFrames();
    ASSERT_THAT(*m_removed, testing::SizeIs(1));
    EXPECT_EQ((*m_removed)[0].RaidData.ID, 1);

    DownloadLateBundles();
    ASSERT_THAT(*m_added, testing::SizeIs(2)) << "the region's latest raid comes once its enemies are there";
    EXPECT_EQ((*m_added)[1].RaidData.ID, 2);
}

TEST_F(RaidMapTest, ARaidIsActiveFromJustAfterItsStartAndLeavesTheMapOnceItsClosingPasses)
{
    const MapRaidData raid = Raids().GetRaidData(*Region("r", 1, {EARLY}));
    const auto stateAt = [&](DateTime now) { return raid.State(now); };
    EXPECT_EQ(stateAt(raid.CreationTime), MapRaidState::Inactive);
    // The start instant itself still counts as pending; the raid is active only after it.
    EXPECT_EQ(stateAt(raid.StartTime), MapRaidState::Pending);
    // The closing instant still belongs to the active period, so both bounds are checked exactly
    // on the edge.
    EXPECT_EQ(stateAt(raid.ClosingTime), MapRaidState::Active);
    // With these flags the raid is still pending at its start, and reads Complete instead of
    // Active later on.
    EXPECT_EQ(raid.WithState(false, true).State(raid.StartTime), MapRaidState::Pending);
    EXPECT_EQ(raid.WithState(false, true).State(raid.ClosingTime), MapRaidState::Complete);

    ServerTime::SetUTCNow(raid.StartTime);
    Update(Region("r", 1, {EARLY}), MapRegionUpdateType::Added);
    EXPECT_FALSE(Raids().RegionContainsRaid("r")) << "a pending raid";
    // No new update is sent: the manager has kept the pending raid and shows it by itself once the
    // clock passes the start.
    ServerTime::SetUTCNow(raid.ClosingTime);
    RunFrames();
    EXPECT_TRUE(Raids().RegionContainsRaid("r"));
    EXPECT_THAT(*m_removed, IsEmpty());
    // One millisecond past the closing is enough to remove the raid, whereas at the closing itself
    // it was still there.
    ServerTime::SetUTCNow(raid.ClosingTime.AddMilliseconds(1));
    RunFrames();
    EXPECT_THAT(*m_removed, testing::SizeIs(1));
    EXPECT_FALSE(Raids().RegionContainsRaid("r"));

    ServerTime::SetUTCNow(raid.EndTime.AddSeconds(1));
    Update(Region("r", 1, {EARLY}));
    // The single entry is the raid's first appearance; the update sent after its end adds nothing.
    EXPECT_THAT(*m_added, testing::SizeIs(1)) << "an ended raid is never kept";
}

} // namespace
} // namespace Tavro
