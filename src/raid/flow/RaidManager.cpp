/*
 * Runs a raid: starts it on the server, joins the fight of each floor and closes it with the
 * rewards. A start passes through RunAttempt, SendStart, OnRaidStarted and OnFirstFloorJoined, and
 * a failure that may be retried goes back to RunAttempt through DecideRetry. Later floors go
 * through StartNextFloor and JoinFloor, while combat signals drive the end of each fight. The
 * steps share the raid's metadata, the lobby and the index of the current floor, and replies use
 * these as they stand on arrival. SendStart must store the lobby before details or rewards can be
 * read.
 */
#include "raid/flow/RaidManager.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/api/core/CombatRewards.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/api/service/CombatServiceResults.h"
#include "combat/api/session/ICombatSession.h"
#include "combat/api/session/ICombatSessionManager.h"
#include "combat/api/session/IPreparableCombatContext.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/combatv2/CombatV2.h"
#include "raid/api/RaidSignals.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/api/matchmaking/LobbyPlayer.h"
#include "raid/api/service/IRaidService.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "raid/service/RaidServiceResults.h"
#include "signals/SignalBus.h"

namespace Tavro {
namespace {

using Type = Protos::CombatV2::CombatV2Proto_CombatType;
using Result = Protos::CombatV2::CombatV2Proto_CombatResult;
using StartStatus = Protos::Raid::StartRaidOutProto_Result;
using JoinStatus = StartCombatResult::ResultType;

} // namespace

void RaidManager::Describe(TypeBuilder<RaidManager>& type)
{
    type.Inject(&RaidManager::m_raidService)
        .Inject(&RaidManager::m_combatTemplates)
        .Inject(&RaidManager::m_combatContext)
        .Inject(&RaidManager::m_combatManager)
        .Inject(&RaidManager::m_sessionManager)
        .Inject(&RaidManager::m_signalBus)
        .Inject(&RaidManager::m_matchmakingManager);
}

// The pointer reaches into m_raidMetadata, so don't keep it across a reply that replaces the
// metadata or past the raid's end, which resets it. Null means no raid, or an index outside its
// floors.
const RaidEnemyData* RaidManager::CurrentEnemy() const
{
    if (!m_raidMetadata || m_currentEnemyIndex < 0
        || static_cast<size_t>(m_currentEnemyIndex) >= m_raidMetadata->Enemies.size())
        return nullptr;
    return &m_raidMetadata->Enemies[static_cast<size_t>(m_currentEnemyIndex)];
}

int32_t RaidManager::RemainingFloorCount() const
{
    if (!m_raidMetadata || m_raidMetadata->Enemies.empty())
        return 0;
    // Counts the floors after the current one: with 3 enemies, index 0 gives 3 - 0 - 1 = 2, and
    // index 2 gives 0.
    return static_cast<int32_t>(m_raidMetadata->Enemies.size()) - m_currentEnemyIndex - 1;
}

bool RaidManager::IsRaidCombat() const
{
    return m_combatManager->CombatType() == Type::COMBAT_TYPE_RAID;
}

// Starting the raid

void RaidManager::StartRaid(std::shared_ptr<ILobby> lobby, const MapRaidData& raidData, Character playerCharacter,
                            Callback<void(const StartRaidResult&)> resultCallback)
{
    RunAttempt({.lobby = std::move(lobby),
                .raidData = raidData,
                .character = playerCharacter,
                .canRetry = true,
                .canRejoin = true,
                .number = 0,
                .callback = std::move(resultCallback)});
}

Task<> RaidManager::RunAttempt(StartAttempt attempt)
{
    // Only retries wait; attempt 0 is sent at once.
    if (attempt.number > 0)
        co_await WaitRealSeconds(CombatStartDelaySeconds);
    SendStart(std::move(attempt));
}

void RaidManager::SendStart(StartAttempt attempt)
{
    // Retries and rejoins come through here too, so each begins at the first floor with no revive
    // pending, whatever the try before it left behind.
    m_currentEnemyIndex = 0;
    m_mapRaidData = attempt.raidData;
    m_isAwaitingRevive = false;
    m_lobby = attempt.lobby;
    const CombatCharacter* combatTemplate = m_combatTemplates->TryGetCharacter(attempt.character);
    if (!combatTemplate || !m_lobby) {
        // Without a fighting robot nothing can start, now or on a retry: say so rather than leave the caller waiting.
        LogError("StartRaid Failed: the robot {0} has no combat template", static_cast<int32_t>(attempt.character));
        attempt.callback(StartRaidResult(StartStatus::ERROR_INVALID_COMBAT_CHARACTER_TEMPLATE_ID));
        return;
    }
    m_raidService->StartRaid(m_lobby->LobbyID(), m_mapRaidData.RegionInfo.ID, m_mapRaidData.RegionInfo.Coordinates,
                             combatTemplate->CombatTemplateId, {this, [this, attempt](const StartRaidResult& result) {
                                                                    OnRaidStarted(attempt, result);
                                                                }});
}

void RaidManager::OnRaidStarted(const StartAttempt& attempt, const StartRaidResult& result)
{
    if (!result.DidSucceed()) {
        DecideRetry(attempt, result);
        return;
    }
    // Must be stored before CurrentEnemy, which reads it. With the index at 0 from SendStart, that
    // gives the raid's first floor.
    m_raidMetadata = result.RaidMetadata;
    const RaidEnemyData* enemy = CurrentEnemy();
    // A start that names no floor to fight has not started anything: it counts as failed, and is tried again.
    if (!enemy || !m_combatContext->PrepareRaidCombat(m_mapRaidData, attempt.character, *enemy)) {
        LogError("StartRaid Failed: the raid has no floor to fight");
        DecideRetry(attempt, StartRaidResult(StartStatus::UNSET));
        return;
    }
    m_combatManager->StartCombat(m_combatContext, false, {this, [this, attempt, result](const StartCombatResult& join) {
                                                              OnFirstFloorJoined(attempt, result, join);
                                                          }});
}

void RaidManager::OnFirstFloorJoined(const StartAttempt& attempt, const StartRaidResult& start,
                                     const StartCombatResult& join)
{
    // A join that asks for a retry names a combat to leave first, and then the whole raid is
    // started again. The start that follows has canRejoin off, so it can't come straight back
    // here.
    if (attempt.canRejoin && join.ShouldRetry()) {
        Rejoin(attempt, join.CombatProto->CombatId);
        return;
    }
    // The start's own outcome goes to the caller; a join that failed is reported by combat, with its log and signal.
    RegisterLobbyPlayers();
    DecideRetry(attempt, start);
}

void RaidManager::Rejoin(StartAttempt attempt, std::string staleCombatId)
{
    // Both leave handlers test this flag. Without it, the leave below would count as the end of
    // the raid, and EndRaid would leave the lobby while the raid is being started again.
    m_isAwaitingRejoin = true;
    // Whatever the leave's outcome, the raid is started again; a leave that never answers is ended by the RPC
    // layer's reset.
    m_combatManager->LeaveCombat(staleCombatId,
                                 {this, [this, attempt](const LeaveCombatResult&) {
                                      m_isAwaitingRejoin = false;
                                      // The new start waits for this reply but ignores its
                                      // outcome. GetRaidRewards also answers when there is no raid
                                      // or lobby, so the start isn't held up then.
                                      GetRaidRewards({this, [this, attempt](const GetRaidRewardsResult&) {
                                                          StartAttempt again = attempt;
                                                          again.canRejoin = false;
                                                          SendStart(std::move(again));
                                                      }});
                                  }});
}

void RaidManager::RegisterLobbyPlayers()
{
    for (const LobbyPlayer& player : m_lobby->Players()) {
        RaidPlayer raidPlayer(player.Name);
        raidPlayer.SetPresent(true);
        // Replaces an entry of the same name, so revive counts from an earlier start don't carry
        // over.
        m_currentPlayers.insert_or_assign(player.Name, std::move(raidPlayer));
    }
}

void RaidManager::DecideRetry(const StartAttempt& attempt, const StartRaidResult& result)
{
    const bool isFinal =
        result.Result == StartStatus::ERROR_RAID_CLOSING || result.Result == StartStatus::ERROR_RAID_EXPIRED;
    // With a limit of 3, attempts 0, 1, 2 and 3 are sent, four in all, before the caller hears of
    // the failure. A closing or expired raid is reported at once, since another try can't change
    // that.
    if (!result.DidSucceed() && !isFinal && attempt.number < MaxJoinCombatAttempts) {
        StartAttempt next = attempt;
        ++next.number;
        // Allows the retry a rejoin of its own, even when this attempt had already used one.
        next.canRejoin = attempt.canRetry;
        RunAttempt(std::move(next));
        return;
    }
    attempt.callback(result);
}

// The floors

void RaidManager::StartNextFloor(Callback<void(const StartCombatResult&)> resultCallback)
{
    m_isAwaitingRevive = false;
    // The index moves first because CurrentEnemy reads it. Each path that gives up must move it
    // back, or the next call would skip a floor.
    ++m_currentEnemyIndex;
    const RaidEnemyData* enemy = CurrentEnemy();
    const Character character = m_combatContext->PlayerCharacter();
    if (!enemy || !m_combatContext->PrepareRaidCombat(m_mapRaidData, character, *enemy)) {
        LogError("StartNextFloor failed: the raid has no floor {0}", m_currentEnemyIndex);
        --m_currentEnemyIndex;
        resultCallback(StartCombatResult(JoinStatus::UNSET));
        return;
    }
    JoinFloor(0, std::move(resultCallback));
}

void RaidManager::JoinFloor(int32_t attempt, Callback<void(const StartCombatResult&)> resultCallback)
{
    m_combatManager->StartCombat(m_combatContext, false,
                                 {this, [this, attempt, resultCallback](const StartCombatResult& result) {
                                      OnFloorJoined(attempt, result, resultCallback);
                                  }});
}

Task<> RaidManager::RetryFloor(int32_t attempt, Callback<void(const StartCombatResult&)> resultCallback)
{
    co_await WaitRealSeconds(CombatStartDelaySeconds);
    JoinFloor(attempt, std::move(resultCallback));
}

void RaidManager::OnFloorJoined(int32_t attempt, const StartCombatResult& result,
                                Callback<void(const StartCombatResult&)> resultCallback)
{
    // Attempts count from 0, so a limit of 3 allows four joins. The index stays on the new floor
    // while retries run and goes back only when the last one has failed.
    if (!result.DidSucceed() && attempt < MaxJoinCombatAttempts) {
        RetryFloor(attempt + 1, std::move(resultCallback));
        return;
    }
    if (result.DidSucceed())
        m_signalBus->Fire(CombatRaidWillStartFloorSignal{.CurrentFloor = m_currentEnemyIndex});
    else
        --m_currentEnemyIndex;
    resultCallback(result);
}

void RaidManager::OnSignalFired(const CombatDidFinishSignal& signal)
{
    if (!IsRaidCombat())
        return;
    // Copied out, because the reply can arrive after the signal is gone.
    const Result result = signal.Result;
    // Read first, so that the faint check sees the server's latest revives and floors. If the read
    // fails, it works with those already known.
    GetRaidDetails({this, [this, result](const GetRaidDetailsResult&) { OnFloorFinished(result); }});
}

void RaidManager::OnFloorFinished(CombatResult result)
{
    // A loss doesn't end the combat here, as teammates may still be fighting; the players' updates
    // decide when it ends. Other results show the spinner and end it after the delay.
    if (result == Result::COMBAT_RESULT_LOSE) {
        UpdateFaint();
        return;
    }
    m_isAwaitingRevive = false;
    m_signalBus->Fire<CombatRaidSpinnerOnSignal>();
    EndCombatAfterDelay();
}

void RaidManager::UpdateFaint()
{
    const Ref<ICombatSession> session = m_sessionManager->Session();
    const std::optional<CombatPlayer> enemy = session ? session->GetNpcPlayer(0) : std::nullopt;
    bool isTeammateAlive = false;
    if (session)
        for (const auto& [codename, player] : session->RemotePlayers())
            isTeammateAlive |= player.Character.Stats.Health > 0;
    // A revive needs one left to spend, a living enemy, a living teammate and a floor still to
    // come. On the last of 3 floors the remaining count is 0, so none is offered. Without a
    // session there is neither enemy nor teammate, which gives false as well.
    m_isAwaitingRevive = m_raidMetadata && m_raidMetadata->AutoRevivesRemaining() >= 1 && enemy
                         && enemy->Character.Stats.Health >= 1 && isTeammateAlive && RemainingFloorCount() > 0;
    m_signalBus->Fire(CombatRaidPlayerDidFaintSignal{.IsAutoReviveAvailable = m_isAwaitingRevive});
}

Task<> RaidManager::EndCombatAfterDelay()
{
    // Milliseconds become seconds: 1500 gives 1.5.
    co_await WaitRealSeconds(static_cast<float>(m_endCombatDelayMilliseconds) / 1000.0f);
    m_combatManager->EndCombat({});
}

void RaidManager::OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal)
{
    if (!IsRaidCombat() || !m_sessionManager->IsInSession() || !signal.Session)
        return;
    const ICombatSession& session = *signal.Session;
    // All are marked absent, then those found in the session present again. A player who has left
    // therefore stays in the map, marked absent, with the last known revive count.
    for (auto& [name, player] : m_currentPlayers)
        player.SetPresent(false);
    const auto track = [this](const CombatPlayer& player) {
        if (player.IsNpc)
            return;
        // Keeps the entry of a known player and adds one for a newcomer.
        RaidPlayer& entry = m_currentPlayers.try_emplace(player.Codename, player.Codename).first->second;
        entry.SetPresent(true);
        entry.SetRemainingAutoReviveCount(player.RemainingAutoReviveCount);
        // Two revives left with health 0 gives true; no revives, or health of 1 or more, gives
        // false.
        entry.SetWillReviveNextMatch(player.RemainingAutoReviveCount > 0 && player.Character.Stats.Health < 1);
    };
    for (const CombatPlayer& player : session.Players())
        track(player);
    for (const auto& [codename, player] : session.RemotePlayers())
        track(player);
    // The fight goes on while a local player lives, unless a revive is awaited. After that it
    // still runs until either the enemies or the teammates are all down.
    if (!m_isAwaitingRevive && session.AreLocalPlayersAlive())
        return;
    if (session.AreNPCPlayersAlive() && session.AreRemotePlayersAlive())
        return;
    // Every later update of the same fight meets the same condition: its end is asked for once.
    if (m_endedCombatId == session.Id())
        return;
    // Noted before the call, so that an update arriving while the combat is ending finds it
    // already set.
    m_endedCombatId = session.Id();
    m_combatManager->EndCombat({});
}

// The end of a floor's fight

void RaidManager::OnSignalFired(const CombatDidReceiveRewardsSignal& signal)
{
    // Back to 1, so that the next floor gets its full number of attempts.
    m_getRewardsAttempts = 1;
    RunFloorOutcome(signal.CombatResult, signal.NextRaidStartTime);
    m_signalBus->Fire<CombatRaidSpinnerOffSignal>();
}

void RaidManager::OnSignalFired(const CombatDidNotReceiveRewardsSignal& signal)
{
    // Each miss below the limit asks for the combat's end again after the delay, with the spinner
    // left on. With a limit of 3, the first and second misses do so, and the third runs the
    // outcome without rewards.
    if (m_getRewardsAttempts < m_maxGetRewardsAttempts) {
        ++m_getRewardsAttempts;
        EndCombatAfterDelay();
        return;
    }
    m_getRewardsAttempts = 1;
    RunFloorOutcome(signal.CombatResult, signal.NextRaidStartTime);
    m_signalBus->Fire<CombatRaidSpinnerOffSignal>();
}

void RaidManager::RunFloorOutcome(CombatResult result, std::optional<DateTime> nextRaidStartTime)
{
    if (!IsRaidCombat())
        return;
    // The floors are read again before they are counted, since a count of 0 after a win ends the
    // raid. With no metadata the count is 0 too. A result that is neither win nor loss ends
    // nothing here.
    GetRaidDetails({this, [this, result, nextRaidStartTime](const GetRaidDetailsResult&) {
                        if (result == Result::COMBAT_RESULT_WIN) {
                            m_signalBus->Fire(CombatRaidDidCompleteFloorSignal{.NextRaidStartTime = nextRaidStartTime});
                            if (RemainingFloorCount() == 0)
                                EndRaidWith(Result::COMBAT_RESULT_WIN, {});
                        } else if (result == Result::COMBAT_RESULT_LOSE) {
                            EndRaidWith(Result::COMBAT_RESULT_LOSE, {});
                        }
                    }});
}

void RaidManager::OnSignalFired(const CombatDidLeaveSignal&)
{
    if (m_combatContext->IsRaid() && !m_isAwaitingRejoin)
        EndRaid({});
}

void RaidManager::OnSignalFired(const CombatDidNotLeaveSignal&)
{
    // A leave that fails ends the raid just as one that succeeds does.
    if (m_combatContext->IsRaid() && !m_isAwaitingRejoin)
        EndRaid({});
}

// The end of the raid

void RaidManager::EndRaid(Callback<void(const GetRaidRewardsResult&)> resultCallback)
{
    const Ref<ICombatSession> session = m_sessionManager->Session();
    // The result is taken now and carried along, as the session may be gone when the rewards
    // arrive. Without a session it is unset.
    EndRaidWith(session ? session->Result() : Result::COMBAT_RESULT_UNSET, std::move(resultCallback));
}

void RaidManager::EndRaidWith(CombatResult result, Callback<void(const GetRaidRewardsResult&)> resultCallback)
{
    GetRaidRewards({this, [this, result, resultCallback](const GetRaidRewardsResult& rewards) {
                        OnRaidEnded(result, rewards, resultCallback);
                    }});
}

void RaidManager::OnRaidEnded(CombatResult result, const GetRaidRewardsResult& rewards,
                              Callback<void(const GetRaidRewardsResult&)> resultCallback)
{
    // The signal and the callback come before the resets, so their receivers can still read the
    // raid's state. Missing rewards travel as null, and the raid ends all the same.
    m_signalBus->Fire(CombatRaidSessionDidFinishSignal{
        .CombatRewards = rewards.Rewards ? std::make_shared<const CombatRewards>(*rewards.Rewards) : nullptr,
        .CombatResult = result,
        .CurrentEnemy = m_currentEnemyIndex,
    });
    resultCallback(rewards);
    m_raidMetadata.reset();
    m_lobby.reset();
    m_currentPlayers.clear();
    m_matchmakingManager->LeaveLobby({});
}

// Server reads

void RaidManager::GetRaidDetails(Callback<void(const GetRaidDetailsResult&)> resultCallback)
{
    if (!m_lobby) {
        LogError("GetRaidDetails failed: lobby was null, ensure player is in a valid lobby first");
        // Callers hang their next step on this callback, so it must run here too; they then go on
        // with the metadata they have.
        resultCallback(GetRaidDetailsResult(GetRaidDetailsResult::ResultType::UNSET));
        return;
    }
    m_raidService->GetRaidDetails(m_mapRaidData.ID, m_mapRaidData.RegionInfo.ID, m_mapRaidData.RegionInfo.Coordinates,
                                  {this, [this, resultCallback](const GetRaidDetailsResult& result) {
                                       // A reply without the raid keeps the floors the client knows.
                                       if (result.DidSucceed() && result.RaidMetadata.ID() != 0)
                                           m_raidMetadata = result.RaidMetadata;
                                       resultCallback(result);
                                   }});
}

void RaidManager::GetRaidRewards(Callback<void(const GetRaidRewardsResult&)> resultCallback)
{
    // OnRaidEnded clears both, so a request after the raid's end is answered here without asking
    // the server.
    if (!m_raidMetadata || !m_lobby) {
        resultCallback(GetRaidRewardsResult(GetRaidRewardsResult::ResultType::ERROR_INVALID_RAID_STATE));
        return;
    }
    m_raidService->GetRaidRewards(m_raidMetadata->ID(), m_mapRaidData.RegionInfo.ID,
                                  m_mapRaidData.RegionInfo.Coordinates, std::move(resultCallback));
}

} // namespace Tavro
