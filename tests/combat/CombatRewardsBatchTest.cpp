#include "combat/api/CombatSignals.h"
#include "combat/api/service/ICombatService.h"
#include "combat/service/VXCombatService.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObjectRpc.h"
#include "tests/map/regions/RegionsTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Method;

/// The combat service beside the map's regions, which build the region-details request that rides with the rewards.
class CombatRewardsBatchTest : public RegionsTest {
protected:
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
    const int detailsBefore = GetServer().Count(Method::GET_MAP_OBJECT_DETAILS);
    const Protos::CombatV2::GetCombatRewardsV2Proto rewards{.CombatId = "combat-9", .MapObjectId = HomeRegion()};
    std::optional<Protos::CombatV2::GetCombatRewardsV2OutProto> reply;
    Resolve<ICombatService>()->TryGetRewards(
        &rewards, Unowned([&](const Protos::CombatV2::GetCombatRewardsV2OutProto& out) { reply = out; }));
    ASSERT_TRUE(RunUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->Result, Protos::CombatV2::GetCombatRewardsV2OutProto_Result::ERROR_INVALID_COMBAT_ID);
    const std::vector<Bytes> asked = GetServer().ReceivedRaw(Method::GET_MAP_OBJECT_DETAILS);
    ASSERT_EQ(static_cast<int>(asked.size()), detailsBefore + 1) << "one region-details request in the batch";
    const auto details = Corvane::SharedProtos::Map::GetMapObjectDetailsProto::Parse(asked.back());
    EXPECT_EQ(details.MapObjectId, HomeRegion());
    const auto& centre = details.MapObjectCenter.OrDefault();
    EXPECT_EQ(centre.LatDegrees, 0);
    EXPECT_EQ(centre.LngDegrees, 0);
    // The server may not find the region at that point; the map's manager logs so.
    TakeErrors("Failed to get region details");
}

} // namespace
} // namespace Tavro
