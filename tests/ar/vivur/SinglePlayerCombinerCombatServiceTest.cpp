/*
 * Checks the fight service that needs no server: the numbering of its log entries and the health
 * it keeps for the enemy. The service answers within the call, so the two helpers collect the
 * result in a local and return it without running any frames. One service object serves a whole
 * test and keeps its state between calls, so the order of the calls decides the expected numbers.
 */
#include "ar/vivur/SinglePlayerCombinerCombatService.h"
#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/api/vivur/VivurCombatPlayerMovement.h"
#include "ar/vivur/CombinerAnalytics.h"
#include "ar/vivur/CombinerCombatResults.h"
#include "ar/vivur/VivurCombatPlayerAction.h"
#include "tests/ar/vivur/VivurFightTest.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;
using TargetType = VivurCombatTarget::TargetType;

class SinglePlayerCombinerCombatServiceTest : public VivurFightTest {
protected:
    std::vector<int32_t> StartIndexes()
    {
        // The callback fills this local before StartCombat returns; an answer that came later
        // would leave the list empty.
        std::vector<int32_t> indexes;
        m_service.StartCombat(m_context, Unowned([&](const StartVivurCombatResult& result) {
                                  for (const auto& entry : result.CombatProto->CombatLog)
                                      indexes.push_back(entry.LogIndex);
                              }));
        return indexes;
    }

    int32_t VivurHealthAfter(std::vector<VivurCombatPlayerAction> predictions)
    {
        // This value stays if the callback does not run. It differs from the healths the test
        // expects, so a missing answer cannot pass.
        int32_t health = -1;
        m_service.UpdateCombat(
            m_context, std::nullopt, predictions, {}, Unowned([&](const UpdateVivurCombatResult& result) {
                EXPECT_TRUE(result.DidSucceed());
                EXPECT_EQ(result.CombatProto()->CombatState, VivurCombatState::VIVUR_COMBAT_STATE_ACTIVE);
                health = result.CombatProto()->Opponent->Character->CombatStats.at(1);
            }));
        return health;
    }

    static VivurCombatPlayerAction AttackOnTheVivur(int32_t damage, int64_t startMs, bool fromStation = false)
    {
        const DateTime start = DateTime::FromUnixMilliseconds(NOW_MS + startMs);
        // The enemy is addressed here as a player with index -1, while player 0 is the attacker.
        VivurCombatTarget target{.Type = TargetType::Player, .PlayerIndex = -1};
        return VivurCombatPlayerAction::Attack(0, start, start, start, target, damage, false, false,
                                               fromStation ? std::optional(OrmekObjectHandle("turret", -1))
                                                           : std::nullopt);
    }

    SinglePlayerCombinerCombatService m_service;
    CombinerCombatContext m_context =
        CombinerCombatContext::GetDebugContext(Protos::Common::Character::CHARACTER_KESTRIN, "0A1B");
};

TEST_F(SinglePlayerCombinerCombatServiceTest, LogIndexesRunOnUntilALeave)
{
    EXPECT_EQ(StartIndexes(), (std::vector<int32_t>{1, 2}));
    // Each start logs two entries, and the second start goes on at 3. The leave sets the numbering
    // back, so the start after it gives 1 and 2 again.
    EXPECT_EQ(StartIndexes(), (std::vector<int32_t>{3, 4}));
    m_service.LeaveCombat(m_context, CombinerAnalytics(m_context), {});
    EXPECT_EQ(StartIndexes(), (std::vector<int32_t>{1, 2}));
}

TEST_F(SinglePlayerCombinerCombatServiceTest, AttacksOnTheVivurLowerItsHealthToNothingAndStationUsesDoNot)
{
    StartIndexes();
    // Two attacks of 30 arrive, but the one made with a station's handle takes nothing off: 100 -
    // 30 = 70.
    EXPECT_EQ(VivurHealthAfter({AttackOnTheVivur(30, 0), AttackOnTheVivur(30, 0, true)}), 70);
    // The 70 carries over from the call before. Three attacks of 30 would give -20, and the health
    // stops at 0; had one of them been skipped, 10 would be left. Their start times are out of
    // order, which does not cost any of them its effect.
    EXPECT_EQ(VivurHealthAfter({AttackOnTheVivur(30, 2), AttackOnTheVivur(30, 1), AttackOnTheVivur(30, 3)}), 0);
}

} // namespace
} // namespace Tavro
