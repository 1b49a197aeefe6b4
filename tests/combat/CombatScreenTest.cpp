/*
 * Drives the combat screen end to end against a sandboxed server: touch gestures on the hand
 * become move requests, and the messages that come back are drained from the update queue into the
 * session by the tests' own polling. One fixture builds the container, signs in and places the
 * screen for an ordinary fight. A second derives from it, adds the tutorial's services to the
 * running container and replaces the screen. A test that swipes first gets a fight going and waits
 * for the player's turn. Plain runs of frames let the screen react and animate but apply no queued
 * combat message.
 */
#include "account/api/notifications/InboxNotification.h"
#include "combat/api/CombatantSignals.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/archives/CombatInfoToastAssetArchive.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/core/CombatSystemInstaller.h"
#include "combat/screens/CombatViewController.h"
#include "combat/session/CombatContext.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "combat/views/hud/StatusEffectView.h"
#include "core/api/state/IGameStateManager.h"
#include "core/options/GameOptions.h"
#include "flows/ftue/FTUEManager.h"
#include "flows/ftue/combat/FTUECombatTutorial.h"
#include "flows/ftue/combat/FTUECombatViewController.h"
#include "inventory/service/VXInventoryService.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "raid/RaidSystemInstaller.h"
#include "raid/api/RaidSignals.h"
#include "raid/emotes/EmoteAssetTemplates.h"
#include "raid/emotes/RaidEmoteAssetArchive.h"
#include "raid/matchmaking/MatchmakingManager.h"
#include "raid/matchmaking/VXMatchmakingService.h"
#include "raid/templates/RaidSettingsTemplate.h"
#include "sandbox/server/features/combat/Combat.h"
#include "sandbox/tour/UiStage.h"
#include "signals/GameStateSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SceneSignals.h"
#include "signals/TemplateSignals.h"
#include "signals/TutorialSignals.h"
#include "signals/UISignals.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/map/FlatMap.h"
#include "tests/support/MockNarrativeManager.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/MockTelemetryManager.h"
#include "tests/support/RPCTest.h"
#include "tests/ui/StageTest.h"
#include "ui/api/icons/UIIconType.h"
#include "ui/controls/UIButton.h"

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using Character = Protos::Common::Character;
using Method = Protos::Method;
using State = CombatV2::CombatV2Proto_CombatState;
using testing::_;
using testing::Return;
using TelemetryStep = Protos::Telemetry::TutorialTelemetryStep;

// The two sides of the fights below, in the order in which PrepareDebugCombat takes them. The
// fixture registers a character template for each, so changing a character here means changing its
// template id there as well.
constexpr Character ROBOT = Character::CHARACTER_KESTRIN;
constexpr Character ENEMY = Character::CHARACTER_NOCTURI_SOLDIER;

/// The fight's screen on its layout, with the combat manager against the sandbox's server. The test plays the
/// playback's part: each queued combat message is applied to the session at once.
class CombatScreen : public Sandbox::WithSandbox<StageTest> {
protected:
    // Declares signals and binds services first, then starts the container, signs in and fills in
    // the templates, and places the screen last. The screen is therefore created against a running
    // container, a signed-in account and known characters.
    CombatScreen()
    {
        InstallRPCManager(GetContainer());
        Container& container = GetContainer();
        // The derived fixture declares its further signals itself, so a signal that both kinds of
        // fight need belongs in this list.
        for (const SignalType& type : {SignalType::Of<CombatDidJoinSignal>(),
                                       SignalType::Of<CombatDidNotJoinSignal>(),
                                       SignalType::Of<CombatDidLeaveSignal>(),
                                       SignalType::Of<CombatDidNotLeaveSignal>(),
                                       SignalType::Of<CombatDidReceiveRewardsSignal>(),
                                       SignalType::Of<CombatDidNotReceiveRewardsSignal>(),
                                       SignalType::Of<CombatNPCDidPickMoveSignal>(),
                                       SignalType::Of<CombatDidFinishSignal>(),
                                       SignalType::Of<CombatRaidTurnDidRunOutOfTimeSignal>(),
                                       SignalType::Of<CombatPlayerDidPickMoveSignal>(),
                                       SignalType::Of<CombatDidSkipIntroSignal>(),
                                       SignalType::Of<CombatSessionStateDidChangeSignal>(),
                                       SignalType::Of<CombatSessionDidStartSignal>(),
                                       SignalType::Of<CombatSessionPlayersDidUpdateSignal>(),
                                       SignalType::Of<CombatSessionDidEndSignal>(),
                                       SignalType::Of<CombatSessionDidLogSignal>(),
                                       SignalType::Of<CombatEmoteLogDidUpdateSignal>(),
                                       SignalType::Of<CombatRaidSpinnerOnSignal>(),
                                       SignalType::Of<CombatRaidSpinnerOffSignal>(),
                                       SignalType::Of<CombatRaidSessionDidFinishSignal>(),
                                       SignalType::Of<CombatRaidWillStartFloorSignal>(),
                                       SignalType::Of<CombatRaidDidCompleteFloorSignal>(),
                                       SignalType::Of<CombatRaidPlayerDidFaintSignal>(),
                                       SignalType::Of<CombatantDidSpawnSignal>(),
                                       SignalType::Of<CombatantStatsDidUpdateSignal>(),
                                       SignalType::Of<CombatIdleCamEnabledStateDidChangeSignal>(),
                                       SignalType::Of<NarrativeActionWasTakenSignal>(),
                                       SignalType::Of<PlayerDidTriggerTutorialModalSignal>(),
                                       SignalType::Of<LobbyDidUpdateSignal>(),
                                       SignalType::Of<InboxDidUpdateSignal>(),
                                       SignalType::Of<GameStateDidHardResetSignal>()})
            Bus().AddSignalDeclaration(type);
        // The container gets references to members of the fixture, not objects of its own, so a
        // test can still change how these doubles answer after they are bound.
        container.BindInstance<IGameStateManager>(Ref(&m_states));
        container.BindInstance<IPlayerManager>(Ref(&m_player));
        // An ordinary fight belongs to a player who is past the tutorial. The first-fight fixture
        // sets the same call to false later, and in gMock the newest matching ON_CALL wins.
        ON_CALL(m_player, HasCompletedTutorial).WillByDefault(Return(true));
        container.Bind<RaidSettingsTemplate>().WithInterfaces();
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        CombatSystemInstaller().InstallBindings(container);
        RaidSystemInstaller().InstallBindings(container);
        container.Bind<VXMatchmakingService>().InterfacesOnly();
        container.Bind<MatchmakingManager>().WithInterfaces();
        container.BindInstance(Content::Load<StatusEffectView>("combat/StatusIcon"));
        container.Bind<StatusEffectView::FactoryImpl>().As<StatusEffectView::Factory>();
        const Ref<Transform> toastParent(&Window().RootView()->GetTransform());
        container.Bind<Tarrow::PrefabPool>(toastParent);
        container.BindInstance(Content::Load<CombatInfoToastAssetArchive>("combat/InfoToastArchive")).Queued();
        container.Bind<CombatToastViewPool>(toastParent);
        // The raid group's emote picker, which offers no emote here.
        container.Bind<EmoteAssetTemplates>().WithInterfaces();
        container.Bind<RaidEmoteAssetArchive>().As<IAsyncAssetArchive<Protos::Emote::EmoteType, Sprite>>();
        StartContainer();
        RunFrames();
        // Kept because a test may reach into the server's state for this account, as the
        // refused-move test does.
        m_account = SignIn();
        const auto templates = Resolve<CombatGameMasterTemplates>();
        // Only the character is set in these two templates; their other fields keep their
        // defaults.
        templates->AddOrUpdateCharacter("COMBAT_CHARACTER_KESTRIN", {.Character = ROBOT});
        templates->AddOrUpdateCharacter("COMBAT_CHARACTER_NOCTURI_SOLDIER", {.Character = ENEMY});
        m_screen = Place<CombatViewController>(R"({"from": "@builtin/combat/CombatScreen"})");
    }

    // Empties the queue in one go and ends at the first null message. The state goes in last, so
    // whatever reacts to a new state already finds the logs and players of the same message in the
    // session.
    void Play()
    {
        const auto sessions = Resolve<CombatSessionManager>();
        while (const CombatUpdateQueue::Message message = Resolve<CombatUpdateQueue>()->TryDequeue()) {
            sessions->SetLogs(*message);
            sessions->SetPlayerStates(message);
            sessions->SetState(*message);
        }
    }

    // Drains the queue before each check, so the condition is judged on the newest messages.
    // Waiting with RunUntil alone would leave a fight standing where it is, since its messages
    // would stay in the queue.
    bool PlayUntil(const std::function<bool()>& condition)
    {
        return RunUntil([&] {
            Play();
            return condition();
        });
    }

    // The fight's state and the hand's own lock are separate, and a swipe makes a move only when
    // both allow it. Reach, in the first-fight fixture, waits for the state alone, because there
    // the tutorial decides when the hand opens.
    bool IsPlayersTurn() const { return m_screen->CurrentState() == State::PICK_MOVE && Hand().IsInteractable(); }

    // Looked up anew on each call, so it follows m_screen when the derived fixture replaces the
    // screen. The result is dereferenced at once, so the layout must hold an object named Hand
    // with this component.
    ChoiceInterfaceView& Hand() const { return *Find(*m_screen, "Hand")->GetComponent<ChoiceInterfaceView>(); }

    // Starts a prepared fight without any matchmaking and returns once the player can swipe. It
    // gives no result because ASSERT_TRUE can only be used in a function that returns void.
    void Join()
    {
        const auto context = Resolve<CombatContext>();
        ASSERT_TRUE(context->PrepareDebugCombat(ROBOT, ENEMY, false));
        Resolve<ICombatManager>()->StartCombat(context, true, {});
        ASSERT_TRUE(PlayUntil([&] { return IsPlayersTurn(); }));
    }

    /// Drags the hand across most of its width, to the right or to the left.
    void Swipe(float direction)
    {
        // Measured at each swipe, so the gesture fits the hand's place and size on the screen at
        // that moment.
        const Rect rect = Hand().GetRectTransform().ScreenRect();
        const Vector2 from = rect.Center();
        InputFeed::TouchDown(from);
        RunFrames(2);
        // Six moves of 15% of the width each end at 90%, the same point at which the finger lifts.
        // For a hand 200 wide and a direction of -1 the offsets run -30, -60 and so on to -180.
        // The frame after each move makes this a drag seen in steps instead of one jump.
        for (int step = 1; step <= 6; ++step) {
            InputFeed::TouchMove(from + Vector2(direction * rect.width * 0.15f * float(step), 0));
            RunFrames();
        }
        InputFeed::TouchUp(from + Vector2(direction * rect.width * 0.9f, 0));
        RunFrames(2);
    }

    /// The player's moves, not the opponent's that the manager asks the server for.
    size_t MovesSent()
    {
        // The opponent's moves arrive through the same method and differ only by their NpcMove
        // flag. The count covers the whole test, so a second swipe that gets through makes it 2,
        // not 1.
        const auto moves = GetServer().Received<Method::PICK_COMBAT_MOVE_V2>();
        return size_t(std::ranges::count_if(moves, [](const auto& move) { return !move.NpcMove(); }));
    }

    TestGameStates m_states;
    testing::NiceMock<MockPlayerManager> m_player;
    std::string m_account;
    // The derived fixture destroys the first screen and stores another here, so reach the screen
    // through this member and keep no reference to its parts across that change.
    Ref<CombatViewController> m_screen;
};

TEST_F(CombatScreen, ASwipeMakesOneMoveAndTheHandStaysLockedUntilTheTurnComesBack)
{
    Join();
    // The next check compares the opacity with exactly 1, so the hand gets a moment to finish
    // brightening.
    RunSeconds(0.3);
    EXPECT_EQ(Hand().Opacity(), 1) << "bright on the player's turn";
    Swipe(-1); // A recharge costs nothing, so the server takes it.
    // The queue has not been drained since the swipe, so this state comes from the screen itself
    // and not from a message applied to the session.
    EXPECT_EQ(m_screen->CurrentState(), State::OPPONENT_UPKEEP) << "the screen moves on before the reply";
    EXPECT_FALSE(Hand().IsInteractable());
    RunFrames(2);
    EXPECT_LT(Hand().Opacity(), 1) << "the played card dims while the other side moves";
    // Falls in the locked stretch and must be ignored. It goes the other way from the first swipe,
    // so a leak would show up as a second request in the count below.
    Swipe(1);
    ASSERT_TRUE(PlayUntil([&] { return IsPlayersTurn(); }));
    EXPECT_EQ(MovesSent(), 1u);
    // front() looks at all the requests, the opponent's included, and is the player's because the
    // player moves first. A swipe to the left reaches the server as a discard.
    EXPECT_EQ(GetServer().Received<Method::PICK_COMBAT_MOVE_V2>().front().PlayerCombatAction(),
              CombatV2::CombatActionV2::COMBAT_ACTION_DISCARD_CARD);
}

// The energy is removed on the server only. The client's copy still shows enough, so the swipe
// passes the screen's own check and the refusal has to come back from the server.
TEST_F(CombatScreen, ARefusedMoveGivesTheTurnBackToTheHand)
{
    Join();
    // The server's robot has no energy left, so it refuses the card that the screen thought affordable.
    const std::string id = Resolve<CombatSessionManager>()->Session()->Id();
    // A reference into the server's live state, so the change below affects how it judges the next
    // move. Join has just created this fight, which is why the lookup is expected to succeed.
    auto& fight = *GetServer().GetAccount(m_account)->Get<Sandbox::CombatsState>().combats.TryGet(id);
    // begin() stands for the player's own entry, so this relies on that entry coming first among
    // the server's players.
    fight.combat.Players.begin()->second.Character.Mutable().CombatStats[int32_t(
        CombatV2::CombatStatV2::COMBAT_STAT_ENERGY)] = 0;
    // Must be the swipe to the right, which plays the card and costs energy. A recharge to the
    // left is free and could not be refused for this reason.
    Swipe(1);
    ASSERT_TRUE(PlayUntil([&] { return IsPlayersTurn(); }));
    EXPECT_EQ(MovesSent(), 1u);
    EXPECT_EQ(TakeErrors("ERROR_INSUFFICIENT_ENERGY"), 1);
    // The hand takes the next move.
    Swipe(-1);
    // Two, because the refused move reached the server as well and is part of the count.
    EXPECT_EQ(MovesSent(), 2u);
}

TEST_F(CombatScreen, TheUltimateButtonLooksAndActsReadyOnlyOnATurnWithAFullCharge)
{
    const auto& ultimate = *Find(*m_screen, "Ultimate")->GetComponent<UIButton>();
    EXPECT_TRUE(ultimate.Disabled()) << "dimmed before the first turn";
    Join();
    EXPECT_TRUE(ultimate.Disabled()) << "an empty charge on the player's turn";
    EXPECT_FALSE(ultimate.IsInteractable());
    // Half opacity is the dimmed look. The test checks it beside the two flags, so the button's
    // appearance and its behaviour cannot drift apart unnoticed.
    EXPECT_EQ(ultimate.Opacity(), 0.5f);
    // Reads the client's session, so it tells what the last applied message said and changes only
    // when the queue is drained.
    const auto isReady = [&] {
        return Resolve<CombatSessionManager>()->Session()->GetActivePlayer(0)->Character.IsUltimateReady();
    };
    // Recharges are free, so they pass turns while the charge builds up. The limit of eight turns
    // makes a charge that never fills end in the failed assertion below instead of an endless
    // loop.
    for (int turn = 0; turn < 8 && !isReady(); ++turn) {
        Swipe(-1);
        ASSERT_TRUE(PlayUntil([&] { return IsPlayersTurn(); }));
    }
    ASSERT_TRUE(isReady());
    EXPECT_FALSE(ultimate.Disabled());
    EXPECT_TRUE(ultimate.IsInteractable());
    EXPECT_EQ(ultimate.Opacity(), 1);
    // Nothing drains the queue between this swipe and the check, so the button has to dim because
    // of the move itself and not because of the server's reply.
    Swipe(-1);
    EXPECT_TRUE(ultimate.Disabled()) << "dimmed again once the move is made";
}

/// The new player's first fight: the experience runs, the tutorial stands ready, and the screen is placed anew so that
/// its tutorial part sees the experience from the start.
class FirstFight : public CombatScreen {
protected:
    // Runs after the base constructor, so the container is already started and a screen already
    // stands. The order from here on is signals, services, the switches for the experience, the
    // tutorial's objects, the recorders, and only then the new screen.
    FirstFight()
    {
        for (const SignalType& type :
             {SignalType::Of<LoginDidSucceedSignal>(), SignalType::Of<TutorialThreadDidCompleteSignal>(),
              SignalType::Of<GameMasterTemplatesDidUpdateSignal>(), SignalType::Of<SceneDidFinishLoadingSignal>(),
              SignalType::Of<NarrativeDidBeginAwaitingActionSignal>(),
              SignalType::Of<NarrativeStoryDidTakeActionSignal>(), SignalType::Of<NarrativeStoryDidSkipSignal>(),
              SignalType::Of<CodenameDidChangeSignal>(), SignalType::Of<CodenameChangeDidFailSignal>(),
              SignalType::Of<ProfilePictureDidChangeSignal>(), SignalType::Of<ProfilePictureChangeDidFailSignal>(),
              SignalType::Of<CombatAnimationWasTriggeredSignal>(), SignalType::Of<NarrativeClearMessagesSignal>()})
            Bus().AddSignalDeclaration(type);
        Container& container = GetContainer();
        container.BindInstance<INarrativeManager>(Ref(&m_narrative));
        container.BindInstance<ITelemetryManager>(Ref(&m_telemetry));
        container.BindInstance<IMapManager>(Ref(&m_map));
        container.Bind<VXInventoryService>().WithInterfaces();
        ON_CALL(m_player, HasCompletedTutorial).WillByDefault(Return(false));
        ON_CALL(m_player, IsLoggedIn).WillByDefault(Return(true));
        // Both switches are turned on before the manager, the tutorial and the new screen exist,
        // so none of them is created while the experience is still off.
        Resolve<GameOptions>()->CurrentOptions().FTUEEnabled = true;
        Resolve<Sandbox::UiStage>()->isInTutorial = true;
        m_ftue = Instantiate(Content::Parse<FTUEManager>(
            R"({"FTUEManager": {"m_ftueTutorials": ["Map", "Combat", "PostCombatWelcome"]}})"));
        // Bound before the tutorial and the screen are made, so that both can be given this same
        // manager.
        container.BindInstance(m_ftue);
        m_tutorial = Instantiate(Content::Parse<FTUECombatTutorial>(R"({"FTUECombatTutorial": {}})"));
        // The recorders are created ahead of the screen, so signals fired while it is being placed
        // are caught too.
        m_modals = Recorded<PlayerDidTriggerTutorialModalSignal>();
        m_clears = Recorded<NarrativeClearMessagesSignal>();
        // The base fixture's screen was placed before the experience was switched on. Removing it
        // first leaves a single screen to react to the swipes and signals.
        Destroy(Ref<Object>(&m_screen->GetSceneObject()));
        m_screen = Place<CombatViewController>(R"({"from": "@builtin/combat/CombatScreen"})");
    }

    // Creates a recorder and returns a pointer to its growing list. The caller doesn't own the
    // list and can keep reading it as signals arrive, while another call starts a separate
    // recording that misses the earlier signals.
    template <class Signal>
    std::vector<Signal>* Recorded()
    {
        return &GetContainer().Create<SignalRecorder<Signal>>()->signals;
    }

    // The tutorial's part is a component on the same object as the screen's controller, so it
    // changes together with m_screen.
    FTUECombatViewController& Choices() const { return *m_screen->GetComponent<FTUECombatViewController>(); }
    // Plays the story's side by announcing the action it now waits for, then gives the tutorial
    // two frames to respond. The queue is not drained here, so the fight itself does not move on.
    void Await(NarrativeStoryCommandArgument action)
    {
        Bus().Fire(NarrativeDidBeginAwaitingActionSignal{.AwaitAction = action});
        RunFrames(2);
    }
    // Waits for the state without asking whether the hand is open, as the tutorial may still hold
    // it locked. The two extra frames let reactions to the new state finish before the checks.
    void Reach(State state)
    {
        ASSERT_TRUE(PlayUntil([&] { return m_screen->CurrentState() == state; }));
        RunFrames(2);
    }

    testing::NiceMock<MockNarrativeManager> m_narrative;
    testing::NiceMock<MockTelemetryManager> m_telemetry;
    FlatMap m_map;
    Ref<FTUEManager> m_ftue;
    Ref<FTUECombatTutorial> m_tutorial;
    std::vector<PlayerDidTriggerTutorialModalSignal>* m_modals = nullptr;
    std::vector<NarrativeClearMessagesSignal>* m_clears = nullptr;
};

// No fight runs and the story has asked for nothing, so what is hidden here was hidden by placing
// the screen alone.
TEST_F(FirstFight, TheTutorialFindsTheScreensPartWhichHidesTheChoicesTheUltimateAndFlee)
{
    EXPECT_EQ(Choices().IsHidden(), true);
    EXPECT_FALSE(Hand().IsInteractable());
    // An object counts as hidden when the lookup by name finds nothing, so these names have to
    // match those in the layout.
    for (const char* name : {"Flee", "Ultimate", "UltimateInfo"})
        EXPECT_FALSE(Find(*m_screen, name)) << name << " is hidden";
    // Compares identity: the tutorial must hold the component of the newly placed screen, not that
    // of the destroyed one.
    EXPECT_EQ(m_tutorial->ScreenComponent(), Ref(&Choices()));
}

TEST_F(FirstFight, EachRightSwipeWaitsForThePlayersTurnThenLetsOnlyThatSwipeThroughOnceAndLocksAgain)
{
    using Argument = NarrativeStoryCommandArgument;
    // Join does not fit here. It prepares and starts the fight in one go, while this request has
    // to come between the two steps.
    const auto context = Resolve<CombatContext>();
    ASSERT_TRUE(context->PrepareDebugCombat(ROBOT, ENEMY, false));
    // Asked for before the player's turn: it waits.
    Await(Argument::CombatSwipeRight);
    EXPECT_TRUE(m_modals->empty());
    // Only reports whose data is "Request" are kept, so others of the combat tutorial do not
    // disturb the exact comparison at the end. Recording begins after the first Await, yet the
    // list must hold that request's step, so the step is reported when the waiting request takes
    // effect.
    std::vector<std::pair<TelemetryStep, std::string>> steps;
    ON_CALL(m_telemetry, FTUETutorialActionTaken(PlayerTutorialType::Combat, _, _))
        .WillByDefault([&](PlayerTutorialType, TelemetryStep step, const std::string& data) {
            if (data == "Request")
                steps.emplace_back(step, data);
        });
    Resolve<ICombatManager>()->StartCombat(context, true, {});
    Reach(State::PICK_MOVE);
    ASSERT_EQ(m_modals->size(), 1U) << "the attack's tip, once";
    EXPECT_EQ(m_modals->back().PlayerTutorialType, PlayerTutorialType::FTUECombatAttack);
    EXPECT_EQ(m_modals->back().ConfirmTextID, "ID_BUTTON_JIT_START");
    EXPECT_TRUE(Hand().IsInteractable());
    EXPECT_FALSE(Hand().IsOptionDisabled(ChoiceInterfaceView::Option::Right));
    for (const auto option :
         {ChoiceInterfaceView::Option::Left, ChoiceInterfaceView::Option::Up, ChoiceInterfaceView::Option::Down})
        EXPECT_TRUE(Hand().IsOptionDisabled(option));

    // The hand is interactable now, but its left option is disabled, so the gesture runs its full
    // length without making a move.
    Swipe(-1);
    EXPECT_EQ(MovesSent(), 0U) << "a recharge is not what the tutorial asked for";
    Swipe(1);
    EXPECT_EQ(MovesSent(), 1U);
    EXPECT_TRUE(Choices().IsHidden()) << "locked after the move";
    EXPECT_TRUE(Hand().IsOptionDisabled(ChoiceInterfaceView::Option::Right));
    EXPECT_FALSE(m_clears->empty()) << "the story's bubble goes";

    // As the story asks again on the player's next turn, for a block, there is no tip.
    Reach(State::PICK_MOVE);
    Await(Argument::CombatSwipeRight);
    EXPECT_EQ(m_modals->size(), 1U);
    EXPECT_FALSE(Choices().IsHidden());
    // The same awaited argument gives two different steps, the swipe first and the block second,
    // so the tutorial has to remember across requests how far it has come.
    EXPECT_EQ(steps, (std::vector<std::pair<TelemetryStep, std::string>>{
                         {TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_SWIPE_RIGHT, "Request"},
                         {TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_BLOCK, "Request"}}));
}

TEST_F(FirstFight, TheRechargeTipNamesTheCardsCostAndTheFightsEndPlaysOutOnItsTimes)
{
    using Argument = NarrativeStoryCommandArgument;
    // A reference to the recorder's own list, so the counts below include signals that arrive
    // after this line.
    auto& actions = *Recorded<NarrativeActionWasTakenSignal>();
    const auto taken = [&](Argument action) {
        return std::ranges::count(actions, action, &NarrativeActionWasTakenSignal::NarrativeCommand);
    };
    // Asked before any fight exists. With no active player the cost comes out as 0 and one error
    // is logged, which the next line accounts for.
    EXPECT_EQ(m_tutorial->GetNextCardEnergy(), 0);
    EXPECT_EQ(TakeErrors("[NullReference] Active player is null"), 1);

    const auto context = Resolve<CombatContext>();
    ASSERT_TRUE(context->PrepareDebugCombat(ROBOT, ENEMY, false));
    Resolve<ICombatManager>()->StartCombat(context, true, {});
    Reach(State::PICK_MOVE);
    Await(Argument::CombatSwipeLeft);
    ASSERT_EQ(m_modals->size(), 1U);
    EXPECT_EQ(m_modals->back().PlayerTutorialType, PlayerTutorialType::FTUECombatDiscard);
    EXPECT_EQ(m_modals->back().UIIconType, UIIconType::Energy);
    // The expected cost is read from the card on top of the deck, so the test does not depend on
    // which card was dealt.
    const auto hand = Resolve<CombatSessionManager>()->Session()->GetActivePlayer(0)->Character.Deck.CurrentCard;
    ASSERT_TRUE(hand);
    EXPECT_EQ(m_modals->back().IconOverlayText, std::to_string(hand->EnergyCost()));
    EXPECT_FALSE(Hand().IsOptionDisabled(ChoiceInterfaceView::Option::Left));
    EXPECT_TRUE(Hand().IsOptionDisabled(ChoiceInterfaceView::Option::Right));

    // Without the fight's combatants the enemy's fall has no one to play on and reports nothing.
    Await(Argument::CorvielDefeat);
    EXPECT_EQ(taken(Argument::CorvielDefeat), 0);
    Await(Argument::CorvielFlyAway);
    // The two waits bracket the delay: nothing after 4.5 seconds, done by 5.5. The half second on
    // either side leaves room for the frames that Await runs on top.
    RunSeconds(4.5);
    EXPECT_EQ(taken(Argument::CorvielFlyAway), 0);
    RunSeconds(1);
    EXPECT_EQ(taken(Argument::CorvielFlyAway), 1) << "five seconds later";

    Await(Argument::EndFTUECombat);
    // The request for the rewards marks the end of the fight, so its absence after 2.5 seconds
    // shows that the end is held back for a while after the story asks for it.
    RunSeconds(2.5);
    EXPECT_TRUE(GetServer().Received<Method::GET_COMBAT_REWARDS_V2>().empty());
    // Two separate waits, since the report to the story and the request to the server need not
    // fall in the same frame.
    ASSERT_TRUE(RunUntil([&] { return taken(Argument::EndFTUECombat) == 1; }));
    EXPECT_TRUE(RunUntil([&] { return GetServer().Received<Method::GET_COMBAT_REWARDS_V2>().size() == 1; }))
        << "the fight is ended";
}

} // namespace
} // namespace Tavro
