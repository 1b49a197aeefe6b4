/*
 * Takes a fight from set-up through combat to leaving or collecting rewards. StartSetup comes
 * first: it stores the context that the other requests need and asks for the fight's game state.
 * StartCombat then sends that context to the combat service, and a successful reply creates the
 * session that Tick drives. LeaveCombat and GetRewards announce the end at once but keep the
 * fight's objects until the service replies, when Clear drops them. A change away from the fight's
 * state clears them as well.
 */
#include "ar/vivur/CombinerSessionManager.h"

#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/api/vivur/ICombinerCombatService.h"
#include "ar/vivur/CombinerAnalytics.h"
#include "ar/vivur/CombinerCombatResults.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/GameStateSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

using namespace Protos::Vivur;

void CombinerSessionManager::Describe(TypeBuilder<CombinerSessionManager>& type)
{
    type.Inject(&CombinerSessionManager::m_combatService)
        .Inject(&CombinerSessionManager::m_sessionFactory)
        .Inject(&CombinerSessionManager::m_analyticsFactory)
        .Inject(&CombinerSessionManager::m_gameStateManager)
        .Inject(&CombinerSessionManager::m_signalBus);
}

// Defined here, where the held types are complete, because std::unique_ptr needs the whole type to
// destroy its object.
CombinerSessionManager::CombinerSessionManager() = default;
CombinerSessionManager::~CombinerSessionManager() = default;

bool CombinerSessionManager::StartSetup(const CombinerCombatContext& context)
{
    // A context left from an earlier set-up blocks a new one until Clear has run, so a fight in
    // progress keeps its own.
    if (m_context) {
        Engine::LogError("Failed to start Vazuvave setup: Already in Vazuvave setup");
        return false;
    }
    if (m_session) {
        Engine::LogError("Failed to start Vazuvave AR: Already in Vazuvave combat");
        return false;
    }
    // The manager keeps its own copy, so StartCombat can write the combat id into it without
    // touching the caller's object.
    m_context = std::make_unique<CombinerCombatContext>(context);
    RequestFightState();
    m_analytics = m_analyticsFactory->Create(*m_context);
    return true;
}

void CombinerSessionManager::StartCombat(const std::string& combatID,
                                         Callback<void(const StartVivurCombatResult&)> callback)
{
    if (!m_context || m_session) {
        if (m_context)
            Engine::LogError("Failed to start Vazuvave combat: Already in Vazuvave combat");
        else
            Engine::LogError("Failed to start Vazuvave combat: No context available");
        callback(StartVivurCombatResult(StartVivurCombatOutProto_Status::ERROR_INVALID_COMBAT_STATE));
        return;
    }
    m_context->CombatID = combatID;
    // The session is created before the caller's callback runs, so a callback can already read it
    // after a success. A failed start leaves the context in place, and StartCombat can be called
    // again without a new set-up.
    m_combatService->StartCombat(*m_context, {this, [this, callback](const StartVivurCombatResult& result) {
                                                  if (result.DidSucceed() && result.CombatProto)
                                                      OnCombatStarted(result);
                                                  callback(result);
                                              }});
}

void CombinerSessionManager::OnCombatStarted(const StartVivurCombatResult& result)
{
    // The scene may have been left while the start was on its way.
    if (!m_context)
        return;
    // The id in the server's reply replaces the requested one, so later leave and rewards requests
    // carry the server's.
    m_context->CombatID = result.CombatProto->CombatId;
    m_session = m_sessionFactory->Create(*result.CombatProto);
    if (!m_session->HasStarted())
        m_session->Start();
    // Fired after the session is stored and started, so listeners don't meet a half-made one; the
    // manager still owns the pointer it passes.
    m_signalBus->Fire(VivurCombatSessionDidStartSignal{m_session.get()});
    RequestFightState();
}

void CombinerSessionManager::LeaveCombat(Callback<void(const LeaveVivurCombatResult&)> callback)
{
    if (!m_context) {
        Engine::LogError("Failed to leave vivur combat: Not in a vivur battle");
        callback(LeaveVivurCombatResult(LeaveVivurCombatOutProto_Status::ERROR_NOT_PART_OF_COMBAT));
        return;
    }
    // The context check above covers the analytics too, since StartSetup fills both and Clear
    // empties both.
    m_combatService->LeaveCombat(*m_context, *m_analytics,
                                 {this, [this, callback](const LeaveVivurCombatResult& result) {
                                      // Clearing first, whatever the result, lets the callback
                                      // begin a new set-up, which would be refused while the old
                                      // context was held.
                                      Clear();
                                      callback(result);
                                  }});
    EndSession();
}

void CombinerSessionManager::GetRewards(Callback<void(const GetVivurCombatRewardsResult&)> callback)
{
    if (!m_context) {
        Engine::LogError("Failed to get vivur rewards: Not in a vivur battle");
        callback(GetVivurCombatRewardsResult(GetVivurCombatRewardsOutProto_Status::ERROR_NOT_PART_OF_COMBAT));
        return;
    }
    m_combatService->GetRewards(*m_context, *m_analytics,
                                {this, [this, callback](const GetVivurCombatRewardsResult& result) {
                                     Clear();
                                     callback(result);
                                 }});
    EndSession();
}

void CombinerSessionManager::Tick()
{
    if (m_session)
        m_session->Tick();
}

void CombinerSessionManager::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    // A leave or rewards reply lost in transport would otherwise keep the fight, and every later set-up would be
    // refused: leaving the fight's scene ends it here too.
    if (signal.PreviousState == GameState::CombinerAR && signal.CurrentState != GameState::CombinerAR)
        Clear();
}

void CombinerSessionManager::EndSession()
{
    // Only announces the end: the session stays in place and keeps ticking until Clear.
    m_signalBus->Fire(VivurCombatSessionDidEndSignal{});
}

void CombinerSessionManager::Clear()
{
    // A fight left before its start was answered has no session; resetting an empty pointer does
    // nothing.
    m_session.reset();
    m_context.reset();
    m_analytics.reset();
}

void CombinerSessionManager::RequestFightState()
{
    // Asking again for the state in force would load the fight's scene a second time.
    if (m_gameStateManager->CurrentState() != GameState::CombinerAR)
        m_gameStateManager->SetState(GameState::CombinerAR);
}

} // namespace Tavro
