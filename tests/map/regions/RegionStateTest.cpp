/*
 * Runs the region state manager against the sandbox server and checks three things together: how
 * many reveal and claim calls reach the server, which signals fire, and which state is held
 * afterwards. Each test installs the regions with beacons on or off, starts the map and waits for
 * the first regions to load; recorders and replaced server handlers go in before the start,
 * because that first load can already reveal and claim. With beacons off the home region advances
 * by itself, while with beacons on the test has to fire the signal of the avatar entering it.
 * Replies arrive only while the sandbox settles, so counts and states are read after Settle.
 */
#include "account/player/PlayerMapPatrolInfo.h"
#include "inventory/api/rewards/Reward.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/regions/state/MapRegionDidRevealSignal.h"
#include "map/regions/state/RegionStateSignals.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectRpc.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/map/Regions.h"
#include "tests/map/regions/RegionsTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Method;
using namespace Corvane::SharedProtos::Map;

class RegionStateTest : public RegionsTest {};

TEST_F(RegionStateTest, WithBeaconsOffAVisitedRegionIsRevealedAndClaimedInOneBatch)
{
    InstallRegions(false);
    auto& changes = Record<MapRegionStateDidChangeSignal>();
    auto& claims = Record<MapRegionDidClaimSignal>();
    auto& reveals = Record<MapRegionDidRevealSignal>();
    StartRegions();
    WaitForRegions();
    Settle();

    RegionState state = RegionState::None;
    ASSERT_TRUE(states->TryGetRegionState(HomeRegion(), state));
    EXPECT_EQ(state, RegionState::Claimed);
    EXPECT_EQ(GetServer().Count(Method::REVEAL_GAME_REGION), 1);
    EXPECT_EQ(GetServer().Count(Method::CLAIM_GAME_REGION), 1);
    ASSERT_EQ(reveals.size(), 1u);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].RegionID, HomeRegion());
    // Rewards is tested before it is dereferenced, because a refused claim fires the same signal
    // with none.
    EXPECT_TRUE(claims[0].Rewards && !claims[0].Rewards->empty());

    // The home region's first report was visited, which fires nothing; the reveal's and the claim's replies follow.
    std::vector<std::pair<RegionState, RegionState>> home;
    // Changes of all regions share one list in firing order, so filtering by ID keeps the home
    // region's order, and the comparison below checks sequence and number at once.
    for (const auto& change : changes) {
        if (change.RegionID == HomeRegion())
            home.emplace_back(change.PreviousState, change.CurrentState);
    }
    EXPECT_EQ(home, (std::vector<std::pair<RegionState, RegionState>>{{RegionState::Visited, RegionState::Revealed},
                                                                      {RegionState::Revealed, RegionState::Claimed}}));
    // Every other region came in covered, from nothing.
    EXPECT_GT(changes.size(), home.size());
    // The size check above keeps this loop from passing merely because no other region was
    // reported.
    for (const auto& change : changes) {
        if (change.RegionID != HomeRegion())
            EXPECT_EQ(change.CurrentState, RegionState::Covered) << change.RegionID;
    }
}

TEST_F(RegionStateTest, ARefusedClaimIsAnnouncedWithoutRewards)
{
    // Only the claim's handler is replaced, and before the start, so the very first claim is
    // refused while the reveal gets its usual reply.
    GetServer().On<Method::CLAIM_GAME_REGION>([](Sandbox::Call&, const ClaimGameRegionProto&) {
        return ClaimGameRegionOutProto{.Status = ClaimGameRegionOutProto::Types::Status::ERROR_INVENTORY_FULL};
    });
    InstallRegions(false);
    auto& claims = Record<MapRegionDidClaimSignal>();
    StartRegions();
    WaitForRegions();
    Settle();
    EXPECT_EQ(TakeErrors("Failed to claim region: inventory full"), 1);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].RegionID, HomeRegion());
    EXPECT_FALSE(claims[0].Rewards);
    RegionState state = RegionState::None;
    ASSERT_TRUE(states->TryGetRegionState(HomeRegion(), state));
    EXPECT_EQ(state, RegionState::Revealed) << "the reveal went through";
}

TEST_F(RegionStateTest, WithBeaconsOnEnteringACoveredRegionRevealsIt)
{
    InstallRegions(true);
    StartRegions();
    WaitForRegions();
    RegionState state = RegionState::None;
    ASSERT_TRUE(states->TryGetRegionState(HomeRegion(), state));
    ASSERT_EQ(state, RegionState::Covered);
    EXPECT_EQ(GetServer().Count(Method::REVEAL_GAME_REGION), 0);

    // Standing in the region sent no reveal; this signal, carrying the covered state, is what
    // triggers it.
    Bus().Fire(PlayerAvatarDidEnterRegionSignal{HomeRegion(), state});
    Settle();
    EXPECT_EQ(GetServer().Count(Method::REVEAL_GAME_REGION), 1);
    EXPECT_EQ(GetServer().Count(Method::CLAIM_GAME_REGION), 0);
    ASSERT_TRUE(states->TryGetRegionState(HomeRegion(), state));
    EXPECT_EQ(state, RegionState::Revealed);

    // Revealed now: entering again, off patrol, sends nothing; nor does a region the map never reported.
    Bus().Fire(PlayerAvatarDidEnterRegionSignal{HomeRegion(), state});
    Bus().Fire(PlayerAvatarDidEnterRegionSignal{"region/unknown", RegionState::None});
    Settle();
    EXPECT_EQ(GetServer().Count(Method::REVEAL_GAME_REGION), 1);
}

TEST_F(RegionStateTest, OnlyARevealThatCarriesThePatrolUpdatesIt)
{
    using testing::_;
    InstallRegions(true);
    StartRegions();
    WaitForRegions();
    // The start (2000) lies after the end (1000), which is how this test describes a patrol under
    // way.
    const Protos::Player::PlayerMapPatrolProto patrolling{.PatrolStartMs = 2000, .PatrolEndMs = 1000};
    auto patrol = std::make_shared<PlayerMapPatrolInfo>();
    patrol->Set(&patrolling);
    ON_CALL(players, PatrolInfo()).WillByDefault(testing::Return(patrol));
    const auto account = [this] { return GetServer().GetAccount(GetServer().AccountIds().at(0)); };
    // The client's patrol comes from the mock and the server's from the account, so both must be
    // given the same one.
    account()->Get<Protos::Player::ClientPlayerProto>().PlayerMapPatrol = patrolling;

    // On patrol with no beacon to place: the covered region is revealed, and the reply holds no patrol.
    EXPECT_CALL(players, SetPatrolInfo(_)).Times(0);
    Bus().Fire(PlayerAvatarDidEnterRegionSignal{HomeRegion(), RegionState::Covered});
    Settle();
    ASSERT_EQ(GetServer().Count(Method::REVEAL_GAME_REGION), 1);
    // Checks and drops the Times(0) before the next expectation is set. The ON_CALL default
    // survives this, so the player stays on patrol.
    testing::Mock::VerifyAndClearExpectations(&players);

    // With a beacon held, the reveal places it and the reply brings the patrol that counted it.
    Sandbox::PlayerInventory(GetServer(), *account()).SetItems(Sandbox::Regions::PATROL_BEACON_ITEM, 1);
    Protos::Player::PlayerMapPatrolProto updated;
    EXPECT_CALL(players, SetPatrolInfo(_)).WillOnce(testing::SaveArg<0>(&updated));
    // The same revealed state sent nothing off patrol in the test before; here, with a beacon in
    // the inventory, it leads to a second reveal.
    Bus().Fire(PlayerAvatarDidEnterRegionSignal{HomeRegion(), RegionState::Revealed});
    Settle();
    EXPECT_EQ(GetServer().Count(Method::REVEAL_GAME_REGION), 2);
    // An unchanged start shows it is the same patrol, now with one beacon counted.
    EXPECT_EQ(updated.PatrolStartMs, patrolling.PatrolStartMs);
    EXPECT_EQ(updated.PatrolSummaryStats.OrDefault().NumPatrolModeTypeBeaconsUsed, 1);
}

TEST_F(RegionStateTest, ARemovedRegionIsForgotten)
{
    InstallRegions(true);
    StartRegions();
    WaitForRegions();
    RegionState state = RegionState::None;
    ASSERT_TRUE(states->TryGetRegionState(HomeRegion(), state));
    auto proto = std::make_shared<const ClientMapObjectProto>(ClientMapObjectProto{.Id = HomeRegion()});
    states->OnSignalFired(MapRegionWillUpdateSignal{MapRegionUpdateType::Removed, proto});
    // The earlier lookup left the region's state in the variable, so None afterwards shows that a
    // failed lookup resets its output.
    EXPECT_FALSE(states->TryGetRegionState(HomeRegion(), state));
    EXPECT_EQ(state, RegionState::None);
    EXPECT_FALSE(states->TryGetRegionState("", state));
}

} // namespace
} // namespace Tavro
