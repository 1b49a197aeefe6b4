/*
 * Runs a scripted fight as a set of answers to signals. StartTutorial fills the combat context
 * with an enemy built on the spot and asks the combat manager to join. From then on the story
 * leads: an awaiting-action signal shows a swipe or plays an ending, and an action-taken signal,
 * from the player's move or from this class, reports the step as done. The swipe routines wait
 * until the combat screen's component has been found and the session is in PICK_MOVE. The signal
 * handlers do nothing while the tutorial is inactive.
 */
#include "flows/ftue/combat/FTUECombatTutorial.h"

#include "account/api/player/IPlayerManager.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/api/session/ICombatSession.h"
#include "combat/combatants/CombatCharacterAnimationController.h"
#include "combat/screens/CombatViewController.h"
#include "combat/session/CombatContext.h"
#include "combat/session/CombatSessionManager.h"
#include "core/api/state/IGameStateManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "flows/ftue/FTUEManager.h"
#include "flows/ftue/FTUEPOI.h"
#include "flows/ftue/combat/FTUECombatViewController.h"
#include "map/api/space/IMapManager.h"
#include "map/regions/characters/MapCharacterData.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "missions/chat/PositionalChatViewController.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "telemetry/api/ITelemetryManager.h"
#include "ui/api/icons/UIIconType.h"

namespace Tavro {

using Self = FTUECombatTutorial;
using Argument = NarrativeStoryCommandArgument;
using TelemetryStep = Protos::Telemetry::TutorialTelemetryStep;
using CombatState = Protos::CombatV2::CombatV2Proto_CombatState;
using JoinStatus = Protos::Tutorial::TutorialJoinNpcCombatV2OutProto_Status;

namespace {

// The tutorial fight's cards whose use the story asks for: the first attack, then the block.
constexpr int32_t ATTACK_CARD_ID = 5200;
constexpr int32_t BLOCK_CARD_ID = 5201;

} // namespace

void FTUECombatTutorial::Describe(TypeBuilder<FTUECombatTutorial>& type)
{
    type.Field<&Self::m_tutorialFollower>(Optional)
        .Field<&Self::m_tutorialAvatar>(Optional)
        .Field<&Self::m_FirstJITConfirmID>(Optional)
        .Field<&Self::m_secondJITConfirmID>(Optional)
        .Field<&Self::m_corvielFlyAwayDuration>(Optional)
        .Field<&Self::m_kestrinVictoryPoseDuration>(Optional)
        .Inject(&Self::m_combatManager)
        .Inject(&Self::m_combatSessionManager)
        .Inject(&Self::m_combatContext)
        .Inject(&Self::m_ftueManager)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_mapManager)
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_telemetryManager, Optional)
        .AfterInject(&Self::OnInjected);
}

void FTUECombatTutorial::OnInjected()
{
    // Registration waits for injection because it needs the manager; OnDestroy makes the matching
    // call, since the manager is handed a plain pointer to this component.
    m_ftueManager->RegisterCombatTutorial(this);
}

void FTUECombatTutorial::OnDestroy()
{
    if (m_ftueManager)
        m_ftueManager->UnregisterCombatTutorial();
}

bool FTUECombatTutorial::IsActive() const
{
    return m_ftueManager->FTUEIsActive();
}

// Without a telemetry manager the step is dropped silently. The swipe routines pass "Request" when
// a swipe is offered and the action handler passes "Action" when it is made, which pairs the two
// records of one step.
void FTUECombatTutorial::Action(TutorialTelemetryStep step, const std::string& optionalData)
{
    if (m_telemetryManager)
        m_telemetryManager->FTUETutorialActionTaken(PlayerTutorialType::Combat, step, optionalData);
}

// Reports an awaited step to the story. The same signal comes back to this class's own handler,
// where the commands sent from here reach the default case and so do not lock the options.
void FTUECombatTutorial::TakeAction(int32_t command)
{
    m_signalBus->Fire(NarrativeActionWasTakenSignal{.NarrativeCommand = Argument(command)});
}

void FTUECombatTutorial::StartTutorial()
{
    StartTutorialCombat();
}

void FTUECombatTutorial::InitializeMapObjects()
{
    for (const Ref<SceneObject>& object : {m_tutorialFollower, m_tutorialAvatar})
        if (object)
            object->SetActive(false);
}

void FTUECombatTutorial::StartTutorialCombat()
{
    InitializeMapObjects();
    // The enemy is not taken from an object on the map, so it is placed at the geographic position
    // of the world origin, and the POI uses the same point.
    const LatLng origin = m_mapManager->WorldToGeoPosition(Vector3::Zero());
    Protos::Map::CharacterMapObjectProto enemy;
    enemy.SpawnLocation.Mutable().Location =
        Protos::Map::VertexProto{.LatDegrees = origin.Latitude, .LngDegrees = origin.Longitude};
    enemy.CharacterDisplay.Mutable().Character = Protos::Common::Character::CHARACTER_CORVIEL_FTUE;
    const std::string regionID = m_ftueManager->FTUERegionID().value_or(std::string());
    const auto enemyData = std::make_shared<const MapCharacterData>(enemy, regionID);
    const FTUEPOI poi(regionID, origin);
    // The context has to be filled before the next call, which hands it to the combat manager.
    m_combatContext->PrepareCombat(Protos::Common::Character::CHARACTER_KESTRIN, enemyData, poi.Info(),
                                   Protos::CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_TUTORIAL_STANDARD,
                                   Protos::Tutorial::Tutorial::TUTORIAL_COMBAT, false, false, 0);
    m_combatManager->StartTutorialCombat(
        m_combatContext, {this, [this](const JoinStatus& status) {
                              if (status == JoinStatus::SUCCESS) {
                                  m_signalBus->Fire(CombatIdleCamEnabledStateDidChangeSignal{.IsEnabled = false});
                                  return;
                              }
                              // A tutorial fight that cannot be joined is given up, as done.
                              m_playerManager->CompleteTutorial(PlayerTutorialType::Combat);
                          }});
}

void FTUECombatTutorial::OnSignalFired(const ViewControllerDidLoadSignal& signal)
{
    // The cast keeps other screens from replacing the stored component. Until a combat screen has
    // loaded during the tutorial the component is null, and IsReadyToStart holds the swipe
    // routines back.
    if (!IsActive() || !signal.ViewController
        || !dynamic_cast<const CombatViewController*>(signal.ViewController.Get()))
        return;
    m_ftueCombatViewController = signal.ViewController->GetComponent<FTUECombatViewController>();
}

void FTUECombatTutorial::OnSignalFired(const CombatSessionStateDidChangeSignal& signal)
{
    // The idle camera is already turned off on joining; this repeats it each time a move is to be
    // picked. It is turned on again when the tutorial completes.
    if (IsActive() && signal.CurrentState == CombatState::PICK_MOVE)
        m_signalBus->Fire(CombatIdleCamEnabledStateDidChangeSignal{.IsEnabled = false});
}

void FTUECombatTutorial::OnSignalFired(const TutorialDidCompleteSignal&)
{
    if (IsActive())
        m_signalBus->Fire(CombatIdleCamEnabledStateDidChangeSignal{.IsEnabled = true});
}

void FTUECombatTutorial::OnSignalFired(const CombatAnimationWasTriggeredSignal& signal)
{
    if (!IsActive() || signal.SlotType != SlotType::NPC
        || signal.AnimationID.AnimationType != CombatAnimationType::Intro)
        return;
    Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_INTRO, {});
    TakeAction(int32_t(Argument::CorvielCombatIntro));
}

// Polled by the swipe routines, so that a hint appears only when there is a screen to show it on
// and a move to be picked.
bool FTUECombatTutorial::IsReadyToStart() const
{
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    return m_ftueCombatViewController && session && session->State() == CombatState::PICK_MOVE;
}

void FTUECombatTutorial::OnSignalFired(const NarrativeDidBeginAwaitingActionSignal& signal)
{
    if (!IsActive())
        return;
    // Steps with a fixed length run as routines and report through TakeAction when they end. The
    // swipe routines do not call it, because that report has to come from the player's move.
    switch (signal.AwaitAction) {
    case Argument::NocturiTurn:
        if (m_ftueCombatViewController)
            m_ftueCombatViewController->ToggleHidden(true);
        break;
    case Argument::CombatSwipeLeft:
        StartRoutine(SwipeLeft());
        break;
    case Argument::CombatSwipeRight:
        StartRoutine(SwipeRight());
        break;
    case Argument::CorvielDefeat:
        CorvielDefeat();
        break;
    case Argument::FinishCorviel:
        // Coming after the attack and the block, this right swipe is recorded as the finishing
        // one. The call below does not wait for the routine to show its hint.
        StartRoutine(SwipeRight());
        m_combatManager->WaitForFinalFtueMove();
        break;
    case Argument::EndFTUECombat:
        StartRoutine(EndFTUECombat());
        break;
    case Argument::CorvielFlyAway:
        StartRoutine(CorvielFlyAway());
        break;
    default:
        break;
    }
}

// Serves all the right swipes, told apart by two flags that are set in order and never cleared.
// The first call shows the attack modal and records SWIPE_RIGHT, the second records BLOCK, and the
// third and later ones find both flags set and record FINISH_HIM.
Routine FTUECombatTutorial::SwipeRight()
{
    // After this wait the screen component is known to be set, so it is used below without a
    // check.
    co_await WaitUntil([this] { return IsReadyToStart(); });
    TelemetryStep step = TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_FINISH_HIM;
    if (!m_hasAttacked) {
        m_signalBus->Fire(
            PlayerDidTriggerTutorialModalSignal{.PlayerTutorialType = PlayerTutorialType::FTUECombatAttack,
                                                .ConfirmTextID = m_FirstJITConfirmID,
                                                .ForceShow = true,
                                                .UIIconType = UIIconType::None});
        m_hasAttacked = true;
        step = TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_SWIPE_RIGHT;
    } else if (!m_hasBlocked) {
        m_hasBlocked = true;
        step = TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_BLOCK;
    }
    Action(step, "Request");
    m_ftueCombatViewController->ToggleHidden(false);
    if (const Ref<PositionalChatViewController>& overlay = m_ftueManager->TutorialOverlay())
        overlay->ToggleBlockingOverlay(false);
    // This also enables the right swipe again, which is needed because LockOptions leaves all four
    // directions disabled after a move.
    m_ftueCombatViewController->IsolateMove(FTUECombatViewController::Option::Right);
    m_ftueCombatViewController->ToggleSwipeRightHighlight(true);
}

// Offers the discard swipe. The card's energy cost is read after the wait, when a move is being
// picked; a cost of 2 puts "2" on the modal's icon.
Routine FTUECombatTutorial::SwipeLeft()
{
    co_await WaitUntil([this] { return IsReadyToStart(); });
    m_signalBus->Fire(PlayerDidTriggerTutorialModalSignal{.PlayerTutorialType = PlayerTutorialType::FTUECombatDiscard,
                                                          .ConfirmTextID = m_secondJITConfirmID,
                                                          .IconOverlayText = std::to_string(GetNextCardEnergy()),
                                                          .ForceShow = true,
                                                          .UIIconType = UIIconType::Energy});
    Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_SWIPE_LEFT, "Request");
    if (const Ref<PositionalChatViewController>& overlay = m_ftueManager->TutorialOverlay())
        overlay->ToggleBlockingOverlay(false);
    if (m_ftueCombatViewController) {
        m_ftueCombatViewController->ToggleHidden(false);
        m_ftueCombatViewController->IsolateMove(FTUECombatViewController::Option::Left);
        m_ftueCombatViewController->ToggleSwipeLeftHighlight(true);
    }
}

int32_t FTUECombatTutorial::GetNextCardEnergy() const
{
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    // A missing session is folded into a missing player, so both end in the same error and 0.
    const std::optional<CombatPlayer> active = session ? session->GetActivePlayer(0) : std::nullopt;
    if (!active) {
        LogError("[NullReference] Active player is null");
        return 0;
    }
    // Refers into the local above, which has to outlive it.
    const std::optional<CombatCard>& card = active->Character.Deck.CurrentCard;
    if (!card) {
        LogError("[NullReference] Current card for the active player is null");
        return 0;
    }
    return card->EnergyCost();
}

void FTUECombatTutorial::OnSignalFired(const NarrativeActionWasTakenSignal& signal)
{
    if (!IsActive())
        return;
    // The listed commands go on to LockOptions; the others return first, among them those that
    // this class fires through TakeAction.
    switch (signal.NarrativeCommand) {
    case Argument::CombatSwipeLeft:
        Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_SWIPE_LEFT, "Action");
        break;
    case Argument::CombatSwipeRight:
        // The card tells which right swipe was made: 5201 is recorded as the block and 5200 as the
        // attack. With another card nothing is recorded, but the options are still locked.
        if (signal.OptionalInteger == BLOCK_CARD_ID)
            Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_BLOCK, "Action");
        else if (signal.OptionalInteger == ATTACK_CARD_ID)
            Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_SWIPE_RIGHT, "Action");
        break;
    case Argument::NocturiTurn:
    case Argument::PlayerTurn:
        break;
    case Argument::FinishCorviel:
        Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_COMBAT_FINISH_HIM, "Action");
        break;
    default:
        return;
    }
    LockOptions();
}

void FTUECombatTutorial::LockOptions()
{
    if (!m_ftueCombatViewController)
        return;
    m_ftueCombatViewController->LockOptions();
    m_signalBus->Fire(NarrativeClearMessagesSignal{});
}

// Finds the opponent through the player's combatant, plays its defeat and reports the step. All
// lookups come before the first effect, so a missing part leaves the fight untouched.
void FTUECombatTutorial::CorvielDefeat()
{
    const Ref<ICombatantsManager>& combatants = m_ftueManager->CombatantsManager();
    Ref<ICombatant> player;
    if (!combatants || !combatants->TryGetCombatantForPlayer(m_playerManager->Codename(), player))
        return;
    const Ref<ICombatant> opponent = combatants->GetOpponentCombatant(*player);
    if (!opponent || !opponent->AnimationController())
        return;
    m_combatManager->WaitForFinalFtueMove();
    opponent->AnimationController()->TryTriggerAnimation(CombatAnimationID(CombatAnimationType::Defeat));
    TakeAction(int32_t(Argument::CorvielDefeat));
}

// Uses the player's own combatant where CorvielDefeat uses the opponent, and reports nothing:
// EndFTUECombat does that after the pose.
void FTUECombatTutorial::KestrinVictoryPose()
{
    const Ref<ICombatantsManager>& combatants = m_ftueManager->CombatantsManager();
    Ref<ICombatant> player;
    if (!combatants || !combatants->TryGetCombatantForPlayer(m_playerManager->Codename(), player)
        || !player->AnimationController())
        return;
    m_combatManager->WaitForFinalFtueMove();
    player->AnimationController()->TryTriggerAnimation(CombatAnimationID(CombatAnimationType::Victory));
}

// Triggers no animation itself; it only lets the set time pass, 5 seconds by default, before the
// story hears that the step is done.
Routine FTUECombatTutorial::CorvielFlyAway()
{
    co_await WaitSeconds(m_corvielFlyAwayDuration);
    TakeAction(int32_t(Argument::CorvielFlyAway));
}

Routine FTUECombatTutorial::EndFTUECombat()
{
    KestrinVictoryPose();
    // The pose has only been triggered so far; this wait gives it time to be seen before the fight
    // is ended.
    co_await WaitSeconds(m_kestrinVictoryPoseDuration);
    // The tutorial's fight shows no results screen, which would take the player back; the tutorial does so once
    // the rewards are in, and the game-state manager turns that return into the tutorial map.
    m_combatManager->EndCombat({this, [this](const Protos::CombatV2::GetCombatRewardsV2OutProto& reply) {
                                    if (reply.Result == Protos::CombatV2::GetCombatRewardsV2OutProto_Result::SUCCESS)
                                        m_gameStateManager->SetState(GameState::Map);
                                }});
    // Sent without waiting for the rewards reply, so the story can hear of the end before the
    // return to the map.
    TakeAction(int32_t(Argument::EndFTUECombat));
}

} // namespace Tavro
