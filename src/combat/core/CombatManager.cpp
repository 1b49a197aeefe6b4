/*
 * Runs a fight as a loop of server requests and session states. A join starts a session and passes
 * the first combat message to UpdateCombat, which ignores messages of other fights, queues the
 * rest and trims their logs. Session state changes come back as signals to OnSignalFired, which
 * sends the next upkeep or enemy move, while the player's moves enter through UseCard, UseUltimate
 * and Recharge. The requests that advance a fight need a session and carry the three log cursors.
 * Tick adds polling and the turn limit for raids.
 */
#include "combat/core/CombatManager.h"

#include "account/api/ftue/IFTUEState.h"
#include "account/api/ftue/PlayerTutorial.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/service/CombatServiceResults.h"
#include "combat/api/service/ICombatService.h"
#include "combat/api/session/ICombatContext.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "core/api/state/IGameStateManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "raid/api/RaidSignals.h"
#include "raid/api/templates/IRaidSettingsTemplate.h"
#include "signals/GameStateSignals.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/api/icons/UIIconType.h"

#include <algorithm>

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using Action = CombatV2::CombatActionV2;
using State = CombatV2::CombatV2Proto_CombatState;
using Type = CombatV2::CombatV2Proto_CombatType;
using TutorialStatus = Protos::Tutorial::TutorialJoinNpcCombatV2OutProto_Status;
using Engine::EnumName;

// Copies the combat out of the reply, because UpdateCombat cuts the message's logs in place and
// the queue may need it after the reply is gone. A reply without a combat gives null, which
// UpdateCombat ignores.
template <class Reply>
std::shared_ptr<CombatV2::CombatV2Proto> CombatOf(const Reply& reply)
{
    return reply.Combat ? std::make_shared<CombatV2::CombatV2Proto>(*reply.Combat) : nullptr;
}

// The enemy's move has no action, so its name in the log messages is an empty string.
std::string ActionName(std::optional<Action> action)
{
    return action ? EnumName(*action) : std::string();
}

/// Drops the entries before the cursor, an entry at the cursor staying, and moves the cursor to the last one left.
template <class Entry>
void TrimToCursor(std::vector<Entry>& entries, int64_t& cursor)
{
    // Relies on entries sorted by rising Id. With the cursor at 5 and entries 3, 4, 5, 6, the
    // first two go, 5 and 6 stay, and the cursor becomes 6. If each entry is older than the
    // cursor, the list ends up empty.
    const auto firstNew = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.Id >= cursor; });
    entries.erase(entries.begin(), firstNew);
    // An empty list leaves the cursor where it was, so a message without news does not set the
    // count back.
    if (!entries.empty())
        cursor = entries.back().Id;
}

} // namespace

// The services are set through member pointers on an object that already exists, so the
// constructor cannot use them.
void CombatManager::Describe(TypeBuilder<CombatManager>& type)
{
    type.Inject(&CombatManager::m_signalBus)
        .Inject(&CombatManager::m_combatService)
        .Inject(&CombatManager::m_gameStateManager)
        .Inject(&CombatManager::m_sessionManager)
        .Inject(&CombatManager::m_combatProtoQueue)
        .Inject(&CombatManager::m_raidSettings)
        .Inject(&CombatManager::m_ftueManager);
}

CombatManager::CombatManager(float combatUpdateTimeSeconds)
    : m_combatUpdateTimeSeconds(combatUpdateTimeSeconds)
{
    // Dispose reads this flag to tell a quitting game from an ordinary teardown.
    Application::Quitting() += {this, [this] { m_isQuitting = true; }};
}

// Gives 0 outside raids and while no turn is being timed. With a 30-second move and 12 seconds
// gone it gives 18; after 31 seconds the clamp gives 0 instead of -1.
float CombatManager::RemainingRaidTurnTimeSeconds() const
{
    if (!m_combatContext || m_combatContext->CombatType() != Type::COMBAT_TYPE_RAID || !m_raidTurnTimer.IsTiming())
        return 0;
    const auto duration = static_cast<float>(m_raidSettings->PickMoveDuration().TotalSeconds());
    return std::max(0.0f, duration - m_raidTurnTimer.Elapsed());
}

// Log IDs are counted per fight. A cursor kept from an earlier fight could lie above the new
// fight's first entries, and TrimToCursor would then drop them as old.
void CombatManager::ResetCursors()
{
    m_lastLogProtoId = 0;
    m_lastSharedLogProtoId = 0;
    m_lastSharedEmoteLogProtoId = 0;
}

// Sets up the context, the cached type and the cursors before the request goes out, since SendJoin
// and OnJoined read the context from the member. A missing or unset context is reported through
// the callback as UNSET, and the current fight's state stays untouched.
void CombatManager::StartCombat(Ref<ICombatContext> context, bool canAttemptRetry,
                                CombatCallback<StartCombatResult> resultCallback)
{
    if (!context || context->CombatType() == Type::COMBAT_TYPE_UNSET) {
        LogError("Failed to start combat: the combat context hasn't yet been initialized");
        resultCallback(StartCombatResult(StartCombatResult::ResultType::UNSET));
        return;
    }
    m_waitingForFinalFtueMove = false;
    m_combatContext = std::move(context);
    // SendEmote, EndCombat and HandleCombatEnd check this cached type instead of asking the
    // context.
    m_combatType = m_combatContext->CombatType();
    ResetCursors();
    SendJoin(canAttemptRetry, std::move(resultCallback));
}

// Shared by the first join and the retry. The retry flag travels with the request, so OnJoined
// knows whether another attempt is still allowed.
void CombatManager::SendJoin(bool canAttemptRetry, CombatCallback<StartCombatResult> resultCallback)
{
    m_combatService->StartCombat(*m_combatContext,
                                 {this, [this, canAttemptRetry, resultCallback](const StartCombatResult& result) {
                                      OnJoined(result, canAttemptRetry, resultCallback);
                                  }});
}

void CombatManager::OnJoined(const StartCombatResult& result, bool canAttemptRetry,
                             CombatCallback<StartCombatResult> callback)
{
    if (result.DidSucceed() && result.CombatProto) {
        // The order matters from here on: the queue is cleared before the new message enters it,
        // and the session starts before UpdateCombat, which would otherwise drop the message for
        // want of a session with its ID. The caller's callback runs before the join signal.
        m_gameStateManager->SetState(m_combatContext->IsRaid() ? GameState::Raid : GameState::Combat);
        // What an earlier fight left unplayed must not play in this one.
        m_combatProtoQueue->Clear();
        m_sessionManager->StartSession(result.CombatProto, m_combatContext->PlayerCharacter(),
                                       m_combatContext->EnemyCharacter());
        UpdateCombat(result.CombatProto);
        callback(result);
        m_signalBus->Fire(CombatDidJoinSignal{.Proto = result.CombatProto, .CombatContext = m_combatContext});
        return;
    }
    if (result.DidSucceed()) {
        // A success that brings no combat has nothing to play: it is reported as a failed join, never as a fight.
        LogError("Failed to start combat: the server's {0} carried no combat", EnumName(result.Result));
        // The callback and the signal both get this UNSET result instead of the server's success,
        // so no listener takes the join for a running fight.
        const StartCombatResult failed(StartCombatResult::ResultType::UNSET);
        callback(failed);
        m_signalBus->Fire(CombatDidNotJoinSignal{.Result = failed.Result});
        return;
    }
    // A combat without an id cannot be left (the service refuses and never answers), so the failure is reported now.
    if (result.ShouldRetry() && canAttemptRetry && !result.CombatProto->CombatId.empty()) {
        // Leave the combat the player is still in, whatever the answer, and join once more.
        m_combatService->LeaveCombat(result.CombatProto->CombatId,
                                     {this, [this, callback](const LeaveCombatResult&) { SendJoin(false, callback); }});
        return;
    }
    LogError("Failed to start combat: {0}", EnumName(result.Result));
    callback(result);
    m_signalBus->Fire(CombatDidNotJoinSignal{.Result = result.Result});
}

// Unlike StartCombat, this stores the context only once the server has accepted the join, so a
// refused tutorial leaves the manager's context and type as they were. Failures reach the caller
// through the callback alone, without a CombatDidNotJoinSignal.
void CombatManager::StartTutorialCombat(Ref<ICombatContext> context, CombatCallback<TutorialStatus> resultCallback)
{
    if (!context || context->CombatType() == Type::COMBAT_TYPE_UNSET) {
        LogError("Failed to start combat: the combat context hasn't yet been initialized");
        resultCallback(TutorialStatus::UNSET);
        return;
    }
    // Read now, so that the request carries the tutorial the context had when the join was asked
    // for.
    const auto tutorial = context->Tutorial();
    m_combatService->StartTutorialCombat(
        {this,
         [this, context, resultCallback](const Protos::Tutorial::TutorialJoinNpcCombatV2OutProto& reply) {
             const std::shared_ptr<CombatV2::CombatV2Proto> combat = CombatOf(reply);
             if (reply.Status == TutorialStatus::SUCCESS && combat) {
                 m_combatContext = context;
                 m_combatType = context->CombatType();
                 m_lastLogProtoId = 0;
                 m_lastSharedLogProtoId = 0;
                 m_gameStateManager->SetState(GameState::Combat);
                 m_combatProtoQueue->Clear();
                 // As in OnJoined, the session must exist before UpdateCombat, which compares the
                 // message's combat ID with the session's.
                 m_sessionManager->StartSession(combat, context->PlayerCharacter(), context->EnemyCharacter());
                 UpdateCombat(combat);
                 m_signalBus->Fire(CombatDidJoinSignal{.Proto = combat, .CombatContext = m_combatContext});
             } else if (reply.Status == TutorialStatus::SUCCESS) {
                 // A success that brings no combat has nothing to play: the tutorial must not take it as a fight.
                 LogError("Failed to start combat tutorial: the server's SUCCESS carried no combat");
                 resultCallback(TutorialStatus::UNSET);
                 return;
             } else {
                 LogError("Failed to start combat tutorial with error {0}", EnumName(reply.Status));
             }
             resultCallback(reply.Status);
         }},
        tutorial);
}

// The single entry point for combat messages from joins, polls, moves, upkeeps and emotes. A null
// message is allowed, so callers can pass on a reply that carried no combat.
void CombatManager::UpdateCombat(const CombatMessage& combat)
{
    if (!combat)
        return;
    const Ref<ICombatSession> session = m_sessionManager->Session();
    // A reply of a fight that was left plays in no other, and one that comes while there is no fight at all moves no
    // cursor either: a join under way counts from its own log.
    if (!session || combat->CombatId != session->Id())
        return;
    // The trims below work in place through the same pointer that is queued here. A session that
    // exists but is no longer running still moves the cursors, yet gets nothing to play.
    if (m_sessionManager->IsInSession())
        m_combatProtoQueue->Enqueue(combat);
    TrimToCursor(combat->CombatLog, m_lastLogProtoId);
    TrimToCursor(combat->SharedCombatLog, m_lastSharedLogProtoId);
    // Remembered because the trim keeps the entry at the cursor: a list that still has entries is
    // no proof of a new emote. With the cursor at 8, a message holding only entry 8 leaves it at 8
    // and fires nothing, while 8 and 9 move it to 9 and fire.
    const int64_t lastEmoteId = m_lastSharedEmoteLogProtoId;
    TrimToCursor(combat->SharedEmoteLog, m_lastSharedEmoteLogProtoId);
    // The log is rebuilt for each accepted message, so it holds only what the trim left of that
    // message, not the emotes of the whole fight.
    m_emoteLog.clear();
    for (const auto& entry : combat->SharedEmoteLog)
        m_emoteLog.emplace_back(entry);
    if (m_lastSharedEmoteLogProtoId != lastEmoteId)
        m_signalBus->Fire(CombatEmoteLogDidUpdateSignal{.EmoteLog = m_emoteLog});
    // Any accepted message counts as fresh news, so the next raid poll is measured from here.
    m_combatUpdateTimer.Start();
}

// Asks for the fight's current state, with the cursors marking what has already been received. A
// failed request is only logged; in a raid, Tick asks again after the next interval.
void CombatManager::GetCombat(CombatCallback<GetCombatResult>)
{
    const Ref<ICombatSession> session = m_sessionManager->Session();
    if (!session) {
        LogError("Failed get combat call: Combat session is null");
        return;
    }
    m_combatService->GetCombat(session->Id(), m_lastLogProtoId, m_lastSharedLogProtoId, m_lastSharedEmoteLogProtoId,
                               {this, [this](const CombatV2::GetCombatV2OutProto& reply) {
                                    if (GetCombatResult(reply).DidSucceed())
                                        UpdateCombat(CombatOf(reply));
                                    else
                                        LogError("Failed GetCombat: {0}", EnumName(reply.Result));
                                }});
}

void CombatManager::UseCard(CombatCallback<PickMoveCombatResult> resultCallback)
{
    PlayerMove(Action::COMBAT_ACTION_USE_CARD, std::move(resultCallback));
}

void CombatManager::UseUltimate(CombatCallback<PickMoveCombatResult> resultCallback)
{
    PlayerMove(Action::COMBAT_ACTION_USE_ULTIMATE_ABILITY, std::move(resultCallback));
}

// A recharge is sent to the server as discarding the card.
void CombatManager::Recharge(CombatCallback<PickMoveCombatResult> resultCallback)
{
    PlayerMove(Action::COMBAT_ACTION_DISCARD_CARD, std::move(resultCallback));
}

// Stops the turn timer before the request leaves, so Tick does not declare the turn timed out
// while the answer is on its way. If the server refuses, GiveTurnBack can set it running again.
void CombatManager::PlayerMove(Action action, CombatCallback<PickMoveCombatResult> resultCallback)
{
    m_raidTurnTimer.Stop();
    PickMove(action, std::move(resultCallback));
}

// Plays the enemy's turn by sending a move without an action. The narrative signal follows at once
// and does not wait for the reply.
void CombatManager::PickMoveForNPC(CombatCallback<PickMoveCombatResult> resultCallback)
{
    PickMove(std::nullopt, std::move(resultCallback));
    m_signalBus->Fire(NarrativeActionWasTakenSignal{.NarrativeCommand = NarrativeStoryCommandArgument::NocturiTurn});
}

void CombatManager::PickMove(std::optional<Action> action, CombatCallback<PickMoveCombatResult> resultCallback)
{
    const Ref<ICombatSession> session = m_sessionManager->Session();
    const std::string name = ActionName(action);
    if (!session) {
        LogError("Failed PickMove for `{0}`: Combat session is null", name);
        return;
    }
    // Only the player's own moves are checked for being in turn; an enemy move has no action and
    // skips this. Both early exits here log and return without running the callback.
    if (action && !session->IsCurrentPlayerActive()) {
        LogError("Failed Player PickMove for `{0}`: Player is not active", name);
        return;
    }
    // The second argument tells the service that the move is the enemy's, which is the case
    // exactly when no action was given.
    m_combatService->PickMove(
        session->Id(), !action, action, m_lastLogProtoId, m_lastSharedLogProtoId, m_lastSharedEmoteLogProtoId,
        {this, [this, action, name, resultCallback](const CombatV2::PickCombatMoveV2OutProto& reply) {
             const PickMoveCombatResult result(reply);
             if (result.DidSucceed()) {
                 UpdateCombat(CombatOf(reply));
             } else {
                 LogError("Failed PickMove for `{0}`: {1}", name, EnumName(reply.Result));
                 // An enemy move took no turn away from the player, so there is none to give back.
                 if (action)
                     GiveTurnBack(reply);
             }
             resultCallback(result);
         }});
}

// Repeats the PICK_MOVE signal without changing the session, so listeners act as if the turn had
// just begun. This manager listens too, and its handler starts the raid turn timer from zero.
// Nothing happens unless the session still waits for the player's move.
void CombatManager::GiveTurnBack(const CombatV2::PickCombatMoveV2OutProto& refusal)
{
    const Ref<ICombatSession> session = m_sessionManager->Session();
    if (!m_sessionManager->IsInSession() || session->State() != State::PICK_MOVE || !session->IsCurrentPlayerActive())
        return;
    // A second move sent while the first was on its way is refused once the first has moved the fight on, before
    // this phone has played that: the turn is not the player's then.
    if (refusal.Combat && refusal.Combat->CombatId == session->Id() && refusal.Combat->CombatState != State::PICK_MOVE)
        return;
    // The previous state is a fixed value that makes this look like an ordinary start of the
    // player's turn; it is not read from the session.
    m_signalBus->Fire(
        CombatSessionStateDidChangeSignal{.CurrentState = State::PICK_MOVE, .PreviousState = State::OPPONENT_UPKEEP});
}

// Serves both sides' upkeep: the active player decides whether the request goes out for the enemy
// or for the player, and only the player's side sends a current card and shows tips.
void CombatManager::ProcessUpkeep(CombatCallback<ProcessUpkeepResult> resultCallback)
{
    const Ref<ICombatSession> session = m_sessionManager->Session();
    if (!session) {
        LogError("Failed ProcessUpkeep: Combat session is null");
        return;
    }
    const std::optional<CombatPlayer> activePlayer = session->GetActivePlayer(0);
    if (!activePlayer) {
        LogError("Failed ProcessUpkeep: active player is null");
        return;
    }
    const CombatCard* currentCard = nullptr;
    if (activePlayer->IsNpc) {
        // While the tutorial waits for its final move, the enemy's upkeep is not sent, so the
        // fight halts here and the story takes over. The flag stays set until StartCombat or
        // EndCombat clears it.
        if (m_ftueManager->FTUEIsActive() && m_waitingForFinalFtueMove) {
            m_signalBus->Fire(
                NarrativeActionWasTakenSignal{.NarrativeCommand = NarrativeStoryCommandArgument::FinishCorviel});
            return;
        }
    } else {
        const auto& deck = activePlayer->Character.Deck;
        // Points into the local activePlayer, so it is valid only until this method returns; the
        // reply handler does not capture it. An empty hand gives null, and the request then
        // carries no card.
        currentCard = deck.CurrentCard ? &*deck.CurrentCard : nullptr;
        m_signalBus->Fire(NarrativeActionWasTakenSignal{.NarrativeCommand = NarrativeStoryCommandArgument::PlayerTurn});
        ShowCombatTips(*activePlayer, currentCard);
    }
    m_combatService->ProcessUpkeep(session->Id(), activePlayer->IsNpc, currentCard ? &currentCard->RawProto : nullptr,
                                   m_lastLogProtoId, m_lastSharedLogProtoId, m_lastSharedEmoteLogProtoId,
                                   {this, [this, resultCallback](const CombatV2::ProcessCombatUpkeepV2OutProto& reply) {
                                        const ProcessUpkeepResult result(reply);
                                        if (result.DidSucceed())
                                            UpdateCombat(CombatOf(reply));
                                        else
                                            LogError("Failed ProcessUpkeep: {0}", EnumName(reply.Result));
                                        resultCallback(result);
                                    }});
}

// Called for the player's side only. Tips stay off during the first-time tutorial. No record is
// kept here of tips already triggered, so the signals fire again at each upkeep that meets the
// conditions.
void CombatManager::ShowCombatTips(const CombatPlayer& activePlayer, const CombatCard* currentCard)
{
    if (m_ftueManager->FTUEIsActive())
        return;
    const auto tip = [this](PlayerTutorialType type) {
        m_signalBus->Fire(
            PlayerDidTriggerTutorialModalSignal{.PlayerTutorialType = type, .UIIconType = UIIconType::None});
    };
    for (const CombatStatusEffect& effect : activePlayer.Character.StatusEffects)
        if (effect.Type == CombatStatusEffectType::Corrode)
            tip(PlayerTutorialType::FirstEnemyCorrodeJit);
    // With 2 energy and a card that costs 3 the tip fires; with exactly 3 the card is affordable
    // and it does not.
    if (currentCard && activePlayer.Character.Stats.Energy < currentCard->EnergyCost())
        tip(PlayerTutorialType::FirstEnergyDeficitJit);
}

void CombatManager::SendEmote(Protos::Emote::EmoteType emote, const std::string& receiverCodename,
                              CombatCallback<SendCombatEmoteResult> resultCallback)
{
    if (m_combatType != Type::COMBAT_TYPE_RAID) {
        LogError("Failed sending emote: Emotes are only supported in Raid combat, current combat type is `{0}`",
                 EnumName(m_combatType));
        return;
    }
    const Ref<ICombatSession> session = m_sessionManager->Session();
    if (!session) {
        LogError("Failed sending emote: Combat session is null");
        return;
    }
    m_combatService->SendEmote(session->Id(), emote, m_lastLogProtoId, receiverCodename, m_lastSharedLogProtoId,
                               m_lastSharedEmoteLogProtoId,
                               {this, [this, resultCallback](const Protos::Emote::SendRaidEmoteOutProto& reply) {
                                    // The emote's reply can carry a combat as well, which takes
                                    // the normal path through trimming and queueing; without one
                                    // this call does nothing. The callback runs whatever the
                                    // result.
                                    UpdateCombat(CombatOf(reply));
                                    resultCallback(SendCombatEmoteResult(reply));
                                }});
}

// Leaves the given fight or, without an ID, the current one; with neither there is nothing to do
// and no callback runs. The local session ends as soon as the request is out, not when the server
// answers.
void CombatManager::LeaveCombat(const std::optional<std::string>& combatId,
                                CombatCallback<LeaveCombatResult> resultCallback)
{
    const Ref<ICombatSession> session = m_sessionManager->Session();
    if (!combatId && !session)
        return;
    // Fixed before the request, because the session may be gone by the time the ID is needed
    // again.
    const std::string leftId = combatId ? *combatId : session->Id();
    m_combatUpdateTimer.Stop();
    m_combatService->LeaveCombat(
        leftId, {this, [this, combatId, resultCallback](const LeaveCombatResult& result) {
                     m_lastLogProtoId = 0;
                     if (result.DidSucceed())
                         m_signalBus->Fire(CombatDidLeaveSignal{
                             .CombatId = combatId.value_or(std::string()),
                             .Tutorial = m_combatContext ? m_combatContext->Tutorial() : Protos::Tutorial::Tutorial{},
                         });
                     else
                         m_signalBus->Fire(CombatDidNotLeaveSignal{.Result = result.Result});
                     resultCallback(result);
                 }});
    EndLeftSession(leftId);
}

void CombatManager::EndLeftSession(const std::string& combatId)
{
    const Ref<ICombatSession> session = m_sessionManager->Session();
    // Leaving some other fight by its ID must not end the session that is running now.
    if (!m_sessionManager->IsInSession() || session->Id() != combatId)
        return;
    // The player has left: what is still on its way for this fight is not played.
    m_sessionManager->LeaveSession();
}

// Asks for the rewards and ends the session only when the server grants them; after any other
// result the session stays and the caller gets the reply to act on.
void CombatManager::EndCombat(CombatCallback<CombatV2::GetCombatRewardsV2OutProto> resultCallback)
{
    m_waitingForFinalFtueMove = false;
    const Ref<ICombatSession> session = m_sessionManager->Session();
    if (!session || !m_combatContext) {
        LogError("Failed ending combat: Combat session is null");
        return;
    }
    const CombatV2::GetCombatRewardsV2Proto request = m_combatContext->GetCombatRewardsProto(session->Id());
    m_combatService->TryGetRewards(&request,
                                   {this, [this, resultCallback](const CombatV2::GetCombatRewardsV2OutProto& reply) {
                                        if (reply.Result == CombatV2::GetCombatRewardsV2OutProto_Result::SUCCESS) {
                                            // A raid with another enemy lined up is not over: a
                                            // NextRaidEnemyId of 7 passes false to EndSession,
                                            // while 0, or any fight that is not a raid, passes
                                            // true.
                                            const bool raidGoesOn = m_combatType == Type::COMBAT_TYPE_RAID
                                                                    && reply.Rewards.OrDefault().NextRaidEnemyId != 0;
                                            m_sessionManager->EndSession(!raidGoesOn);
                                        }
                                        resultCallback(reply);
                                    }});
}

// Drives the loop: each state that needs the server sends its request, the reply is queued by
// UpdateCombat, and playing it changes the state again. The player's PICK_MOVE sends nothing and
// only starts the turn clock, since the move comes from the player or from the timeout in Tick.
void CombatManager::OnSignalFired(const CombatSessionStateDidChangeSignal& signal)
{
    switch (signal.CurrentState) {
    case State::PICK_MOVE:
        m_raidTurnTimer.Start();
        break;
    case State::OPPONENT_PICK_MOVE:
        PickMoveForNPC({});
        break;
    case State::END_COMBAT:
        HandleCombatEnd();
        break;
    case State::UPKEEP:
    case State::OPPONENT_UPKEEP:
        ProcessUpkeep({});
        break;
    default:
        break;
    }
}

// Announces the result while the session still exists, then fetches the rewards itself for fights
// other than raids. A raid's EndCombat is left to the caller, and an unset result ends nothing.
void CombatManager::HandleCombatEnd()
{
    m_raidTurnTimer.Stop();
    const Ref<ICombatSession> session = m_sessionManager->Session();
    if (!session) {
        LogError("Failed handling combat result: Combat session is null");
        return;
    }
    const auto result = session->Result();
    m_signalBus->Fire(CombatDidFinishSignal{.Result = result, .CombatContext = m_combatContext});
    if (m_combatType != Type::COMBAT_TYPE_RAID && result != CombatV2::CombatV2Proto_CombatResult::COMBAT_RESULT_UNSET)
        EndCombat({});
}

void CombatManager::OnSignalFired(const CombatDidNotLeaveSignal& signal)
{
    LogError("Couldn't leave combat because <b>{0}</b>", EnumName(signal.Result));
}

// Does its work only in a running raid: first the poll for news, then the check whether the
// player's turn has run out.
void CombatManager::Tick()
{
    if (!m_combatContext || m_combatContext->CombatType() != Type::COMBAT_TYPE_RAID || !m_sessionManager->IsInSession())
        return;
    if (m_combatUpdateTimer.HasElapsed(m_combatUpdateTimeSeconds)) {
        GetCombat({});
        // Restarted at once, or each further tick would send another poll until the reply came.
        // UpdateCombat starts it again on arrival: with a 5-second interval, a poll at 5 answered
        // at 5.4 puts the next one at 10.4.
        m_combatUpdateTimer.Start();
    }
    const Ref<ICombatSession> session = m_sessionManager->Session();
    // A stopped turn timer has run no turn, even while the raid settings give no duration yet.
    if (session->State() != State::PICK_MOVE || !m_raidTurnTimer.IsTiming()
        || !m_raidTurnTimer.HasElapsed(m_raidSettings->PickMoveDuration()))
        return;
    const std::optional<CombatPlayer> activePlayer = session->GetActivePlayer(0);
    // The timeout acts only for a human player whose turn it is, never for the enemy.
    if (!activePlayer || activePlayer->IsNpc)
        return;
    // Listeners learn of the timeout before the discard is sent in the player's place.
    m_signalBus->Fire<CombatRaidTurnDidRunOutOfTimeSignal>();
    Recharge({});
    m_raidTurnTimer.Stop();
}

void CombatManager::Dispose()
{
    // When the game quits, the connection has gone before the containers: the server keeps the fight, and the next
    // join meets it as a stale one.
    const Ref<ICombatSession> session = m_sessionManager->Session();
    // Calls the service directly instead of this class's LeaveCombat, so the teardown fires no
    // leave signals and does not touch the session manager.
    if (session && !m_isQuitting)
        m_combatService->LeaveCombat(session->Id(), {});
}

} // namespace Tavro
