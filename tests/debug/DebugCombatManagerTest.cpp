/*
 * Drives DebugCombatManager inside the combat scene fixture, with one card that has a template and
 * two dummy cards that are added by hand. The constructor registers all three, SpawnBoth() brings
 * in the two combatants, and TriggerCard() then puts a message on the stage's queue. From there a
 * test goes one of two ways: Triggered() takes the message off again to inspect it, or PlayBack()
 * lets it run through the scene. The spawning test also follows the session to its end through
 * recorded signals.
 */
#include "debug/combat/DebugCombatManager.h"
#include "protocol/settings/ClientCombatV2GameMasterTemplates.h"
#include "tests/combat/scene/CombatSceneFixture.h"

namespace Tavro {
namespace {

using CombatV2Card = Protos::CombatV2::CombatCardV2;
using CardAction = Protos::CombatV2::CombatCardActionV2;
using Protos::Common::Character;

// The two highest 32-bit values serve as ids, and no template is added for either.
constexpr auto DUMMY_STRIKE = CombatV2Card(2147483647);
constexpr auto DUMMY_VICTORY = CombatV2Card(2147483646);

class DebugCombatManagerTest : public CombatSceneFixture {
protected:
    DebugCombatManagerTest()
    {
        Declare<CombatantModelDidSpawnSignal>();
        Protos::Settings::CombatCardV2TemplateProto attack{.CombatCard = CombatV2Card::COMBAT_CARD_ATTACK,
                                                           .PlayerAction = CardAction::COMBAT_CARD_ACTION_BASIC_ATTACK};
        attack.CombatCardDisplay.Mutable().Name = "ID_CARD_ATTACK";
        auto& strike = attack.Behaviors.emplace_back().MutableAttackBehavior();
        strike.Target = OPPONENT;
        strike.SetDamage(4);
        // The template is in place before the manager is created. Its name, action, damage and
        // target are what a triggered attack card has to carry later.
        Resolve<CombatGameMasterTemplates>()->AddOrUpdateCard("attack", attack);
        m_manager = GetContainer().Create<DebugCombatManager>();
        // Its action is a basic attack, so the manager sends it as a move, although it has no
        // template.
        m_manager->AddAnimationAsCard(DUMMY_STRIKE, {.CombatCard = DUMMY_STRIKE},
                                      {"Strike", CardAction::COMBAT_CARD_ACTION_BASIC_ATTACK});
        // Its action is an animation type cast to a card action, so it goes out as an animation
        // test. The 2 is given on the card and in the description, and ResetTime() returns it.
        m_manager->AddAnimationAsCard(
            DUMMY_VICTORY,
            {.CombatCard = DUMMY_VICTORY, .PlayerAction = CardAction(CombatAnimationType::Victory), .NpcPriority = 2},
            {"Victory", CombatAnimationType::Victory, 2});
    }

    void SpawnBoth()
    {
        m_manager->SpawnCharacters(Character::CHARACTER_KESTRIN, Character::CHARACTER_SKARRA);
        // Spawning takes some frames, so this waits up to 10 seconds. Both combatants must exist
        // before they are asked whether they are initialised.
        ASSERT_TRUE(RunUntil(
            [&] {
                return CombatantOf(false) && CombatantOf(true) && CombatantOf(false)->IsInitialized()
                       && CombatantOf(true)->IsInitialized();
            },
            10));
    }

    /// The message that the last trigger queued, taken off the queue; none when it queued nothing.
    std::shared_ptr<Protos::CombatV2::CombatV2Proto> Triggered(CombatV2Card card, bool isNPC)
    {
        // Emptied first, so that what comes off the queue is from this trigger and not from an
        // earlier one. No frame runs in between, so the playback cannot take it first.
        m_stage->queue->Clear();
        m_manager->TriggerCard(card, isNPC);
        return m_stage->queue->TryDequeue();
    }

    static constexpr auto OPPONENT = Protos::CombatV2::CombatTargetV2::COMBAT_TARGET_OPPONENT;
    Ref<DebugCombatManager> m_manager;
};

TEST_F(DebugCombatManagerTest, SpawningJoinsBothRobotsAndClearingTakesThemAwayAndEndsTheSession)
{
    // A reference, so the list keeps growing with each signal fired after this line.
    const std::vector<CombatSessionDidEndSignal>& ended = Record<CombatSessionDidEndSignal>();
    SpawnBoth();
    EXPECT_EQ(CombatantOf(false)->Player().Codename, "DEBUG (Player)");
    EXPECT_EQ(CombatantOf(true)->Player().Codename, "DEBUG (NPC)");
    EXPECT_TRUE(m_manager->GetPlayer(true).IsNpc);
    EXPECT_FALSE(m_manager->GetPlayer(false).IsNpc);
    EXPECT_EQ(m_manager->GetPlayer(false).Character->CombatCharacterDisplay->DisplayName, "DEBUG");
    EXPECT_EQ(m_sessions->SessionCharacter(), Character::CHARACTER_KESTRIN);
    EXPECT_EQ(m_sessions->SessionNpcCharacter(), Character::CHARACTER_SKARRA);
    EXPECT_EQ(m_sessions->Session()->State(), Protos::CombatV2::CombatV2Proto_CombatState::PICK_MOVE);
    // Counted after spawning, so an end that came from setting up the fight is not taken for the
    // one that Clear() must cause.
    const size_t endedBefore = ended.size();

    m_manager->Clear();
    EXPECT_TRUE(m_combatants->Combatants().empty());
    EXPECT_EQ(ended.size(), endedBefore + 1);
}

TEST_F(DebugCombatManagerTest, EachTriggerQueuesTheMessageTheServerWouldSendForThatCard)
{
    SpawnBoth();
    using State = Protos::CombatV2::CombatV2Proto_CombatState;
    using Action = Protos::CombatV2::CombatActionV2;
    // Two ways of sending are covered. The real attack and the dummy strike are moves in
    // PICK_MOVE, while the victory animation has its own state and leaves the action unset.
    const struct {
        CombatV2Card card;
        bool isNPC;
        State state;
        Action action;
    } cases[] = {
        {CombatV2Card::COMBAT_CARD_ATTACK, false, State::PICK_MOVE, Action::COMBAT_ACTION_USE_CARD},
        {DUMMY_STRIKE, true, State::PICK_MOVE, Action::COMBAT_ACTION_USE_CARD},
        {DUMMY_VICTORY, false, State::DEBUG_ANIMATION_TEST, Action::COMBAT_ACTION_UNSET},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(int32_t(each.card));
        const auto message = Triggered(each.card, each.isNPC);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->CombatState, each.state);
        ASSERT_EQ(message->CombatLog.size(), 1u);
        const auto& entry = message->CombatLog[0];
        EXPECT_EQ(entry.CombatAction, each.action);
        // The codename shows the side: "DEBUG (NPC)" when isNPC is set, otherwise "DEBUG
        // (Player)".
        EXPECT_EQ(entry.CombatPlayer->Codename, m_manager->GetPlayer(each.isNPC).Codename);
        EXPECT_EQ(entry.CombatCard->CombatCard, each.card);
        // Both sides are in the message, though only one of them acts.
        EXPECT_EQ(message->Players.size(), 2u);
    }

    // A real card is written from its template, with its name and its attack.
    const auto attack = Triggered(CombatV2Card::COMBAT_CARD_ATTACK, false)->CombatLog[0].CombatCard.OrDefault();
    EXPECT_EQ(attack.CombatCardDisplay->Name, "ID_CARD_ATTACK");
    EXPECT_EQ(attack.PlayerAction, CardAction::COMBAT_CARD_ACTION_BASIC_ATTACK);
    ASSERT_EQ(attack.Behaviors.size(), 1u);
    EXPECT_EQ(attack.Behaviors[0].AttackBehavior()->Damage(), 4);
    EXPECT_EQ(attack.Behaviors[0].AttackBehavior()->Target, OPPONENT);
    // The template gives no priority, so it stays 0 and the victory card's 2 does not leak into
    // it.
    EXPECT_EQ(attack.NpcPriority, 0);

    // A card that the templates lack, and an id that was never added, do nothing.
    EXPECT_FALSE(Triggered(CombatV2Card::COMBAT_CARD_DEFEND_1, false));
    // Close to the dummy ids but never added, so a check for merely large ids would let it
    // through.
    EXPECT_FALSE(Triggered(CombatV2Card(2147483000), true));
    Protos::CombatV2::CombatCardV2Proto proto;
    EXPECT_FALSE(m_manager->TryGetCardProto(CombatV2Card::COMBAT_CARD_DEFEND_1, proto));
    ASSERT_TRUE(m_manager->GetTestAnimationMetaData(DUMMY_VICTORY));
    EXPECT_EQ(m_manager->GetTestAnimationMetaData(DUMMY_VICTORY)->ResetTime(), 2);
    // Only cards added by hand have this data; a card from a template has none, even though it can
    // be triggered.
    EXPECT_FALSE(m_manager->GetTestAnimationMetaData(CombatV2Card::COMBAT_CARD_ATTACK));
}

TEST_F(DebugCombatManagerTest, PlayedCardsAndAnimationsRunThroughThePlaybackAndTheAnimationHoldsForItsResetTime)
{
    SpawnBoth();
    // Called directly and not through Triggered(), because the message has to stay on the queue
    // for the playback.
    m_manager->TriggerCard(CombatV2Card::COMBAT_CARD_ATTACK, false);
    EXPECT_LT(PlayBack(10), 7.0f);
    m_manager->TriggerCard(DUMMY_VICTORY, true);
    const float longest = PlayBack(10);
    // The lower bound follows from the reset time of 2, with a tenth left for the steps between
    // frames.
    EXPECT_GE(longest, 1.9f);
    EXPECT_LT(longest, 7.0f);

    // A card after an animation is played as a move again.
    m_manager->TriggerCard(CombatV2Card::COMBAT_CARD_ATTACK, false);
    // A card that was dropped without being played would stay below this.
    EXPECT_GT(PlayBack(10), 0.2f);
}

} // namespace
} // namespace Tavro
