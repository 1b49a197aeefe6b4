/*
 * Feeds combat records to the playback and checks which actions it queues, and in what order. A
 * test usually puts the session into a state with its predecessor, builds the next record with log
 * steps, hands it to the action manager and compares the queue as a list of class names. The
 * session must be set first, because the same record gives other actions after another state. A
 * few tests then run frames to see the queue play, and the container, the combatants and the
 * session are shared by the whole fixture.
 */
#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/combatants/CombatCharacterAnimationController.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/playback/CombatActionManager.h"
#include "combat/playback/actions/CombatActionList.h"
#include "combat/screens/CombatUI.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "companions/TinkrelGameMasterTemplates.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/combatv2/CombatV2.h"
#include "tests/combat/BodilessCombatants.h"
#include "tests/combat/RecordingCombatManager.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using State = CombatV2::CombatV2Proto_CombatState;
using Result = CombatV2::CombatV2Proto_CombatResult;
using Action = CombatV2::CombatActionV2;
using Target = CombatV2::CombatTargetV2;

CombatV2::CombatPlayerV2Proto Player(const std::string& codename, bool isNpc)
{
    CombatV2::CombatPlayerV2Proto player{.Codename = codename, .IsNpc = isNpc};
    player.Character.Mutable().CombatStats = {{int32_t(CombatV2::CombatStatV2::COMBAT_STAT_CURRENT_HEALTH), 50}};
    return player;
}

// Both players are in every record, the log is empty and no result is set, so a test adds just
// what it is about. The active player is "ada" unless another is named.
std::shared_ptr<CombatV2::CombatV2Proto> Message(State state, const std::string& active = "ada")
{
    auto record = std::make_shared<CombatV2::CombatV2Proto>();
    record->CombatId = "combat-1";
    record->CombatType = CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_STANDARD;
    record->CombatState = state;
    record->ActivePlayer = active;
    record->Players["npc"] = Player("npc", true);
    record->Players["ada"] = Player("ada", false);
    return record;
}

/// A step of one player; a card step plays a card that adds a card to the deck of the given side.
CombatV2::CombatLogEntryV2Proto Step(const std::string& codename, Action action, int64_t id,
                                     std::optional<Target> addsTo = std::nullopt)
{
    CombatV2::CombatLogEntryV2Proto entry{
        .CombatPlayer = Player(codename, codename == "npc"), .CombatAction = action, .Id = id};
    // Without a side to add to, the entry's card is left untouched, so such a step has no deck
    // behaviour that could call for feedback.
    if (addsTo) {
        auto& card = entry.CombatCard.Mutable();
        card.Behaviors.emplace_back().SetAddToDeckBehavior(
            {.CombatCard = "CARD_GLITCH", .Count = 1, .Target = *addsTo});
    }
    return entry;
}

class CombatPlaybackTest : public SignalTest {
protected:
    CombatPlaybackTest()
    {
        Declare<CombatSessionStateDidChangeSignal, CombatSessionPlayersDidUpdateSignal, CombatSessionDidStartSignal,
                CombatSessionDidEndSignal, CombatSessionDidLogSignal, CombatDidSkipIntroSignal,
                CombatantStatsDidUpdateSignal, CombatBackgroundCharacterIntroDidTriggerSignal>();
        Container& container = GetContainer();
        container.BindInstance<IPlayerManager>(m_player);
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        container.Bind<CombatSessionManager>();
        container.Bind<CombatUpdateQueue>();
        container.BindInstance<ICombatManager>(m_combatManager);
        container.BindInstance<ICombatantsManager>(m_combatants);
        container.Bind<CombatReactionAnimationHelper>();
        container.Bind<CombatUI>();
        container.Bind<TinkrelGameMasterTemplates>().WithInterfaces();
        container.Bind<CombatActionList>().WithInterfaces().AsOwnClass();
        container.Bind<CombatActionManager>(CombatActionSettings{}).WithInterfaces().AsOwnClass();
        StartContainer();
        m_sessions = Resolve<CombatSessionManager>();
        m_playback = Resolve<CombatActionManager>();
        m_list = Resolve<CombatActionList>();
    }

    /// Starts the session in a state, with its state before that.
    void StartIn(State previous, State state)
    {
        // Two SetState calls are needed: the first state becomes the previous one when the second
        // arrives. The combatants are spawned by hand here, because no join steps are played that
        // would spawn them.
        m_sessions->StartSession(Message(State::START_COMBAT), {}, {});
        m_sessions->SetState(*Message(previous));
        m_sessions->SetState(*Message(state));
        m_combatants.SpawnCombatant(CombatPlayer(Player("ada", false)));
        m_combatants.SpawnCombatant(CombatPlayer(Player("npc", true)));
    }

    /// The queued actions by class, a nested list's in brackets and a group's in braces.
    std::vector<std::string> Queued() const
    {
        std::vector<std::string> names;
        for (const Ref<IAction>& action : m_list->Actions())
            names.push_back(Name(*action));
        return names;
    }

    // Calls itself for the inner actions, so a list that holds a group comes out as
    // "ActionList[ParallelAction{CharacterAnimationAction UseTinkrelAction}]".
    static std::string Name(const IAction& action)
    {
        std::string name = TypeOf(action).Name();
        const auto* multi = dynamic_cast<const IMultiAction*>(&action);
        if (!multi)
            return name;
        // A group and a list both pass the cast above, so the kind of bracket takes a second cast.
        const bool isGroup = dynamic_cast<const ParallelAction*>(&action);
        name += isGroup ? "{" : "[";
        // A space follows each inner name but the last, which is recognised by being the same
        // object as back().
        for (const Ref<IAction>& inner : multi->Actions())
            name += Name(*inner) + (inner == multi->Actions().back() ? "" : " ");
        return name + (isGroup ? "}" : "]");
    }

    // NiceMock keeps calls without an expectation from printing warnings.
    testing::NiceMock<MockPlayerManager> m_player;
    RecordingCombatManager m_combatManager;
    BodilessCombatants m_combatants;
    Ref<CombatSessionManager> m_sessions;
    Ref<CombatActionManager> m_playback;
    Ref<CombatActionList> m_list;
};

TEST_F(CombatPlaybackTest, TheStartSpawnsEachPlayerAndPlaysTheIntros)
{
    // StartIn is not used here, as it would spawn the combatants that the queued actions are
    // expected to spawn.
    m_sessions->StartSession(Message(State::START_COMBAT), {}, {});
    auto join = Message(State::PICK_MOVE);
    join->CombatLog = {Step("npc", Action::COMBAT_ACTION_JOIN_COMBAT, 1),
                       Step("ada", Action::COMBAT_ACTION_JOIN_COMBAT, 2)};
    m_playback->AddCombatActions(join);
    // Both spawns stand before both intros, so no intro is queued ahead of a character that is
    // still to be spawned.
    EXPECT_THAT(Queued(),
                testing::ElementsAre("SetCombatLogsAction", "SpawnCharacterCombatAction", "SpawnCharacterCombatAction",
                                     "CharacterAnimationAction", "CharacterAnimationAction", "SetPlayerStatesAction",
                                     "SetCombatStateAction"));
}

TEST_F(CombatPlaybackTest, AnOpponentsCardThatFillsThePlayersDeckShowsTheCardsUnlessItIsTheUltimate)
{
    StartIn(State::OPPONENT_UPKEEP, State::OPPONENT_PICK_MOVE);
    auto moves = Message(State::UPKEEP);
    // Three steps that differ in one point each: a used card aimed at the player's deck, the same
    // aim through the ultimate, and a used card aimed at the opponent's own deck. Target is seen
    // from the side that plays, so COMBAT_TARGET_OPPONENT means the player here. Just the first
    // step gets the deck feedback.
    moves->CombatLog = {Step("npc", Action::COMBAT_ACTION_USE_CARD, 5, Target::COMBAT_TARGET_OPPONENT),
                        Step("npc", Action::COMBAT_ACTION_USE_ULTIMATE_ABILITY, 6, Target::COMBAT_TARGET_OPPONENT),
                        Step("npc", Action::COMBAT_ACTION_USE_CARD, 7, Target::COMBAT_TARGET_SELF)};
    m_playback->AddCombatActions(moves);
    const std::string animations = "ShowCardPreviewAction ParallelAction{CharacterAnimationAction UseTinkrelAction}";
    EXPECT_THAT(Queued(), testing::ElementsAre("SetCombatLogsAction",
                                               "ActionList[" + animations + " DeckManipulationFeedbackAction]",
                                               "ActionList[" + animations + "]", "ActionList[" + animations + "]",
                                               "SetPlayerStatesAction", "SetCombatStateAction"));
}

TEST_F(CombatPlaybackTest, ThePlayersOwnCardFillsItsDeckWhenUsedOrAsTheUltimate)
{
    StartIn(State::UPKEEP, State::PICK_MOVE);
    auto moves = Message(State::OPPONENT_UPKEEP, "npc");
    // Here COMBAT_TARGET_SELF is the player's own deck. The ultimate gets the feedback, unlike the
    // opponent's, while a discarded card gets none even though it carries the same behaviour.
    // Neither shows a card preview, which the opponent's steps do.
    moves->CombatLog = {Step("ada", Action::COMBAT_ACTION_USE_ULTIMATE_ABILITY, 5, Target::COMBAT_TARGET_SELF),
                        Step("ada", Action::COMBAT_ACTION_DISCARD_CARD, 6, Target::COMBAT_TARGET_SELF)};
    m_playback->AddCombatActions(moves);
    const std::string animations = "ParallelAction{CharacterAnimationAction UseTinkrelAction}";
    EXPECT_THAT(Queued(), testing::ElementsAre(
                              "SetCombatLogsAction", "ActionList[" + animations + " DeckManipulationFeedbackAction]",
                              "ActionList[" + animations + "]", "SetPlayerStatesAction", "SetCombatStateAction"));
}

TEST_F(CombatPlaybackTest, TheTurnBannerComesOnlyWhenTheOtherSidesTurnBegins)
{
    struct Case {
        State previous, state, next;
        std::string active;
        bool showsBanner;
    };
    // The banner depends on the two states the session already holds, not on the new record alone.
    // It shows when an upkeep was entered from the other side's move: OPPONENT_PICK_MOVE then
    // UPKEEP gives one, while OPPONENT_UPKEEP then UPKEEP does not. The last row is past its
    // upkeep, so it shows none.
    const Case cases[] = {
        {State::OPPONENT_PICK_MOVE, State::UPKEEP, State::PICK_MOVE, "ada", true},
        {State::OPPONENT_UPKEEP, State::UPKEEP, State::PICK_MOVE, "ada", false},
        {State::PICK_MOVE, State::OPPONENT_UPKEEP, State::OPPONENT_PICK_MOVE, "npc", true},
        {State::UPKEEP, State::OPPONENT_UPKEEP, State::OPPONENT_PICK_MOVE, "npc", false},
        {State::UPKEEP, State::PICK_MOVE, State::OPPONENT_UPKEEP, "npc", false},
    };
    for (const Case& c : cases) {
        StartIn(c.previous, c.state);
        // All rows share one fixture, so the list is emptied to make the front of the queue belong
        // to this row's record.
        m_list->Clear();
        m_playback->AddCombatActions(Message(c.next, c.active));
        const std::vector<std::string> queued = Queued();
        // Reading front() of an empty vector is undefined, so the test has to stop here if nothing
        // was queued.
        ASSERT_FALSE(queued.empty());
        EXPECT_EQ(queued.front() == "ShowTurnInfoAction", c.showsBanner) << int(c.previous) << " " << int(c.state);
    }
}

TEST_F(CombatPlaybackTest, AnUpkeepAppliesThePlayersBeforeAndAfterItsAnimations)
{
    StartIn(State::OPPONENT_UPKEEP, State::UPKEEP);
    auto upkeep = Message(State::PICK_MOVE);
    upkeep->CombatLog = {Step("ada", Action::COMBAT_ACTION_PROCESS_UPKEEP, 9)};
    m_playback->AddCombatActions(upkeep);
    // The players are set once ahead of the animation and once more at the end, where the other
    // records set them just at the end.
    EXPECT_THAT(Queued(),
                testing::ElementsAre("SetCombatLogsAction", "SetPlayerStatesAction", "CharacterAnimationAction",
                                     "SetPlayerStatesAction", "SetCombatStateAction"));
}

TEST_F(CombatPlaybackTest, AWonFightMovesOnAndCheersOnlyAsItEnters)
{
    StartIn(State::UPKEEP, State::PICK_MOVE);
    // The state is the one the session is already in, so the result alone has to bring in the
    // forced update.
    auto won = Message(State::PICK_MOVE);
    won->CombatResult = Result::COMBAT_RESULT_WIN;
    m_playback->AddCombatActions(won);
    EXPECT_THAT(Queued(), testing::ElementsAre("SetCombatLogsAction", "SetPlayerStatesAction", "ForceStateUpdateAction",
                                               "SetCombatStateAction"));
    RunFrames();
    // The recording manager counts one recharge once the queue has run.
    EXPECT_EQ(m_combatManager.recharges, 1);

    auto ended = Message(State::END_COMBAT);
    ended->CombatResult = Result::COMBAT_RESULT_WIN;
    m_playback->AddCombatActions(ended);
    EXPECT_THAT(Queued(), testing::Contains("CharacterAnimationAction"));
    RunFrames();
    // A cheer left over from the first pass would fail the check below, so the list is emptied.
    // The session is then put into END_COMBAT, and the same record no longer enters that state.
    m_list->Clear();
    m_sessions->SetState(*ended);
    m_playback->AddCombatActions(ended);
    EXPECT_THAT(Queued(), testing::Not(testing::Contains("CharacterAnimationAction")));
}

TEST_F(CombatPlaybackTest, QueuedRecordsPlayInOneFrameAndANewSessionDropsWhatIsLeft)
{
    StartIn(State::UPKEEP, State::PICK_MOVE);
    auto first = Message(State::OPPONENT_UPKEEP, "npc");
    first->CombatLog = {Step("ada", Action::COMBAT_ACTION_USE_CARD, 3)};
    Resolve<CombatUpdateQueue>()->Enqueue(first);
    // Two records wait in the queue at once. RunFrames hands both over, so the count drops to 0
    // while their actions are still playing.
    Resolve<CombatUpdateQueue>()->Enqueue(Message(State::OPPONENT_PICK_MOVE, "npc"));
    RunFrames();
    EXPECT_EQ(Resolve<CombatUpdateQueue>()->Count(), 0u);
    EXPECT_TRUE(m_playback->IsRunningAction());
    // Starting a session must empty the playback by itself, as no frame runs between this call and
    // the check.
    m_sessions->StartSession(Message(State::START_COMBAT), {}, {});
    EXPECT_FALSE(m_playback->IsRunningAction());
}

} // namespace
} // namespace Tavro
