/*
 * Checks how a player's counts reach the client through inventory deltas: zero counts come with
 * the first one, a change comes with the next, and unchanged counts stay out. Each reply's
 * NewTimestamp is the point from which a later request asks for changes.
 */
#include "protocol/common/CorvaneInventory.h"
#include "protocol/platform/Inventory.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "tests/support/SandboxTest.h"

namespace Sandbox {
namespace {

using Corvane::SharedProtos::Common::CorvaneInventoryItemProto;
using Corvane::SharedProtos::Common::PlayerStatsProto;
using Veltrix::Platform::Inventory::InventoryDeltaProto;
using Veltrix::Platform::Protos::PlatformClientAction;

class PlayerStatsTest : public SandboxTest {
protected:
    // Zero asks from the beginning; the NewTimestamp of an earlier reply asks only for what
    // changed after it.
    InventoryDeltaProto DeltaSince(int64_t timestampMs)
    {
        return Ask<PlatformClientAction::GET_INVENTORY>({.TimestampMillis = timestampMs}).InventoryDelta.OrDefault();
    }

    // Unwraps two layers: the entry's case must be Item before Item() is read, and the parsed item
    // may be of a kind without stats. Gives a copy, as the parsed item ends with the loop's step,
    // and nothing if no entry has stats.
    static std::optional<PlayerStatsProto> StatsIn(const InventoryDeltaProto& delta)
    {
        for (const auto& entry : delta.InventoryItem)
            if (entry.InventoryItemCase() == decltype(entry.InventoryItemCase())::Item)
                if (const auto item = CorvaneInventoryItemProto::Parse(entry.Item()); item.PlayerStats())
                    return *item.PlayerStats();
        return std::nullopt;
    }
};

TEST_F(PlayerStatsTest, ANewPlayerHasZeroCountsAndTheNextDeltaCarriesEveryChange)
{
    const std::string accountId = SignIn();
    const InventoryDeltaProto first = DeltaSince(0);
    const std::optional<PlayerStatsProto> fresh = StatsIn(first);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->CombatStats.OrDefault().Wins, 0);

    PlayerInventory(GetServer(), *GetServer().GetAccount(accountId)).CountStats([](PlayerStatsProto& stats) {
        ++stats.CombatStats.Mutable().Wins;
        ++stats.SocialStats.Mutable().GiftsSent;
    });
    const std::optional<PlayerStatsProto> counted = StatsIn(DeltaSince(first.NewTimestamp));
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->CombatStats.OrDefault().Wins, 1);
    EXPECT_EQ(counted->SocialStats.OrDefault().GiftsSent, 1);
    // The inner request runs first and only supplies the newest timestamp, so nothing has changed
    // by the time the outer one asks.
    EXPECT_FALSE(StatsIn(DeltaSince(DeltaSince(0).NewTimestamp))) << "unchanged counts are not sent again";
}

} // namespace
} // namespace Sandbox
