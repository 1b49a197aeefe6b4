#include "account/notifications/InboxNotification.h"
#include "combat/archives/CombatInfoToastAssetArchive.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/core/CombatSystemInstaller.h"
#include "combat/core/ICombatManager.h"
#include "combat/screens/CombatViewController.h"
#include "combat/session/CombatContext.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "combat/views/hud/StatusEffectView.h"
#include "core/state/IGameStateManager.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/core/Rpc.h"
#include "raid/matchmaking/MatchmakingManager.h"
#include "raid/matchmaking/VXMatchmakingService.h"
#include "raid/templates/RaidSettingsTemplate.h"
#include "sandbox/server/features/Combat.h"
#include "signals/CombatantSignals.h"
#include "signals/NarrativeSignals.h"
#include "signals/RaidSignals.h"
#include "signals/UISignals.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/RPCTest.h"
#include "tests/ui/StageTest.h"

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using Character = Protos::Common::Character;
using Method = Protos::Method;
using State = CombatV2::CombatV2Proto_CombatState;
using testing::Return;

constexpr Character ROBOT = Character::CHARACTER_KESTRIN;
constexpr Character ENEMY = Character::CHARACTER_NOCTURI_SOLDIER;

/// The fight's screen on its layout, with the combat manager against the sandbox's server. The test plays the
/// playback's part: each queued combat message is applied to the session at once.
class CombatScreen : public Sandbox::WithSandbox<StageTest> {
protected:
    CombatScreen()
    {
        InstallRPCManager(GetContainer());
        Container& container = GetContainer();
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
                                       SignalType::Of<InboxDidUpdateSignal>()})
            Bus().AddSignalDeclaration(type);
        container.BindInstance<IGameStateManager>(Ref(&m_states));
        container.BindInstance<IPlayerManager>(Ref(&m_player));
        ON_CALL(m_player, HasCompletedTutorial).WillByDefault(Return(true));
        container.Bind<RaidSettingsTemplate>().WithInterfaces();
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        CombatSystemInstaller().InstallBindings(container);
        container.Bind<VXMatchmakingService>().InterfacesOnly();
        container.Bind<MatchmakingManager>().WithInterfaces();
        container.BindInstance(Content::Load<StatusEffectView>("combat/StatusIcon"));
        container.Bind<StatusEffectView::FactoryImpl>().As<StatusEffectView::Factory>();
        const Ref<Transform> toastParent(&Window().RootView()->GetTransform());
        container.Bind<Tarrow::PrefabPool>(toastParent);
        container.BindInstance(Content::Load<CombatInfoToastAssetArchive>("combat/InfoToastArchive")).Queued();
        container.Bind<CombatToastViewPool>(toastParent);
        StartContainer();
        RunFrames();
        m_account = SignIn();
        const auto templates = Resolve<CombatGameMasterTemplates>();
        templates->AddOrUpdateCharacter("COMBAT_CHARACTER_KESTRIN", {.Character = ROBOT});
        templates->AddOrUpdateCharacter("COMBAT_CHARACTER_NOCTURI_SOLDIER", {.Character = ENEMY});
        m_screen = Place<CombatViewController>(R"({"from": "@builtin/combat/CombatScreen"})");
    }

    void Play()
    {
        const auto sessions = Resolve<CombatSessionManager>();
        while (const CombatUpdateQueue::Message message = Resolve<CombatUpdateQueue>()->TryDequeue()) {
            sessions->SetLogs(*message);
            sessions->SetPlayerStates(message);
            sessions->SetState(*message);
        }
    }

    bool PlayUntil(const std::function<bool()>& condition)
    {
        return RunUntil([&] {
            Play();
            return condition();
        });
    }

    bool IsPlayersTurn() const { return m_screen->CurrentState() == State::PICK_MOVE && Hand().IsInteractable(); }

    ChoiceInterfaceView& Hand() const { return *Find(*m_screen, "Hand")->GetComponent<ChoiceInterfaceView>(); }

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
        const Rect rect = Hand().GetRectTransform().ScreenRect();
        const Vector2 from = rect.Center();
        InputFeed::TouchDown(from);
        RunFrames(2);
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
        const auto moves = GetServer().Received<Method::PICK_COMBAT_MOVE_V2>();
        return size_t(std::ranges::count_if(moves, [](const auto& move) { return !move.NpcMove(); }));
    }

    TestGameStates m_states;
    testing::NiceMock<MockPlayerManager> m_player;
    std::string m_account;
    Ref<CombatViewController> m_screen;
};

TEST_F(CombatScreen, ASwipeMakesOneMoveAndTheHandStaysLockedUntilTheTurnComesBack)
{
    Join();
    RunSeconds(0.3);
    EXPECT_EQ(Hand().Opacity(), 1) << "bright on the player's turn";
    Swipe(-1); // A recharge costs nothing, so the server takes it.
    EXPECT_EQ(m_screen->CurrentState(), State::OPPONENT_UPKEEP) << "the screen moves on before the reply";
    EXPECT_FALSE(Hand().IsInteractable());
    RunFrames(2);
    EXPECT_LT(Hand().Opacity(), 1) << "the played card dims while the other side moves";
    Swipe(1);
    ASSERT_TRUE(PlayUntil([&] { return IsPlayersTurn(); }));
    EXPECT_EQ(MovesSent(), 1u);
    EXPECT_EQ(GetServer().Received<Method::PICK_COMBAT_MOVE_V2>().front().PlayerCombatAction(),
              CombatV2::CombatActionV2::COMBAT_ACTION_DISCARD_CARD);
}

TEST_F(CombatScreen, ARefusedMoveGivesTheTurnBackToTheHand)
{
    Join();
    // The server's robot has no energy left, so it refuses the card that the screen thought affordable.
    const std::string id = Resolve<CombatSessionManager>()->Session()->Id();
    auto& fight = *GetServer().GetAccount(m_account)->Get<Sandbox::CombatsState>().combats.TryGet(id);
    fight.combat.Players.begin()->second.Character.Mutable().CombatStats[int32_t(
        CombatV2::CombatStatV2::COMBAT_STAT_ENERGY)] = 0;
    Swipe(1);
    ASSERT_TRUE(PlayUntil([&] { return IsPlayersTurn(); }));
    EXPECT_EQ(MovesSent(), 1u);
    EXPECT_EQ(TakeErrors("ERROR_INSUFFICIENT_ENERGY"), 1);
    // The hand takes the next move.
    Swipe(-1);
    EXPECT_EQ(MovesSent(), 2u);
}

} // namespace
} // namespace Tavro
