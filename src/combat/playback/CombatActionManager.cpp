/*
 * Translates each combat record from the update queue into actions on a shared action list. Two
 * states steer the translation: the session's current state decides how the record's logs are
 * played, and the record's own state decides what follows them. The order of adding is the order
 * of playback, so the player states come after the animations and the new combat state closes the
 * record. Most effects on the session are therefore deferred to actions or their callbacks, though
 * a few calls, such as the music change at the end of combat, happen while the record is being
 * translated.
 */
#include "combat/playback/CombatActionManager.h"

#include "account/api/ftue/IFTUEState.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/api/session/ICombatSession.h"
#include "combat/cameras/CombatMusicEmitter.h"
#include "combat/combatants/CombatCharacterAnimationController.h"
#include "combat/playback/actions/CombatActionList.h"
#include "combat/playback/actions/ShowFTUEOverlayAction.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "core/api/state/IGameStateManager.h"
#include "core/audio/AudioAssetManager.h"
#include "core/scenes/SceneTransitionController.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "protocol/combatv2/CombatV2.h"

namespace Tavro {

using Protos::CombatV2::CombatActionV2;
using Protos::CombatV2::CombatTargetV2;
using CombatState = Protos::CombatV2::CombatV2Proto_CombatState;
using CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult;

namespace {

std::vector<CombatSessionLog> LogsOf(const Protos::CombatV2::CombatV2Proto& record)
{
    std::vector<CombatSessionLog> logs;
    logs.reserve(record.CombatLog.size());
    for (const auto& entry : record.CombatLog)
        logs.emplace_back(entry);
    return logs;
}

// An ultimate ability counts as a card here, a discard doesn't; callers that care about discards
// test for them separately.
bool IsPlayedCard(CombatActionV2 action)
{
    return action == CombatActionV2::COMBAT_ACTION_USE_CARD
           || action == CombatActionV2::COMBAT_ACTION_USE_ULTIMATE_ABILITY;
}

} // namespace

void CombatActionSettings::Describe(TypeBuilder<CombatActionSettings>& type)
{
    type.Field<&CombatActionSettings::ActionTimeoutSeconds>(Optional)
        .Field<&CombatActionSettings::NPCCardPreviewDelaySeconds>(Optional);
}

void CombatActionManager::Describe(TypeBuilder<CombatActionManager>& type)
{
    // The first four dependencies are used without a null check, so they must be present. The
    // optional ones are tested before each use.
    type.Inject(&CombatActionManager::m_updateQueue)
        .Inject(&CombatActionManager::m_combatSessionManager)
        .Inject(&CombatActionManager::m_actionList)
        .Inject(&CombatActionManager::m_combatantsManager)
        .Inject(&CombatActionManager::m_sceneTransitionController, Optional)
        .Inject(&CombatActionManager::m_audioAssetManager, Optional)
        .Inject(&CombatActionManager::m_ftueManager, Optional)
        .Inject(&CombatActionManager::m_gameStateManager, Optional);
}

void CombatActionManager::Tick()
{
    // Until the scene may start, records stay in the queue in their order. Once it may, a single
    // tick translates all that are waiting.
    if (m_sceneTransitionController && !m_sceneTransitionController->CanSceneStart())
        return;
    while (auto record = m_updateQueue->TryDequeue())
        AddCombatActions(record);
}

bool CombatActionManager::IsRunningAction() const
{
    return m_actionList->Count() > 0;
}

std::vector<Ref<IAction>> CombatActionManager::Actions() const
{
    return m_actionList->Actions();
}

void CombatActionManager::OnSignalFired(const CombatSessionDidStartSignal&)
{
    // Actions left over from an earlier session would otherwise play into the new one. The skip
    // flag is reset too, so a skipped intro counts for one session only.
    m_actionList->Clear();
    m_skipIntro = false;
}

void CombatActionManager::OnSignalFired(const CombatDidSkipIntroSignal&)
{
    m_skipIntro = true;
}

bool CombatActionManager::DidChangeTurns(const Protos::CombatV2::CombatV2Proto& record) const
{
    // The session still holds the state from before this record, so the comparison is between the
    // old state and the incoming one.
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    if (!session)
        return false;
    const CombatState state = session->State();
    const CombatState previous = session->PreviousState();
    // An upkeep that directly follows the other side's upkeep doesn't count as a change.
    // OPPONENT_UPKEEP after PICK_MOVE, with a record in OPPONENT_PICK_MOVE, gives true; the same
    // record gives false if the state before was UPKEEP.
    if (state == CombatState::OPPONENT_UPKEEP)
        return record.CombatState == CombatState::OPPONENT_PICK_MOVE && previous != CombatState::UPKEEP;
    if (state == CombatState::UPKEEP)
        return record.CombatState == CombatState::PICK_MOVE && previous != CombatState::OPPONENT_UPKEEP;
    return false;
}

PlayerStateCallback CombatActionManager::PlayerStates(const CombatRecord& record)
{
    // The record is captured by value because the callback runs later, when the caller's reference
    // may be gone.
    return {this, [this, record] { m_combatSessionManager->SetPlayerStates(record); }};
}

void CombatActionManager::AddCombatActions(const std::shared_ptr<Protos::CombatV2::CombatV2Proto>& message)
{
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    // The record has already left the queue at this point, so without a session it is dropped, not
    // retried.
    if (!message || !session)
        return;
    const CombatRecord record = message;
    const std::vector<CombatSessionLog> logs = LogsOf(*record);

    Ref<ICombatant> active;
    // The banner is added ahead of the record's own actions, so the turn is announced before its
    // moves play. If the active player has no combatant, the banner is left out and the rest still
    // plays.
    if (DidChangeTurns(*record) && m_combatantsManager->TryGetCombatantForPlayer(record->ActivePlayer, active))
        AddTurnBanner(active->Player());
    m_actionList->Add(std::make_unique<SetCombatLogsAction>(record));
    // Chosen by the session's state, because the logs tell what happened in the phase that is now
    // ending.
    switch (session->State()) {
    case CombatState::START_COMBAT:
        AddStartActions(record, logs);
        break;
    case CombatState::PICK_MOVE:
    // After a hand-played test animation the next card is a move again, not a record that plays nothing.
    case CombatState::DEBUG_ANIMATION_TEST:
        AddMoveActions(record, logs, false);
        break;
    case CombatState::OPPONENT_PICK_MOVE:
        AddMoveActions(record, logs, true);
        break;
    case CombatState::UPKEEP:
    case CombatState::OPPONENT_UPKEEP:
        AddUpkeepActions(record, logs);
        break;
    default:
        break;
    }
    // Added whatever the logs held, so a record without logs, or one whose animations carry no
    // state callback, still updates the players.
    m_actionList->Add(std::make_unique<SetPlayerStatesAction>(record));
    // Chosen by the record's state, that is, the phase being entered. Its actions still run before
    // SetCombatStateAction makes that phase the session's.
    switch (record->CombatState) {
    case CombatState::PICK_MOVE:
        if (record->CombatResult == CombatResult::COMBAT_RESULT_WIN)
            m_actionList->Add(std::make_unique<ForceStateUpdateAction>());
        break;
    case CombatState::END_COMBAT:
        AddEndActions(record);
        break;
    case CombatState::DEBUG_ANIMATION_TEST:
        AddDebugAnimationActions(record, logs);
        break;
    default:
        break;
    }
    m_actionList->Add(std::make_unique<SetCombatStateAction>(record));
}

bool CombatActionManager::IsFirstTutorialFight() const
{
    // Both managers are optional; if either is missing, the fight counts as an ordinary one and no
    // overlay is shown.
    return m_ftueManager && m_ftueManager->FTUEIsActive() && m_gameStateManager
           && m_gameStateManager->PreviousState() == GameState::FTUEMap;
}

void CombatActionManager::AddStartActions(const CombatRecord& record, const std::vector<CombatSessionLog>& logs)
{
    if (IsFirstTutorialFight())
        m_actionList->Add(std::make_unique<ShowFTUEOverlayAction>());
    // Combatants are spawned before the log animations are added, since those need characters to
    // act on.
    for (const auto& [codename, player] : record->Players)
        m_actionList->Add(std::make_unique<SpawnCharacterCombatAction>(CombatPlayer(player)));
    for (const CombatSessionLog& log : logs)
        m_actionList->Add(
            std::make_unique<CharacterAnimationAction>(log, Timeout(), PlayerStateCallback(), m_skipIntro));
}

void CombatActionManager::AddMoveActions(const CombatRecord& record, const std::vector<CombatSessionLog>& logs,
                                         bool isOpponentMove)
{
    for (const CombatSessionLog& log : logs) {
        // Each log gets a list of its own, which keeps its preview, animations and deck feedback
        // together and in order before the next log begins.
        auto move = std::make_unique<ActionList>(true);
        // Only the opponent's cards get a preview, discards included. It goes in first, ahead of
        // the animations of the same log.
        if (isOpponentMove && (IsPlayedCard(log.Action) || log.Action == CombatActionV2::COMBAT_ACTION_DISCARD_CARD))
            move->AddLast(
                std::make_unique<ShowCardPreviewAction>(log, m_settings.NPCCardPreviewDelaySeconds, Timeout()));
        std::vector<ActionPtr> animations;
        // Both parallel actions carry a callback for the same record, so whichever fires later
        // applies the same player states again.
        animations.push_back(std::make_unique<CharacterAnimationAction>(log, Timeout(), PlayerStates(record)));
        animations.push_back(std::make_unique<UseTinkrelAction>(log, Timeout(), PlayerStates(record)));
        move->AddLast(std::make_unique<ParallelAction>(std::move(animations)));
        // Both concern the player's own deck: what the player's card adds to it, and what the opponent's adds.
        const bool addsToPlayersDeck =
            isOpponentMove ? log.Action == CombatActionV2::COMBAT_ACTION_USE_CARD && log.Card
                                 && log.Card->HasAddToDeckBehavior(CombatTargetV2::COMBAT_TARGET_OPPONENT)
                           : IsPlayedCard(log.Action) && log.Card
                                 && log.Card->HasAddToDeckBehavior(CombatTargetV2::COMBAT_TARGET_SELF);
        // Targets are seen from the side that plays the card: OPPONENT on the opponent's card and
        // SELF on the player's card both mean the player's deck. The flag is true only if the log
        // has a card, which makes the dereference below valid.
        if (addsToPlayersDeck)
            AddDeckFeedback(*move, *log.Card,
                            isOpponentMove ? CombatTargetV2::COMBAT_TARGET_OPPONENT
                                           : CombatTargetV2::COMBAT_TARGET_SELF);
        m_actionList->Add(std::move(move));
    }
}

void CombatActionManager::AddUpkeepActions(const CombatRecord& record, const std::vector<CombatSessionLog>& logs)
{
    // Unlike in a move, the player states are applied before the animations, which therefore carry
    // an empty callback.
    m_actionList->Add(std::make_unique<SetPlayerStatesAction>(record));
    for (const CombatSessionLog& log : logs)
        m_actionList->Add(std::make_unique<CharacterAnimationAction>(log, Timeout(), PlayerStateCallback()));
}

void CombatActionManager::AddEndActions(const CombatRecord& record)
{
    if (m_audioAssetManager) {
        // This runs at once, while the record is being translated, so the outro can begin before
        // the actions already queued have finished.
        if (const auto music = m_audioAssetManager->CombatMusicEmitter().As<CombatMusicEmitter>())
            music->TransitionToOutro();
    }
    Ref<ICombatant> player;
    // Relies on AddCombatActions having checked the session. The state test keeps a further
    // END_COMBAT record from playing the victory again once the session has reached that state;
    // `false` asks for the combatant that isn't the NPC.
    if (m_combatSessionManager->Session()->State() != CombatState::END_COMBAT
        && record->CombatResult == CombatResult::COMBAT_RESULT_WIN
        && m_combatantsManager->TryGetCombatant(false, player))
        m_actionList->Add(std::make_unique<CharacterAnimationAction>(player, CombatAnimationType::Victory, Timeout(),
                                                                     PlayerStateCallback()));
}

void CombatActionManager::AddDebugAnimationActions(const CombatRecord& record,
                                                   const std::vector<CombatSessionLog>& logs)
{
    constexpr float DEBUG_ANIMATION_TIMEOUT_SECONDS = 1;
    for (const CombatSessionLog& log : logs) {
        Ref<ICombatant> combatant;
        if (!m_combatantsManager->TryGetCombatant(log.Player.IsNpc, combatant))
            continue;
        // The test reuses card fields: PlayerAction is read as the animation type and NpcPriority
        // as seconds. A card with NpcPriority 3 passes 3 seconds to the idle action that follows;
        // a log without a card gives None and 0.
        const auto type = log.Card ? CombatAnimationType(log.Card->RawProto.PlayerAction) : CombatAnimationType::None;
        const float holdSeconds = log.Card ? float(log.Card->RawProto.NpcPriority) : 0;
        if (const auto& controller = combatant->AnimationController()) {
            // Set immediately, not through an action: 0 for a defeat and 1 for all other types,
            // which also undoes the value left by an earlier defeat test.
            controller->DebugSetCharacterHealthParameter(type == CombatAnimationType::Defeat ? 0 : 1);
            if (type == CombatAnimationType::Intro)
                controller->TriggerReset();
        }
        m_actionList->Add(std::make_unique<CharacterAnimationAction>(combatant, type, DEBUG_ANIMATION_TIMEOUT_SECONDS,
                                                                     PlayerStates(record)));
        // The idle action follows the tested animation, and its callback cleans up: it resets the
        // controller, skips the intro, removes the timeline objects below the model and then
        // applies the record's player states.
        m_actionList->Add(std::make_unique<CharacterAnimationAction>(
            combatant, CombatAnimationType::Idle, holdSeconds,
            PlayerStateCallback{
                this, [this, combatant, record] {
                    if (const auto& controller = combatant ? combatant->AnimationController() : nullptr) {
                        controller->TriggerReset();
                        controller->SkipIntro();
                        for (const auto& timeline :
                             controller->GetSceneObject().GetComponentsInChildren<Engine::TimelinePlayer>(true))
                            Destroy(Ref<Object>(&timeline->GetSceneObject()));
                    }
                    m_combatSessionManager->SetPlayerStates(record);
                }}));
    }
}

void CombatActionManager::AddTurnBanner(const CombatPlayer& player)
{
    m_actionList->Add(std::make_unique<ShowTurnInfoAction>(player, Timeout()));
}

void CombatActionManager::AddDeckFeedback(ActionList& move, const CombatCard& card,
                                          Protos::CombatV2::CombatTargetV2 target)
{
    // Added to the move's own list, not to the main one, so the feedback follows the animations of
    // the card that caused it.
    move.AddLast(std::make_unique<DeckManipulationFeedbackAction>(card, target, Timeout()));
}

} // namespace Tavro
