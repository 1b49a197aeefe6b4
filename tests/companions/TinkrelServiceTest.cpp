#include "companions/VXTinkrelService.h"
#include "protocol/core/Rpc.h"
#include "protocol/tinkrel/TinkrelV2Rpc.h"
#include "protocol/tinkrel/TinkrelV3Rpc.h"
#include "sandbox/server/features/Inventory.h"
#include "sandbox/server/features/Tinkrels.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using namespace Corvane::SharedProtos;
using Tinkrel::LevelUpTinkrelOutProto;
using Tinkrel::TinkrelV3Type;
using LevelUpStatus = LevelUpTinkrelOutProto::Types::Status;
constexpr TinkrelV3Type SPARK = TinkrelV3Type::TINKRELV3_FIRST_COMPANION_ABILITY_1;

/// The companion service against the sandbox, which keeps the player's companions by kind.
class TinkrelServiceTest : public RPCTest {
protected:
    TinkrelServiceTest()
    {
        InstallRPC();
        GetContainer().Bind<VXTinkrelService>().WithInterfaces();
        m_account = Connect();
    }

    static ITinkrelService& Service() { return *Resolve<ITinkrelService>(); }

    Sandbox::PlayerInventory OnServer()
    {
        return Sandbox::PlayerInventory(GetServer(), *GetServer().GetAccount(m_account));
    }

    LevelUpTinkrelOutProto LevelUp(TinkrelV3Type type)
    {
        std::optional<LevelUpTinkrelOutProto> reply;
        Service().LevelUpTinkrel(type, Unowned([&](const LevelUpTinkrelOutProto& proto) { reply = proto; }));
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(LevelUpTinkrelOutProto{});
    }

    std::string m_account;
};

TEST_F(TinkrelServiceTest, ALevelUpNeedsTheShardsAndTheQuoriteAndStopsAtTheLastLevel)
{
    EXPECT_EQ(LevelUp(SPARK).Status, LevelUpStatus::ERROR_TYPE_NOT_IN_INVENTORY);
    auto inventory = OnServer();
    Sandbox::GrantTinkrelShards(inventory, SPARK, 2);
    EXPECT_EQ(LevelUp(SPARK).Status, LevelUpStatus::ERROR_INSUFFICIENT_SHARDS);

    Sandbox::GrantTinkrelShards(inventory, SPARK, 1);
    const auto pure = Common::QuoriteType::QUORITE_PURE;
    inventory.SetQuorite(pure, Sandbox::TINKREL_LEVEL_UP_QUORITE[0] - 1);
    EXPECT_EQ(LevelUp(SPARK).Status, LevelUpStatus::ERROR_CANNOT_AFFORD_COST);

    inventory.SetQuorite(pure, 1000);
    const LevelUpTinkrelOutProto upgraded = LevelUp(SPARK);
    ASSERT_EQ(upgraded.Status, LevelUpStatus::SUCCESS);
    ASSERT_TRUE(upgraded.UpgradedTinkrel);
    EXPECT_EQ(upgraded.UpgradedTinkrel->Level, 2);
    EXPECT_EQ(upgraded.UpgradedTinkrel->ShardCount, 0);
    EXPECT_EQ(inventory.Quorite(pure), 1000 - Sandbox::TINKREL_LEVEL_UP_QUORITE[0]);

    Sandbox::GrantTinkrelShards(inventory, SPARK, 5);
    EXPECT_EQ(LevelUp(SPARK).Status, LevelUpStatus::SUCCESS);
    EXPECT_EQ(LevelUp(SPARK).Status, LevelUpStatus::ERROR_ALREADY_MAX_LEVEL);
    EXPECT_EQ(Sandbox::TinkrelOf(inventory, SPARK)->Level, 3);
}

TEST_F(TinkrelServiceTest, FavouritesAndNicknamesReportOnlyWhetherTheServerAccepted)
{
    std::vector<bool> results;
    Service().ChangeFavoriteStatusOnTinkrel(7, true, Unowned([&](bool accepted) { results.push_back(accepted); }));
    Service().NicknameTinkrel(7, "Sparky", Unowned([&](bool accepted) { results.push_back(accepted); }));
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<bool>{false, false})) << "the sandbox's companions have no ids";

    // Without a callback the request still goes, and its reply is dropped.
    Service().LevelUpTinkrel(SPARK, {});
    ASSERT_TRUE(RunUntil([&] { return GetServer().Count(Protos::Method::LEVEL_UP_TINKREL) == 1; }));
    Settle();
}

TEST_F(TinkrelServiceTest, ARecycleOfACompanionThatIsAlreadyGoneCountsAsRecycled)
{
    std::optional<RecycleTinkrelStatus> status;
    Service().RecycleTinkrel(7, Unowned([&](RecycleTinkrelStatus result) { status = result; }));
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, RecycleTinkrelStatus::Success);

    using Status = Tinkrel::RecycleTinkrelOutProto::Types::Status;
    const std::pair<int32_t, RecycleTinkrelStatus> rows[] = {
        {int32_t(Status::UNSET), RecycleTinkrelStatus::FailureUnknown},
        {int32_t(Status::SUCCESS), RecycleTinkrelStatus::Success},
        {int32_t(Status::ERROR_TINKREL_IN_USE), RecycleTinkrelStatus::FailureInUse},
        {int32_t(Status::ERROR_INVENTORY_FULL), RecycleTinkrelStatus::FailureUnknown},
        {int32_t(Status::ERROR_RPC_DISABLED), RecycleTinkrelStatus::FailureUnknown},
        {99, RecycleTinkrelStatus::FailureUnknown},
    };
    for (const auto& [reply, expected] : rows)
        EXPECT_EQ(VXTinkrelService::ToRecycleStatus(reply), expected) << reply;
}

} // namespace
} // namespace Tavro
