#include "ar/vivur/VivurCombatCombinerShieldDidUpdateSignal.h"
#include "tests/support/EngineTest.h"

namespace Tavro {
namespace {

using SignalRecordsTest = EngineTest;

TEST_F(SignalRecordsTest, VivurShieldLastsUntilItsEndByTheDeviceClock)
{
    Corvane::SharedProtos::Vivur::VivurCombatPlayerProto vivur;
    EXPECT_EQ(VivurCombatCombinerShieldDidUpdateSignal(vivur).ShieldDuration(), Duration::Zero());
    vivur.MutableAi().ShieldEndMs = (Time::UtcNow() + Duration::FromSeconds(5)).ToUnixMilliseconds();
    const VivurCombatCombinerShieldDidUpdateSignal shield(vivur);

    EXPECT_TRUE(shield.IsShieldActive());
    EXPECT_NEAR(shield.ShieldDuration().TotalSeconds(), 5, 0.01);
    RunSeconds(6);
    EXPECT_FALSE(shield.IsShieldActive());
    vivur.MutableAi().ShieldEndMs = 0;
    EXPECT_FALSE(VivurCombatCombinerShieldDidUpdateSignal(vivur).IsShieldActive());
}

} // namespace
} // namespace Tavro
