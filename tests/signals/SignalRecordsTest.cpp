/*
 * Checks a shield record against a server clock that the test sets by hand. The record is built
 * once and asked again after the clock moves, so its answers must be worked out at each call.
 */
#include "ar/api/vivur/VivurCombatCombinerShieldDidUpdateSignal.h"
#include "core/api/rpc/ServerTime.h"
#include "tests/support/EngineTest.h"

namespace Tavro {
namespace {

using SignalRecordsTest = EngineTest;

TEST_F(SignalRecordsTest, VivurShieldLastsUntilItsEndByTheServersClock)
{
    Corvane::SharedProtos::Vivur::VivurCombatPlayerProto vivur;
    // A player without shield data gets zero, not a negative duration.
    EXPECT_EQ(VivurCombatCombinerShieldDidUpdateSignal(vivur).ShieldDuration(), Duration::Zero());
    const DateTime now = DateTime::FromUnixMilliseconds(1'800'000'000'000);
    ServerTime::SetUTCNow(now);
    vivur.MutableAi().ShieldEndMs = (now + Duration::FromSeconds(5)).ToUnixMilliseconds();
    const VivurCombatCombinerShieldDidUpdateSignal shield(vivur);

    EXPECT_TRUE(shield.IsShieldActive());
    // The end lies 5 seconds after the set time; the tolerance allows for a clock that runs on.
    EXPECT_NEAR(shield.ShieldDuration().TotalSeconds(), 5, 0.01);
    ServerTime::SetUTCNow(now + Duration::FromSeconds(6));
    EXPECT_FALSE(shield.IsShieldActive());
    ServerTime::SetUTCNow({});
    vivur.MutableAi().ShieldEndMs = 0;
    EXPECT_FALSE(VivurCombatCombinerShieldDidUpdateSignal(vivur).IsShieldActive());
}

} // namespace
} // namespace Tavro
