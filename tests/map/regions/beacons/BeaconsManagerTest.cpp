/*
 * Checks beacons from the single value up to the manager: when one is active, what it holds, how
 * lists are sorted and which enemy is picked for it. The manager's tests put state on the sandbox
 * server, refresh the client's inventory from it, and then read the scheduled notifications,
 * recorded signals or callback results. Time is part of nearly every case, so beacons are built
 * around the server's clock or a fixed moment, and ServerTime is set to match where the client's
 * own view of now counts.
 */
#include "map/regions/beacons/BeaconsManager.h"
#include "account/api/notifications/ILocalPushNotificationManager.h"
#include "account/player/PlayerMapPatrolInfo.h"
#include "core/api/rpc/ServerTime.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "map/api/regions/beacons/BeaconInfo.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "map/regions/beacons/BeaconTemplates.h"
#include "map/regions/beacons/GlobalBeaconSettings.h"
#include "map/regions/beacons/VXBeaconsService.h"
#include "map/regions/beacons/screens/ActiveBeaconScreens.h"
#include "protocol/beacon/BeaconRpc.h"
#include "sandbox/server/features/map/Regions.h"
#include "signals/DeviceSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "tests/inventory/InventoryFixture.h"
#include "tests/support/MockPlayerManager.h"

namespace Tavro {

namespace {

using Protos::Beacon::BeaconProto;
using Protos::Item::ItemType;
using Status = Protos::Beacon::CollectBeaconRewardsOutProto::Types::Status;

constexpr int64_t HOUR_MS = 60 * 60 * 1000;

// The phone's own notifications have no service yet; this one keeps what is asked of it.
class ScheduledNotifications final : public ILocalPushNotificationManager {
public:
    // Both overloads keep just the type, and repeats are kept too, so the size of the list is the
    // number of requests made.
    void ScheduleNotification(LocalNotification notification) override { scheduled.push_back(notification.Type); }
    void ScheduleNotification(NotificationType type) override { scheduled.push_back(type); }
    bool IsNotificationScheduled(NotificationType type) const override
    {
        // Answered from the same list the requests go to, so a test that clears `scheduled` also
        // makes the notification count as no longer pending.
        return std::ranges::find(scheduled, type) != scheduled.end();
    }
    void SendTestNotification() override {}

    std::vector<NotificationType> scheduled;
};

// Kind and region are the same for each beacon, and there is no loot: a test that wants something
// to collect sets Loot itself.
BeaconProto Beacon(int64_t id, int64_t startMs, int64_t endMs)
{
    return {.BeaconId = id,
            .Beacon = Protos::Beacon::Beacon::BEACON_1,
            .GameRegionId = "region/1/1",
            .BeaconStartMs = startMs,
            .BeaconEndMs = endMs};
}

Protos::Common::LootProto SomeLoot()
{
    Protos::Common::LootProto loot;
    // Health first and quorite second: the loot test reads the rewards by index and counts on this
    // order.
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 2}).SetItem(ItemType::ITEM_HEALTH_SMALL);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 10})
        .SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    return loot;
}

} // namespace

TEST(BeaconInfoTest, IsActiveFromAfterItsStartUpToAndIncludingItsEnd)
{
    const BeaconInfo beacon(Beacon(1, 1000, 2000));
    // The start is exclusive and the end inclusive. For 1000 to 2000, the first active millisecond
    // is 1001 and the last is 2000, and the rows stand on both sides of each edge.
    const struct {
        int64_t nowMs;
        bool isActive;
    } cases[] = {{999, false}, {1000, false}, {1001, true}, {2000, true}, {2001, false}};
    for (const auto& row : cases)
        EXPECT_EQ(beacon.IsActiveAt(DateTime::FromUnixMilliseconds(row.nowMs)), row.isActive) << row.nowMs;
}

TEST(BeaconInfoTest, ReadsLootAndItsCollectionTime)
{
    BeaconProto proto = Beacon(7, 0, 1);
    // Built while the proto has neither loot nor a collection time; an unset time reads as no time
    // at all, not as the epoch.
    const BeaconInfo empty(proto);
    EXPECT_TRUE(empty.Rewards().empty());
    EXPECT_FALSE(empty.CanCollectRewards());
    EXPECT_FALSE(empty.LootCollectedTime());

    proto.Loot = SomeLoot();
    // One millisecond is the smallest time that differs from unset. With it in place
    // CanCollectRewards still holds below, so a collection time alone does not rule out
    // collecting.
    proto.LootCollectedMs = 1;
    const BeaconInfo full(proto);
    ASSERT_EQ(full.Rewards().size(), 2u);
    EXPECT_EQ(full.Rewards()[0].Item(), ItemType::ITEM_HEALTH_SMALL);
    EXPECT_EQ(full.Rewards()[1].Amount(), 10);
    // Expired long ago, and still collectable.
    EXPECT_TRUE(full.CanCollectRewards());
    EXPECT_EQ(full.LootCollectedTime(), DateTime::FromUnixMilliseconds(1));
    EXPECT_EQ(full.ObjectKey(), (MapRegionObjectKey{7, 0}));
}

/// The manager with the real inventory and beacon calls against the sandbox.
class BeaconsManagerTest : public InventoryFixture {
protected:
    BeaconsManagerTest()
    {
        Container& container = GetContainer();
        container.Bind<GlobalGameFeatureGateSettings>().WithInterfaces();
        container.Bind<GlobalBeaconSettings>().WithInterfaces();
        container.Bind<BeaconTemplates>().WithInterfaces();
        container.BindInstance<IPlayerManager>(players);
        container.BindInstance<ILocalPushNotificationManager>(notifications);
        container.Bind<VXBeaconsService>().WithInterfaces();
        container.Bind<BeaconsManager>().WithInterfaces();
        Declare<BeaconsInventoryDidUpdateSignal, LocalPushNotificationDidExpireSignal, ApplicationFocusDidChangeSignal,
                PlayerMapPatrolInfoDidUpdateSignal, GlobalFeatureGateSettingsDidUpdateSignal>();
        // Recording starts before the container does, so a summary fired during the start would be
        // in the list as well. The pointer is borrowed: the fixture does not own the vector.
        summaries = &Record<BeaconsPatrolDidReceiveSummarySignal>();
        StartContainer();
        // Resolved after the start, when the bindings above are complete.
        manager = Resolve<BeaconsManager>();
    }

    /// Puts the beacons on the server and has the client's inventory learn of them.
    void ServeBeacons(std::vector<BeaconProto> beacons)
    {
        {
            // The inner block lets go of the account before Refresh has the client fetch from the
            // server.
            const auto account = GetServer().GetAccount(m_account);
            auto& state = account->Get<Sandbox::RegionsState>();
            // Each call replaces the whole set, so a beacon left out of the list is gone from the
            // server. If an id comes twice, the later one stays.
            state.beacons.clear();
            for (const BeaconProto& beacon : beacons)
                state.beacons.insert_or_assign(beacon.BeaconId, beacon);
            Sandbox::Regions::PublishBeacons(GetServer(), *account);
        }
        Refresh();
    }

    // The server's clock rather than the machine's, so that beacon times agree with what the
    // server takes as now.
    int64_t NowMs() { return GetServer().Now().ToUnixMilliseconds(); }

    testing::NiceMock<MockPlayerManager> players;
    ScheduledNotifications notifications;
    std::vector<BeaconsPatrolDidReceiveSummarySignal>* summaries = nullptr;
    Ref<BeaconsManager> manager;
};

TEST_F(BeaconsManagerTest, KeepsOneBeaconNoticeScheduledWhileABeaconStands)
{
    // Puts the client's clock on the server's, since the beacon times below are counted from the
    // latter.
    ServerTime::SetUTCNow(GetServer().Now());
    ServeBeacons({Beacon(1, NowMs() - 2 * HOUR_MS, NowMs() - HOUR_MS)});
    EXPECT_TRUE(notifications.scheduled.empty()) << "only an expired beacon";

    // Beacon 2 began a second ago and has an hour left. Two beacons are served, one of them
    // active, and a single notice results.
    ServeBeacons({Beacon(1, NowMs() - 2 * HOUR_MS, NowMs() - HOUR_MS), Beacon(2, NowMs() - 1000, NowMs() + HOUR_MS)});
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    // The notice from the step above is still in the list, so the manager finds it pending and
    // adds no second one.
    ServeBeacons({Beacon(2, NowMs() - 1000, NowMs() + HOUR_MS)});
    EXPECT_EQ(notifications.scheduled.size(), 1u) << "one is scheduled already";

    // Its expiry schedules the next; that of another kind of notification does not.
    const NotificationType first = notifications.scheduled.front();
    notifications.scheduled.clear();
    // The list is empty and beacon 2 still stands, so nothing but the type in the signal can hold
    // back a new notice here.
    Bus().Fire(LocalPushNotificationDidExpireSignal{{.Type = NotificationType::None}});
    EXPECT_TRUE(notifications.scheduled.empty());
    Bus().Fire(LocalPushNotificationDidExpireSignal{{.Type = first}});
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    EXPECT_TRUE(notifications.scheduled.front() == NotificationType::BeaconFoundRewards
                || notifications.scheduled.front() == NotificationType::BeaconFoundEnemy);

    // Without the feature, nothing.
    notifications.scheduled.clear();
    Resolve<GlobalGameFeatureGateSettings>()->SetFeatureDisabled(FeatureGate::Beacons, true);
    // Beacon 3 is active and no notice is pending, the same state that led to one above; the
    // disabled feature makes the difference.
    ServeBeacons({Beacon(3, NowMs() - 1000, NowMs() + HOUR_MS)});
    EXPECT_TRUE(notifications.scheduled.empty());
}

TEST_F(BeaconsManagerTest, AnnouncesTheSummaryOfAPatrolThatEnded)
{
    const auto patrol = std::make_shared<PlayerMapPatrolInfo>();
    // Changes one shared patrol object and fires the signal with it, as an update to a patrol that
    // was enabled before.
    const auto update = [&](Protos::Player::PlayerMapPatrolProto proto) {
        patrol->Set(&proto);
        Bus().Fire(PlayerMapPatrolInfoDidUpdateSignal{.PatrolInfo = patrol, .PreviousPatrolEnabledValue = true});
    };
    const Protos::Player::PlayerMapPatrolSummaryStatsProto stats{.NumPatrolModeTypeBeaconsUsed = 3};
    // A start later than the end means that a new patrol began after the last one ended: 2000
    // against 1000 is still running, even with stats present.
    update({.PatrolStartMs = 2000, .PatrolEndMs = 1000, .PatrolSummaryStats = stats});
    EXPECT_TRUE(summaries->empty()) << "still patrolling";
    update({.PatrolStartMs = 1000, .PatrolEndMs = 2000});
    EXPECT_TRUE(summaries->empty()) << "no summary";
    // Viewed at 2000, the very moment of the end, already counts as seen.
    update({.PatrolStartMs = 1000, .PatrolEndMs = 2000, .PatrolSummaryViewedMs = 2000, .PatrolSummaryStats = stats});
    EXPECT_TRUE(summaries->empty()) << "already viewed";
    // A view at 1500 lies before the end at 2000, so it cannot have been of this patrol's final
    // summary, and the summary is announced.
    update({.PatrolStartMs = 1000, .PatrolEndMs = 2000, .PatrolSummaryViewedMs = 1500, .PatrolSummaryStats = stats});
    ASSERT_EQ(summaries->size(), 1u);
    EXPECT_EQ(summaries->front().Summary.PlacedBeaconCount, 3);
}

TEST_F(BeaconsManagerTest, CanPatrolOnlyWithTheItemThatPatrolsSpend)
{
    auto& templates = *Resolve<BeaconTemplates>();
    // The item is found in two steps: the settings name the kind of beacon that patrols use, and
    // that kind's template names the item it costs. Both have to be in place before CanPatrol is
    // asked.
    Protos::Settings::ClientBeaconTemplateProto kind{.Beacon = Protos::Beacon::Beacon::BEACON_2};
    kind.SetItemCost(ItemType::ITEM_BEACON_2);
    templates.AddOrUpdateBeacon(kind);
    templates.SetSettings({.MapPatrolModeBeaconType = Protos::Beacon::Beacon::BEACON_2});
    // Two of another beacon item do not help; one of the right item is enough below.
    OnServer([](Sandbox::PlayerInventory& bag) { bag.SetItems(ItemType::ITEM_BEACON_1, 2); });
    Refresh();
    EXPECT_FALSE(manager->CanPatrol());
    OnServer([](Sandbox::PlayerInventory& bag) { bag.SetItems(ItemType::ITEM_BEACON_2, 1); });
    Refresh();
    EXPECT_TRUE(manager->CanPatrol());
}

TEST_F(BeaconsManagerTest, PlacesNothingInARegionThatTheMapDoesNotHold)
{
    std::optional<PutBeaconInRegionResult> result;
    // The map has been given no regions. The callback runs inside this call, which is why the
    // result is checked without running frames.
    manager->PutBeaconInRegion("region/9/9", ItemType::ITEM_BEACON_1,
                               Unowned([&](const PutBeaconInRegionResult& placed) { result = placed; }));
    ASSERT_TRUE(result) << "answered at once";
    EXPECT_EQ(result->Status(), Protos::Beacon::PutBeaconInRegionOutProto::Types::Status::ERROR_MAP_OBJECT_ID_INVALID);
}

TEST_F(BeaconsManagerTest, CollectsOneBeaconOrAllAndAnswersARefusalToo)
{
    // Beacons 4 and 5 are both active and hold the same loot, so a reply with too much in it would
    // show.
    BeaconProto first = Beacon(4, NowMs() - 1000, NowMs() + HOUR_MS);
    first.Loot = SomeLoot();
    BeaconProto second = Beacon(5, NowMs() - 1000, NowMs() + HOUR_MS);
    second.Loot = SomeLoot();
    ServeBeacons({first, second});

    std::vector<CollectBeaconRewardsResult> results;
    const auto keep = Unowned([&](const CollectBeaconRewardsResult& result) { results.push_back(result); });
    // Id 99 was never served. The callback runs for a refusal too, with the status set and no
    // rewards.
    manager->CollectBeaconRewards(99, keep);
    ASSERT_TRUE(RunUntil([&] { return results.size() == 1; }));
    EXPECT_EQ(results[0].Status(), Status::ERROR_INVALID_BEACON_ID);
    EXPECT_TRUE(results[0].Rewards.empty());
    // The refusal is also logged as an error, exactly once.
    EXPECT_EQ(TakeErrors("Failed to collect beacon rewards: ERROR_INVALID_BEACON_ID"), 1);

    manager->CollectBeaconRewards(4, keep);
    // Each answer is awaited before the next request goes out, so the indexes into `results`
    // follow the order of the calls.
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results[1].Rewards.size(), 2u) << "only the one asked for";
    manager->CollectAllBeaconRewards(keep);
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
    // Beacon 4 was emptied by the call before, which leaves 5 as the one beacon in the reply.
    ASSERT_EQ(results[2].Reply.BeaconRewards.size(), 1u);
    EXPECT_EQ(results[2].Reply.BeaconRewards[0].Beacon->BeaconId, 5);

    // The beacons come back through the inventory, emptied.
    Refresh();
    for (const auto& [id, beacon] : Model().Beacons())
        EXPECT_FALSE(beacon.CanCollectRewards()) << id;
}

} // namespace Tavro

namespace Tavro {

TEST(BeaconSortTest, OrdersByEndAndKeepsTheOrderOfBeaconsThatEndTogether)
{
    // Beacons 1 and 3 both end at 3000, and 1 comes first in the input; they are the pair that
    // shows whether a sort is stable.
    const std::vector<BeaconInfo> beacons = {
        BeaconInfo({.BeaconId = 1, .BeaconEndMs = 3000}), BeaconInfo({.BeaconId = 2, .BeaconEndMs = 1000}),
        BeaconInfo({.BeaconId = 3, .BeaconEndMs = 3000}), BeaconInfo({.BeaconId = 4, .BeaconEndMs = 2000})};
    const auto ids = [](const std::vector<BeaconInfo>& sorted) {
        std::vector<int64_t> order;
        for (const BeaconInfo& beacon : sorted)
            order.push_back(beacon.BeaconID());
        return order;
    };
    // Descending is not ascending read backwards, which would give 3, 1, 4, 2: the tied pair stays
    // 1, 3 both ways. A mode outside the enum leaves the list as it came.
    const struct {
        BeaconSort mode;
        std::vector<int64_t> order;
    } cases[] = {{BeaconSort::ExpirationAsc, {2, 4, 1, 3}},
                 {BeaconSort::ExpirationDesc, {1, 3, 4, 2}},
                 {static_cast<BeaconSort>(7), {1, 2, 3, 4}}};
    for (const auto& row : cases)
        EXPECT_EQ(ids(BeaconSortDropdownView::ApplySort(beacons, row.mode)), row.order) << static_cast<int>(row.mode);
}

TEST(BeaconEnemyTest, ADepositShowsItsHardestValidEnemyAndOtherRegionsTheirFirstValidOne)
{
    constexpr int64_t NOW_MS = 1'900'000'000'000;
    // ChooseBeaconEnemy is passed no time, so now has to be fixed through ServerTime.
    ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(NOW_MS));
    // Each enemy became active a second ago and has an hour left, so being beaten is the one thing
    // that can make it invalid.
    const auto enemy = [](int64_t spawnPoint, int32_t difficulty, bool isBeaten) {
        Protos::Map::CharacterMapObjectProto character{
            .CharacterSpawnpointId = spawnPoint, .SpawnEndMs = NOW_MS + HOUR_MS, .SpawnActivateMs = NOW_MS - 1000};
        character.EncounterCompleted = isBeaten;
        character.CharacterDisplay.Mutable().CharacterDifficulty = difficulty;
        return character;
    };
    const auto region = [&](bool isDeposit) {
        Protos::Map::ClientMapObjectDetailsProto proto{.Id = "region/1/1"};
        proto.SetGameRegion(
            {.ClientGameRegion = Protos::Map::ClientGameRegionMapObjectProto{
                 .Characters = {enemy(1, 1, false), enemy(2, 3, true), enemy(3, 2, false), enemy(4, 2, false)},
                 .IsEligibleForRaids = isDeposit}});
        return RegionDetails(proto);
    };
    const BeaconInfo active(Beacon(9, NOW_MS - 1000, NOW_MS + HOUR_MS));
    const BeaconInfo expired(Beacon(9, NOW_MS - HOUR_MS, NOW_MS - 1));
    // In a deposit enemy 2 is the hardest at 3 but beaten; 3 and 4 tie at 2, and the earlier one
    // wins. Elsewhere enemy 1 is chosen as the first valid, though the easiest. A beacon that
    // ended a millisecond ago gets none.
    const struct {
        const BeaconInfo* beacon;
        bool isDeposit;
        int64_t spawnPoint; ///< 0 for none.
    } cases[] = {{&active, true, 3}, {&active, false, 1}, {&expired, true, 0}};
    for (const auto& row : cases) {
        const auto chosen = ChooseBeaconEnemy(*row.beacon, region(row.isDeposit));
        EXPECT_EQ(chosen ? chosen->SpawnpointID() : 0, row.spawnPoint) << row.isDeposit;
    }
    // The clock is shared beyond this test, so the fixed moment is taken off again.
    ServerTime::SetUTCNow({});
}

} // namespace Tavro
