/*
 * Checks that a request for combat rewards takes a region-details request along with it, both with
 * the map's regions running and with no map at all. Each test sends the rewards through the combat
 * service, runs until the callback has filled a reply, and then looks at what the server received.
 * The first covers a request with no centre; the second gives one and also checks that both
 * requests share a batch, in order.
 */
#include "combat/api/CombatSignals.h"
#include "combat/api/service/ICombatService.h"
#include "combat/service/VXCombatService.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObjectRpc.h"
#include "signals/RPCSignals.h"
#include "tests/map/regions/RegionsTest.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Method;

/// The combat service beside the map's regions, which build the region-details request that rides with the rewards.
class CombatRewardsBatchTest : public RegionsTest {
protected:
    // The regions and the combat service are bound and the signals declared before anything
    // starts. Waiting for the regions keeps their own loading traffic out of the test's count.
    void SetUp() override
    {
        InstallRegions(false);
        GetContainer().Bind<VXCombatService>().WithInterfaces();
        Declare<CombatDidReceiveRewardsSignal, CombatDidNotReceiveRewardsSignal>();
        StartRegions();
        WaitForRegions();
    }
};

TEST_F(CombatRewardsBatchTest, RewardsWithoutACentreStillAskForTheRegionAtZeroZero)
{
    // Loading the regions may already have asked for details, so the test compares against this
    // count and not against zero.
    const int detailsBefore = GetServer().Count(Method::GET_MAP_OBJECT_DETAILS);
    const Protos::CombatV2::GetCombatRewardsV2Proto rewards{.CombatId = "combat-9", .MapObjectId = HomeRegion()};
    std::optional<Protos::CombatV2::GetCombatRewardsV2OutProto> reply;
    // The callback writes to a local by reference, so the test has to stay in this scope until the
    // reply is in.
    Resolve<ICombatService>()->TryGetRewards(
        &rewards, Unowned([&](const Protos::CombatV2::GetCombatRewardsV2OutProto& out) { reply = out; }));
    ASSERT_TRUE(RunUntil([&] { return reply.has_value(); }));
    // The server does not know this combat, yet the details request still goes out: it does not
    // depend on the rewards being granted.
    EXPECT_EQ(reply->Result, Protos::CombatV2::GetCombatRewardsV2OutProto_Result::ERROR_INVALID_COMBAT_ID);
    const std::vector<Bytes> asked = GetServer().ReceivedRaw(Method::GET_MAP_OBJECT_DETAILS);
    ASSERT_EQ(static_cast<int>(asked.size()), detailsBefore + 1) << "one region-details request in the batch";
    // The newest request is the last one, and it arrives as raw bytes that have to be parsed here.
    const auto details = Corvane::SharedProtos::Map::GetMapObjectDetailsProto::Parse(asked.back());
    EXPECT_EQ(details.MapObjectId, HomeRegion());
    const auto& centre = details.MapObjectCenter.OrDefault();
    EXPECT_EQ(centre.LatDegrees, 0);
    EXPECT_EQ(centre.LngDegrees, 0);
    // The server may not find the region at that point; the map's manager logs so.
    TakeErrors("Failed to get region details");
}

/// The combat service with no map scene loaded, as when a raid's fight ends.
class CombatRewardsWithoutMapTest : public RPCTest {
protected:
    // Needs only the RPC layer and the combat service; with no regions bound, the details request
    // cannot depend on them.
    void SetUp() override
    {
        InstallRPC();
        GetContainer().Bind<VXCombatService>().WithInterfaces();
        Declare<CombatDidReceiveRewardsSignal, CombatDidNotReceiveRewardsSignal>();
        Connect();
    }
};

TEST_F(CombatRewardsWithoutMapTest, ARaidFightsRewardsStillTravelWithTheRegionsDetails)
{
    // Recording starts before the request so that its batch is caught; the reference shows signals
    // that arrive later too.
    const auto& sent = Record<RPCRequestSentSignal>();
    const Protos::CombatV2::GetCombatRewardsV2Proto rewards{
        .CombatId = "raid-combat-3",
        .MapObjectId = "raid-region",
        .MapObjectCenter = Corvane::SharedProtos::Map::VertexProto{.LatDegrees = 47.5, .LngDegrees = 8.25}};
    std::optional<Protos::CombatV2::GetCombatRewardsV2OutProto> reply;
    Resolve<ICombatService>()->TryGetRewards(
        &rewards, Unowned([&](const Protos::CombatV2::GetCombatRewardsV2OutProto& out) { reply = out; }));
    ASSERT_TRUE(RunUntil([&] { return reply.has_value(); }));
    Settle();

    // Other batches may have been sent as well, so the right one is found by the rewards method
    // inside it.
    const auto batch = std::ranges::find_if(sent, [](const RPCRequestSentSignal& signal) {
        return std::ranges::any_of(signal.ActionRequests, [](const auto& action) {
            return action->Method() == int32_t(Method::GET_COMBAT_REWARDS_V2);
        });
    });
    // Both asserts come before the batch is read: the first guards the iterator, the second the
    // two indexes.
    ASSERT_NE(batch, sent.end());
    ASSERT_EQ(batch->ActionRequests.size(), 2u) << "the rewards and the region's details, in one batch";
    EXPECT_EQ(batch->ActionRequests[0]->Method(), int32_t(Method::GET_COMBAT_REWARDS_V2)) << "the rewards first";
    EXPECT_EQ(batch->ActionRequests[1]->Method(), int32_t(Method::GET_MAP_OBJECT_DETAILS));
    const auto asked = GetServer().Received<Method::GET_MAP_OBJECT_DETAILS>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].MapObjectId, "raid-region");
    // 47.5 and 8.25 are exact in binary, so they can be compared without a tolerance after the
    // trip through the message.
    EXPECT_EQ(asked[0].MapObjectCenter.OrDefault().LatDegrees, 47.5);
    EXPECT_EQ(asked[0].MapObjectCenter.OrDefault().LngDegrees, 8.25);
}

} // namespace
} // namespace Tavro
