/*
 * Checks how an animation id compares, hashes and prints, and which reaction a receiver plays for
 * a change of health and armour. The ids are built both through constructors and field by field,
 * so that equality is tested across the two ways. The reaction is tested through a table of values
 * before and after a hit.
 */
#include "combat/api/playback/CombatAnimationID.h"
#include "combat/playback/CombatAnimationMetdata.h"
#include "protocol/combatv2/CombatV2.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace Tavro {
namespace {

using Corvane::SharedProtos::CombatV2::CombatCardActionV2;

TEST(CombatAnimationIDTest, ComparesByTypeAndCardActionOnly)
{
    CombatAnimationID built;
    // Equality must hold whatever this flag says, as it is not part of the comparison.
    built.IsCardAction = false;
    built.CardAction = CombatCardActionV2::COMBAT_CARD_ACTION_CAST_1;
    EXPECT_EQ(CombatAnimationID(CombatCardActionV2::COMBAT_CARD_ACTION_CAST_1), built);

    CombatAnimationID cardIntro(CombatCardActionV2::COMBAT_CARD_ACTION_UNSET);
    cardIntro.AnimationType = CombatAnimationType::Intro;
    EXPECT_EQ(CombatAnimationID(CombatAnimationType::Intro), cardIntro);

    EXPECT_NE(CombatAnimationID(CombatAnimationType::Intro), CombatAnimationID(CombatAnimationType::RaidIntro));
    const std::unordered_set<CombatAnimationID> set{CombatAnimationType::Intro, cardIntro, built};
    // The first two ids are equal and fall together, which needs equal hashes too, and the third
    // stays apart, so three entries leave two.
    EXPECT_EQ(set.size(), 2u);
}

TEST(CombatAnimationIDTest, NamesTheCardActionOrTheType)
{
    EXPECT_EQ(CombatAnimationID(CombatCardActionV2::COMBAT_CARD_ACTION_CAST_1).ToString(), "COMBAT_CARD_ACTION_CAST_1");
    EXPECT_EQ(CombatAnimationID(CombatAnimationType::Victory).ToString(), "Victory");
}

TEST(CombatAnimationIDTest, PicksTheReceiversReaction)
{
    struct Case {
        int32_t health, previousHealth, armor, previousArmor;
        CombatAnimationType expected;
    };
    // Defeat is decided by health alone, before losses are looked at. Lost health then counts
    // ahead of lost armour, and with neither lost the attack did nothing.
    const Case cases[] = {
        {0, 30, 0, 0, CombatAnimationType::Defeat},
        {0, 0, 5, 5, CombatAnimationType::Defeat}, // At 0, whatever it lost.
        {20, 30, 5, 5, CombatAnimationType::FullDamage},
        {30, 30, 0, 5, CombatAnimationType::FullBlock},
        {35, 30, 0, 5, CombatAnimationType::FullBlock}, // Health rose, armour fell.
        {30, 30, 5, 5, CombatAnimationType::IncomingZeroAttack},
        {INT32_MAX, INT32_MIN + 1, 0, 0, CombatAnimationType::IncomingZeroAttack},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OnCardBehaviorIsAttackAnimationHelper::DetermineAnimationToPlay(c.health, c.previousHealth, c.armor,
                                                                                  c.previousArmor),
                  c.expected)
            << c.health << " " << c.previousHealth << " " << c.armor << " " << c.previousArmor;
    }
}

} // namespace
} // namespace Tavro
