/*
 * Drives the region service and its managers against a sandbox server that answers their calls. A
 * test may replace the answer to one method with On, then makes the call, lets it finish with
 * Settle, and reads the result, the recorded signals and the logged errors. Callbacks write into
 * locals of the test, so those locals have to live until the call has settled. Results read before
 * Settle are deliberate: they show that an answer came within the call itself.
 */
#include "core/api/rpc/ServerTime.h"
#include "engine/runtime/RetryWait.h"
#include "inventory/api/rewards/Reward.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/regions/beacons/VXBeaconsService.h"
#include "map/regions/details/MapRegionDetailsManager.h"
#include "map/regions/info/MapRegionFortificationManager.h"
#include "map/regions/info/MapRegionRewardsManager.h"
#include "map/regions/state/RegionStateSignals.h"
#include "missions/api/narrative/ContactThread.h"
#include "protocol/core/Rpc.h"
#include "protocol/deployable/DeployableRpc.h"
#include "protocol/localstory/LocalStoryRpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectDetails.h"
#include "protocol/map/MapObjectRpc.h"
#include "protocol/relic/RelicRpc.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/map/Spawns.h"
#include "signals/MapSignals.h"
#include "tests/map/regions/RegionsTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Method;
using namespace Corvane::SharedProtos::Map;
using ClaimStatus = ClaimGameRegionOutProto::Types::Status;
using Corvane::SharedProtos::Common::Character;

/// The regions around home, with beacons on: every one covered until it is revealed.
class RegionServiceTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(true);
        // Recording begins before the regions start, so signals fired during the start are in the
        // lists as well. A test that counts from a later point clears its list first.
        fortifications = &Record<FortificationDidChangeSignal>();
        details = &Record<MapRegionDetailsDidUpdateSignal>();
        StartRegions();
        WaitForRegions();
    }

    /// Reveals and claims the home region, as the server answers.
    void ClaimHome()
    {
        service->RevealAndClaimRegion(HomeRegion(), {}, {});
        // Lets the replies arrive, so that a test finds the claim applied as soon as this returns.
        Settle();
    }

    // Both lists come from Record, and these pointers merely refer to them. They are null until
    // SetUp has run.
    std::vector<FortificationDidChangeSignal>* fortifications = nullptr;
    std::vector<MapRegionDetailsDidUpdateSignal>* details = nullptr;
};

TEST_F(RegionServiceTest, ClaimRepliesMapOntoTheClientsStatuses)
{
    // One handler serves all the cases and reads the current answer through this variable. Being
    // atomic, it may be read on another thread than the one that changes it between cases.
    std::atomic<ClaimStatus> answer = ClaimStatus::SUCCESS;
    // The reveal succeeds each time, so that the outcome of each case depends on the claim alone.
    GetServer().On<Method::REVEAL_GAME_REGION>([](Sandbox::Call&, const RevealGameRegionProto&) {
        return RevealGameRegionOutProto{.Status = RevealGameRegionOutProto::Types::Status::SUCCESS};
    });
    GetServer().On<Method::CLAIM_GAME_REGION>(
        [&answer](Sandbox::Call&, const ClaimGameRegionProto&) { return ClaimGameRegionOutProto{.Status = answer}; });
    // A null text means that no error is expected. A blocking enemy has no claim status on the
    // client, so it becomes None and leaves an "Unhandled" line in the log; the fortify test below
    // shows the same server status with a client value of its own.
    const struct {
        ClaimStatus reply;
        ClaimRegionStatus client;
        const char* logged;
    } cases[] = {
        {ClaimStatus::SUCCESS, ClaimRegionStatus::Success, nullptr},
        {ClaimStatus::ERROR_CANNOT_AFFORD_COST, ClaimRegionStatus::Error_CannotAffordCost, "cannot be afforded"},
        {ClaimStatus::ERROR_MAP_OBJECT_ALREADY_CLAIMED, ClaimRegionStatus::Error_RegionAlreadyClaimed,
         "already claimed"},
        {ClaimStatus::ERROR_ENEMY_BLOCKING_INTERACTION, ClaimRegionStatus::None,
         "Unhandled response status ERROR_ENEMY_BLOCKING_INTERACTION"},
    };
    for (const auto& c : cases) {
        answer = c.reply;
        std::optional<ClaimRegionResult> claimed;
        service->RevealAndClaimRegion(HomeRegion(), {}, Unowned([&](const ClaimRegionResult& r) { claimed = r; }));
        Settle();
        // Even a refusal must reach the callback, and the lines below read the optional.
        ASSERT_TRUE(claimed) << c.logged;
        EXPECT_EQ(claimed->Status, c.client);
        EXPECT_EQ(claimed->Rewards.has_value(), c.client == ClaimRegionStatus::Success);
        if (c.logged)
            EXPECT_EQ(TakeErrors(c.logged), 1);
    }
    // Four cases make four claims: the success that comes first does not keep the later ones from
    // being sent.
    EXPECT_EQ(GetServer().Count(Method::CLAIM_GAME_REGION), std::ssize(cases));
}

TEST_F(RegionServiceTest, FortifyAndCartridgeRepliesMapOntoTheClientsStatuses)
{
    using FortifyStatus = FortifyGameRegionOutProto::Types::Status;
    using Fortification = FortifyMapRegionResult::FortificationStatus;
    std::atomic<FortifyStatus> fortifyAnswer = FortifyStatus::SUCCESS;
    GetServer().On<Method::FORTIFY_GAME_REGION>([&fortifyAnswer](Sandbox::Call&, const FortifyGameRegionProto&) {
        FortifyGameRegionOutProto reply{.Status = fortifyAnswer};
        reply.Rewards.Mutable(); // offered with every reply; only a success passes them on
        return reply;
    });
    // Two of the server's errors have no counterpart on the client and become Unset, so a caller
    // can't tell them apart by the status.
    const struct {
        FortifyStatus reply;
        Fortification client;
    } fortifyCases[] = {
        {FortifyStatus::SUCCESS, Fortification::Success},
        {FortifyStatus::ERROR_CANNOT_AFFORD_COST, Fortification::Error_CannotAffordCost},
        {FortifyStatus::ERROR_ENEMY_BLOCKING_INTERACTION, Fortification::Error_EnemyBlockingInteraction},
        {FortifyStatus::ERROR_MAP_OBJECT_INVALID_VERTEX, Fortification::Unset},
        {FortifyStatus::ERROR_RPC_DISABLED, Fortification::Unset},
    };
    for (const auto& c : fortifyCases) {
        fortifyAnswer = c.reply;
        std::optional<FortifyMapRegionResult> fortified;
        service->ChangeRegionFortification(HomeRegion(),
                                           Unowned([&](const FortifyMapRegionResult& r) { fortified.emplace(r); }));
        Settle();
        // Stops here if the callback did not run, since the checks below dereference the result.
        ASSERT_TRUE(fortified) << Engine::EnumName(c.reply);
        EXPECT_EQ(fortified->Status, c.client) << Engine::EnumName(c.reply);
        // The handler puts rewards into refusals too, so this shows that the client drops them by
        // status and not because they were absent.
        EXPECT_EQ(fortified->Rewards.has_value(), c.client == Fortification::Success) << Engine::EnumName(c.reply);
        EXPECT_FALSE(fortified->RegionDetails) << "the reply carried no region";
    }

    using DeployStatus = Corvane::SharedProtos::Deployable::SetDeployableObjectOutProto::Types::Status;
    std::atomic<DeployStatus> deployAnswer = DeployStatus::SUCCESS;
    GetServer().On<Method::SET_DEPLOYABLE_OBJECT>(
        [&deployAnswer](Sandbox::Call&, const Corvane::SharedProtos::Deployable::SetDeployableObjectProto&) {
            return Corvane::SharedProtos::Deployable::SetDeployableObjectOutProto{.Status = deployAnswer};
        });
    // A refused item has a client status of its own, but a refused blueprint falls to None, the
    // same value that an unset reply gives.
    const struct {
        DeployStatus reply;
        SetCartridgeResultStatus client;
    } cartridgeCases[] = {
        {DeployStatus::SUCCESS, SetCartridgeResultStatus::Success},
        {DeployStatus::ERROR_EXISTING_DEPLOYED_OBJECT, SetCartridgeResultStatus::ExistingDeployedObject},
        {DeployStatus::ERROR_BLUEPRINT_NOT_DEPLOYABLE, SetCartridgeResultStatus::None},
        {DeployStatus::ERROR_ITEM_NOT_DEPLOYABLE, SetCartridgeResultStatus::ItemNotDeployable},
        {DeployStatus::ERROR_GAME_REGION_NOT_CLAIMED, SetCartridgeResultStatus::RegionNotClaimed},
        {DeployStatus::UNSET, SetCartridgeResultStatus::None},
    };
    for (const auto& c : cartridgeCases) {
        deployAnswer = c.reply;
        std::optional<SetCartridgeResult> installed;
        service->SetCartridge(HomeRegion(), Corvane::SharedProtos::Item::ItemType::ITEM_GEODE_DETECTOR_1,
                              Unowned([&](const SetCartridgeResult& r) { installed = r; }));
        Settle();
        ASSERT_TRUE(installed) << Engine::EnumName(c.reply);
        EXPECT_EQ(installed->Status, c.client) << Engine::EnumName(c.reply);
        // This holds for the success as well, so a caller has to check Cartridge even when Status
        // says Success.
        EXPECT_FALSE(installed->Cartridge) << "the reply carried no cartridge";
    }
}

TEST_F(RegionServiceTest, AnOpenedGeodeCountsItsAttempt)
{
    using Corvane::SharedProtos::Relic::UseRelicOutProto;
    GetServer().On<Method::USE_RELIC>([](Sandbox::Call&, const Corvane::SharedProtos::Relic::UseRelicProto&) {
        return UseRelicOutProto{.Status = UseRelicOutProto::Types::Status::ERROR_INVALID_RELIC};
    });
    std::optional<OpenGeodeResult> opened;
    // The empty geode is enough because the handler doesn't look at the request. The last argument
    // is the number of attempts already made: 2 goes in and 3 comes back, so a refused attempt
    // counts too.
    service->OpenGeode(MapGeodeData{}, {}, Unowned([&](const OpenGeodeResult& r) { opened = r; }), 2);
    Settle();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->OpenAttemptCount, 3);
    EXPECT_FALSE(opened->DidSucceed());
    EXPECT_FALSE(opened->Rewards) << "the reply carried none";
    EXPECT_EQ(TakeErrors("Failed opening geode: ERROR_INVALID_RELIC"), 1);
}

TEST_F(RegionServiceTest, ARegionThatIsNotActiveIsAnsweredAtOnceAndNothingIsSent)
{
    // The region "region/far" is not among the active ones, so the service has to refuse it from
    // its own store.
    std::optional<GetRegionDetailsResult> got;
    service->GetRegionDetails("region/far", Unowned([&](const GetRegionDetailsResult& r) { got.emplace(r); }));
    // There has been no Settle yet, so the callback must have run inside the call. Code that asks
    // for details has to be ready for that.
    ASSERT_TRUE(got) << "within the call";
    EXPECT_EQ(got->Status, GetMapObjectDetailsOutProto::Types::Status::ERROR_MAP_OBJECT_ID_INVALID);
    EXPECT_FALSE(got->Details);
    std::optional<ClaimRegionStatus> claimed;
    service->RevealAndClaimRegion("region/far", {}, Unowned([&](const ClaimRegionResult& r) { claimed = r.Status; }));
    EXPECT_EQ(claimed, ClaimRegionStatus::Error_RegionNotActive);
    // A local story behaves differently: for an inactive region its callback is not called at all,
    // neither at once nor after settling. A caller must not wait on it to finish its own work.
    bool storyAnswered = false;
    service->StartLocalStory("region/far", Unowned([&](const ContactThreadDetails*) { storyAnswered = true; }));
    Settle();
    EXPECT_FALSE(storyAnswered);
    // One error for each of the three asks, including the story whose callback stayed silent.
    EXPECT_EQ(TakeErrors("not active"), 3);
    EXPECT_EQ(GetServer().Count(Method::GET_MAP_OBJECT_DETAILS) + GetServer().Count(Method::CLAIM_GAME_REGION), 0);
}

TEST_F(RegionServiceTest, ARefusedLocalStoryHandsOverNoThread)
{
    // Three outcomes are kept apart: empty if the callback did not run, false if it got a null
    // thread, true if it got one.
    std::optional<bool> hadThread;
    service->StartLocalStory(HomeRegion(), Unowned([&](const ContactThreadDetails* thread) { hadThread = thread; }));
    Settle();
    // Once a request has been sent, a refusal does call back, with null. This is unlike the
    // inactive region above, where no callback comes.
    EXPECT_EQ(hadThread, false);
    EXPECT_EQ(TakeErrors("ERROR_LOCAL_STORY_DOES_NOT_EXIST"), 1);
}

TEST_F(RegionServiceTest, ALocalStoryHandsOverAThreadWheneverTheReplyBringsOne)
{
    using Corvane::SharedProtos::LocalStory::StartLocalStoryOutProto;
    using Status = StartLocalStoryOutProto::Types::Status;
    // The thread follows the reply's details and not its status: a success may bring none, and a
    // refusal because the story has already started still hands over thread 9, while its error is
    // logged.
    const struct {
        const char* name;
        StartLocalStoryOutProto reply;
        std::optional<int64_t> thread;
        const char* logged;
    } cases[] = {
        {"without details", {.Status = Status::SUCCESS}, std::nullopt, nullptr},
        {"with details", {.Status = Status::SUCCESS, .ContactThreadDetails = {{.ThreadId = 7}}}, 7, nullptr},
        {"already started, with the story's thread",
         {.Status = Status::ERROR_LOCAL_STORY_ALREADY_STARTED, .ContactThreadDetails = {{.ThreadId = 9}}},
         9,
         "ERROR_LOCAL_STORY_ALREADY_STARTED"},
    };
    for (const auto& each : cases) {
        // Set again on each pass, so that the handler answers with the case now being tried.
        GetServer().On<Method::START_LOCAL_STORY>(
            [&](Sandbox::Call&, const Corvane::SharedProtos::LocalStory::StartLocalStoryProto&) { return each.reply; });
        // The outer optional says whether the callback ran, the inner one whether it was given a
        // thread. A single optional would mix up "no answer" and "no thread".
        std::optional<std::optional<int64_t>> handed;
        service->StartLocalStory(HomeRegion(), Unowned([&](const ContactThreadDetails* thread) {
                                     // The ID is copied during the callback, so nothing here
                                     // relies on the thread pointer afterwards.
                                     handed.emplace(thread ? std::optional(thread->ThreadID) : std::nullopt);
                                 }));
        Settle();
        ASSERT_TRUE(handed) << each.name;
        EXPECT_EQ(*handed, each.thread) << each.name;
        if (each.logged)
            EXPECT_EQ(TakeErrors(each.logged), 1) << each.name;
    }
}

/// Writes down, in order, the cache's announcements and the store's region updates of one region.
struct AnnouncementEar final : ISignalListener<MapRegionDetailsDidUpdateSignal>,
                               ISignalListener<MapRegionDidUpdateSignal> {
    // Keeps a reference to the caller's list, which therefore has to outlive this listener.
    explicit AnnouncementEar(std::vector<std::string>& heard)
        : heard(heard)
    {
    }
    // Both signals write into the same list. Two separate recordings would show how many came but
    // not which came first.
    void OnSignalFired(const MapRegionDetailsDidUpdateSignal&) override { heard.emplace_back("details"); }
    void OnSignalFired(const MapRegionDidUpdateSignal&) override { heard.emplace_back("store"); }

    std::vector<std::string>& heard;
};

TEST_F(RegionServiceTest, ADetailsReplyIsCachedBeforeTheStoreAnnouncesTheRegionAndBeforeItsCaller)
{
    // Declared before the ear that refers to it, so it is destroyed later. The caller's callback
    // appends here too, which puts all three events in one sequence.
    std::vector<std::string> heard;
    const auto ear = GetContainer().Make<AnnouncementEar>(heard);
    service->GetRegionDetails(HomeRegion(), Unowned([&](const GetRegionDetailsResult& r) {
                                  // A success without details counts as "refused", so the order
                                  // below also proves that the details arrived.
                                  heard.push_back(r.DidSucceed() && r.Details ? "caller" : "refused");
                              }));
    Settle();
    // The order is a promise to listeners: whoever hears the store's update can already read the
    // new details from the cache. The exact comparison also rules out a second announcement of
    // either kind.
    EXPECT_EQ(heard, (std::vector<std::string>{"details", "store", "caller"}));
}

TEST_F(RegionServiceTest, DetailsAreAskedOnceForAllWaitersAndThenServedFromTheCache)
{
    // Asks the manager directly instead of going through the service, so that its waiting list and
    // its cache are what is being tested.
    const auto cache = Resolve<MapRegionDetailsManager>();
    std::vector<std::string> answers;
    cache->GetRegionDetails(
        HomeRegion(), Unowned([&](const GetRegionDetailsResult& r) { answers.push_back("first " + r.Details->Name); }));
    // Asked before the first reply can arrive, so this caller joins the waiting list and no second
    // request goes out.
    cache->GetRegionDetails(HomeRegion(), Unowned([&](const GetRegionDetailsResult& r) {
                                answers.push_back("second " + r.Details->Name);
                            }));
    Settle();
    ASSERT_EQ(answers.size(), 2u);
    // Waiters are answered in the order in which they asked.
    EXPECT_TRUE(answers[0].starts_with("first ") && answers[1].starts_with("second "));
    EXPECT_EQ(GetServer().Count(Method::GET_MAP_OBJECT_DETAILS), 1);
    EXPECT_EQ(details->size(), 2u) << "once from the reply's region, once from the result";

    // Stays just inside the thirty seconds that an entry is kept. The next ask is checked without
    // a Settle because the cache answers it directly.
    RunSeconds(29);
    bool cached = false;
    cache->GetRegionDetails(HomeRegion(), Unowned([&](const GetRegionDetailsResult& r) { cached = r.DidSucceed(); }));
    EXPECT_TRUE(cached) << "answered within the call";
    // Now 31 seconds have passed since the reply. The read at 29 did not extend the entry's life;
    // had it done so, the entry would last until 59.
    RunSeconds(2);
    // An empty callback is allowed, and the request is still sent.
    cache->GetRegionDetails(HomeRegion(), {});
    Settle();
    EXPECT_EQ(GetServer().Count(Method::GET_MAP_OBJECT_DETAILS), 2) << "evicted after thirty seconds";
}

TEST_F(RegionServiceTest, AWaitingListWhoseReplyWasLostLetsLaterAsksThrough)
{
    const auto cache = Resolve<MapRegionDetailsManager>();
    // The server's reply is thrown away, so the first waiter is left on the list with nothing to
    // release it but the time-out.
    GetServer().Inject(Method::GET_MAP_OBJECT_DETAILS, Sandbox::Fault::Drop());
    int first = 0;
    cache->GetRegionDetails(HomeRegion(), Unowned([&](const GetRegionDetailsResult&) { ++first; }));
    // Past the time-out, and past the wait that a failure starts from it.
    RunSeconds(static_cast<double>(Rpc().TimeoutMs()) / 1000 + RetryWait::FIRST_WAIT_SECONDS + 1);
    // Takes the error lines that the lost call left behind; their number is not checked.
    TakeLog(LogLevel::Error, "[plugin");
    // Without this the next request could lose its reply as well.
    GetServer().ClearFaults();
    bool later = false;
    // If the stale waiting list still counted as a request under way, this caller would join it
    // and wait in vain.
    cache->GetRegionDetails(HomeRegion(), Unowned([&](const GetRegionDetailsResult& r) { later = r.DidSucceed(); }));
    Settle();
    EXPECT_TRUE(later);
    EXPECT_EQ(first, 0) << "a lost reply is never answered";
}

TEST_F(RegionServiceTest, ARefusedUpgradeRestoresTheLevelAndTimeUnlessTheServerReported)
{
    // The upgrades below act on a claimed home region.
    ClaimHome();
    const auto manager = Resolve<MapRegionFortificationManager>();
    std::optional<FortifyMapRegionResult::FortificationStatus> status;
    // Shared by both upgrades, so status holds the outcome of the latest one.
    const auto onResult = Unowned([&](const FortifyMapRegionResult& r) { status = r.Status; });
    manager->UpgradeFortification(HomeRegion(), onResult);
    Settle();
    EXPECT_EQ(status, FortifyMapRegionResult::FortificationStatus::Success);
    ASSERT_FALSE(fortifications->empty());
    EXPECT_EQ(fortifications->back().FortificationLevel, 1);
    const FortificationDetails* before = nullptr;
    ASSERT_TRUE(manager->TryGetFortificationDetails(HomeRegion(), before));
    // Copied out of the record, because the next upgrade changes the record's time before the
    // refusal puts it back.
    const DateTime fortifiedAt = before->LastFortificationTime();
    // Leaves the list with just the signals of the refused upgrade.
    fortifications->clear();

    // Refused with no region in the reply: the level and its time go back.
    GetServer().On<Method::FORTIFY_GAME_REGION>([](Sandbox::Call&, const FortifyGameRegionProto&) {
        return FortifyGameRegionOutProto{.Status = FortifyGameRegionOutProto::Types::Status::ERROR_CANNOT_AFFORD_COST};
    });
    // Moves the clock on, so that the refused try is stamped with a different time. Without the
    // gap a time that was not restored could equal the old one and go unnoticed.
    RunSeconds(1);
    manager->UpgradeFortification(HomeRegion(), onResult);
    Settle();
    EXPECT_EQ(status, FortifyMapRegionResult::FortificationStatus::Error_CannotAffordCost);
    // The manager raises the level before the server answers and lowers it after the refusal.
    // Listeners thus hear 2 and then 1, and have to accept a level that falls again.
    ASSERT_EQ(fortifications->size(), 2u);
    EXPECT_EQ(fortifications->at(0).FortificationLevel, 2);
    EXPECT_EQ(fortifications->at(1).FortificationLevel, 1);
    const FortificationDetails* after = nullptr;
    ASSERT_TRUE(manager->TryGetFortificationDetails(HomeRegion(), after));
    EXPECT_EQ(after->LastFortificationTime(), fortifiedAt) << "the decay clock runs on from the last fortification";

    std::optional<FortifyMapRegionResult::FortificationStatus> unknown;
    // A region without a record is answered within the call, with Unset and not with one of the
    // error values.
    manager->UpgradeFortification("region/far", Unowned([&](const FortifyMapRegionResult& r) { unknown = r.Status; }));
    EXPECT_EQ(unknown, FortifyMapRegionResult::FortificationStatus::Unset);
}

TEST_F(RegionServiceTest, OnlyAnAddedRegionIsRecordedAndAnUnchangedLevelMovesOnlyItsTime)
{
    const auto manager = Resolve<MapRegionFortificationManager>();
    // Hands the manager a store signal directly, so each step has a known type, level and time
    // without a server reply in between.
    const auto report = [&](MapRegionUpdateType type, std::string id, int32_t level, int64_t fortifiedMs) {
        ClientMapObjectProto region{.Id = std::move(id)};
        region.SetGameRegion({.FortificationLevel = level, .LastFortificationMs = fortifiedMs});
        // Each signal gets its own constant copy of the region, so a later report can't alter one
        // sent before.
        manager->OnSignalFired(MapRegionWillUpdateSignal{type, std::make_shared<const ClientMapObjectProto>(region)});
    };
    // The manager has no record of this region yet, and an update alone must not create one. Both
    // the lookup and the damage question have to cope with that.
    report(MapRegionUpdateType::Updated, "region/far", 2, 1000);
    EXPECT_EQ(manager->GetFortificationDetails("region/far"), nullptr) << "an update makes no record";
    EXPECT_FALSE(manager->IsFortificationDamaged("region/far"));

    report(MapRegionUpdateType::Added, "region/far", 2, 1000);
    // Drops whatever the adding announced, so the next check sees the update alone.
    fortifications->clear();
    // The level stays at 2 while the time moves from 1000 to 5000 ms. Nothing is announced, yet
    // the new time has to be stored, because decay is counted from it.
    report(MapRegionUpdateType::Updated, "region/far", 2, 5000);
    EXPECT_TRUE(fortifications->empty()) << "the same level";
    const FortificationDetails* details = nullptr;
    ASSERT_TRUE(manager->TryGetFortificationDetails("region/far", details));
    EXPECT_EQ(details->LastFortificationTime(), DateTime::FromUnixMilliseconds(5000));
    // From 2 to 3 the level does change, and that is announced exactly once.
    report(MapRegionUpdateType::Updated, "region/far", 3, 6000);
    ASSERT_EQ(fortifications->size(), 1u);
    EXPECT_EQ(fortifications->front().FortificationLevel, 3);
    // Removal deletes the record, so lookups fail again as they did before the region was added.
    report(MapRegionUpdateType::Removed, "region/far", 3, 6000);
    EXPECT_FALSE(manager->TryGetFortificationDetails("region/far", details));
}

TEST_F(RegionServiceTest, AClaimsReplyKeepsTheRegionsRaidAndEnemies)
{
    // Gives 0 when the region is not active or has no raid, since each missing part of the proto
    // reads as its default.
    const auto raidOf = [this] {
        const auto home = store->TryGetActiveObject(HomeRegion());
        return home ? home->GameRegion().OrDefault().Raid.OrDefault().RaidInfo.OrDefault().RaidId : 0;
    };
    const auto enemiesOf = [this] {
        const auto home = store->TryGetActiveObject(HomeRegion());
        return home ? home->GameRegion().OrDefault().Characters.size() : 0;
    };
    const int64_t raid = raidOf();
    // Without this a region with no raid would pass the comparison after the claim as 0 equal to
    // 0.
    ASSERT_NE(raid, 0) << "the raid stands at home";
    // The enemy is placed at the centre of the home region's own cell, so that it belongs to this
    // region and not to a neighbour.
    const auto [latitude, longitude] = Sandbox::MapObjects::CentreOf(*Sandbox::MapObjects::CellOf(HomeRegion()));
    Sandbox::Spawns::PlaceAnEnemyInItsCell(GetServer(), latitude, longitude, Character::CHARACTER_NOCTURI_SOLDIER, 5);
    // The client learns of the enemy from a later map query, not from the placing itself, so the
    // test waits until the store shows it.
    ASSERT_TRUE(RunUntil([&] { return enemiesOf() == 1; }, 120)) << "the next map query lists it";
    ClaimHome();
    RegionState state = RegionState::None;
    ASSERT_TRUE(states->TryGetRegionState(HomeRegion(), state));
    EXPECT_EQ(state, RegionState::Claimed);
    // The claim's reply updates the stored region, and the raid seen before must still be there
    // afterwards with the same ID.
    EXPECT_EQ(raidOf(), raid);
    EXPECT_EQ(enemiesOf(), 1u) << "the claim's reply lists the enemy that stands in it";
}

TEST_F(RegionServiceTest, ARefusedCollectionTakesBackItsTimeAndDoesNotLookCollected)
{
    // Availability depends on the server time, so it has to be set before the region is claimed
    // and its rewards are asked about.
    ServerTime::SetUTCNow(GetServer().Now()); // as the time service keeps it
    ClaimHome();
    const auto rewards = Resolve<MapRegionRewardsManager>();
    auto& collected = Record<DidCollectRegionRewardsSignal>();
    // Lets two frames pass before availability is read, here and again after the clock has jumped.
    RunFrames(2);
    ASSERT_TRUE(rewards->AreRegionRewardsAvailable(HomeRegion())) << "never collected";

    std::vector<std::string> order;
    rewards->CollectRegionRewards(HomeRegion(), Unowned([&](const CollectRegionRewardResult& r) {
                                      order.push_back(r.DidSucceed() ? "collected" : "refused");
                                      // Checked inside the callback, because after settling both
                                      // have happened and their order could no longer be seen.
                                      EXPECT_TRUE(collected.empty()) << "the signal follows the callback";
                                  }));
    Settle();
    EXPECT_EQ(order, std::vector<std::string>{"collected"});
    EXPECT_EQ(collected.size(), 1u);
    EXPECT_FALSE(rewards->AreRegionRewardsAvailable(HomeRegion())) << "on cooldown";

    // Refused before the server looks at the region: the time stamped for the try is taken back.
    ServerTime::SetUTCNow(ServerTime::UTCNow().AddMinutes(10));
    // The clock now stands ten minutes later, which is enough for the cooldown of the first
    // collection to be over.
    RunFrames(2);
    ASSERT_TRUE(rewards->AreRegionRewardsAvailable(HomeRegion()));
    GetServer().On<Method::COLLECT_POI_REWARD>([](Sandbox::Call&, const CollectPoiRewardsProto&) {
        return CollectPoiRewardsOutProto{.Status = CollectPoiRewardsOutProto::Types::Status::ERROR_INVENTORY_FULL};
    });
    rewards->CollectRegionRewards(HomeRegion(),
                                  Unowned([&](const CollectRegionRewardResult&) { order.push_back("refused"); }));
    Settle();
    EXPECT_EQ(order.back(), "refused");
    // The try stamps its collection time before the answer comes. If that stamp stayed after the
    // refusal, the region would look as if it were on cooldown although nothing was collected.
    EXPECT_TRUE(rewards->AreRegionRewardsAvailable(HomeRegion()));
    // Still the one signal from the first collection, so a refusal tells listeners nothing.
    EXPECT_EQ(collected.size(), 1u);
    // Puts the time back to its default, since it was set through a static call and would
    // otherwise outlast this test.
    ServerTime::SetUTCNow({});
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

// Gives the beacon tests a suite name of their own over the same set-up, which already installs
// the regions with beacons on.
class BeaconsServiceTest : public RegionServiceTest {};

TEST_F(BeaconsServiceTest, ABeaconTakesItsItemAndStandsInItsRegion)
{
    // The service comes from the container, which supplies what it depends on.
    const auto beacons = GetContainer().Create<VXBeaconsService>();
    std::vector<std::string> heard;
    const auto record = [&](std::string what) {
        // The label is captured by value because the callback runs after this helper has returned;
        // the list is captured by reference and lives as long as the test.
        return Unowned([&heard, what](const PutBeaconInRegionResult& r) {
            heard.push_back(what + " " + std::string(Engine::EnumName(r.Status())));
        });
    };
    beacons->PutBeaconInRegion(HomeRegion(), HOME, Corvane::SharedProtos::Item::ItemType::ITEM_BEACON_1,
                               record("first"));
    Settle();
    // The player holds no beacon item, so the server refuses, and the log names both the region
    // and the status.
    EXPECT_EQ(TakeErrors("Failed to put beacon in region " + HomeRegion() + ": ERROR_INSUFFICIENT_BEACON_ITEMS"), 1);

    std::optional<size_t> kept;
    // A failure is written down as 99, which keeps it apart from a success with no beacons. The
    // expected 0 therefore means that the call succeeded and the list was empty.
    beacons->UpdateBeaconRewards(Unowned(
        [&](const UpdateBeaconRewardsResult& r) { kept = r.DidSucceed() ? r.Reply.UpdatedBeacons.size() : 99; }));
    std::optional<bool> collected;
    // No beacon was placed, so the ID 7 matches none and the server refuses it. One Settle then
    // serves this request and the update before it.
    beacons->CollectBeaconRewards(7, Unowned([&](const CollectBeaconRewardsResult& r) { collected = r.DidSucceed(); }));
    Settle();
    EXPECT_EQ(heard, std::vector<std::string>{"first ERROR_INSUFFICIENT_BEACON_ITEMS"});
    EXPECT_EQ(kept, 0u);
    EXPECT_EQ(collected, false);
    EXPECT_EQ(TakeErrors("Failed to collect beacon rewards: ERROR_INVALID_BEACON_ID"), 1);
}

} // namespace
} // namespace Tavro
