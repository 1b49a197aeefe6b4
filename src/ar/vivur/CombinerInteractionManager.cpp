/*
 * Connects the player's acts in the fight to the local timeline, the server and the other phones.
 * Each act becomes a predicted action that is shown at once, queued for the next server update and
 * sent to peers. While the fight is in combat, a timer paces the updates, which carry the queued
 * predictions and movements; replies are applied to the session, and refused predictions are taken
 * off the timeline again. Set-up events and actions from peers arrive through the peer service's
 * events, which are bound on initialising and unbound on disposal.
 */
#include "ar/vivur/CombinerInteractionManager.h"

#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/api/vivur/ICombinerCombatService.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/api/vivur/IVivurCombatCharacterTemplates.h"
#include "ar/api/vivur/VivurTime.h"
#include "ar/vivur/CombinerCombatResults.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerCombatStationTemplates.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/CombinerP2PService.h"
#include "ar/vivur/VivurCombatActionHandler.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"

namespace Tavro {

using namespace Protos::Vivur;

namespace {

/// Server time in whole milliseconds: the server echoes a prediction's start in milliseconds, and a refused one is
/// found again on the timeline only by an equal start.
DateTime PredictionNow()
{
    return VivurTime::FromUnixMs(VivurTime::ToUnixMs(ServerTime::UTCNow()));
}

} // namespace
using TargetType = VivurCombatTarget::TargetType;
using ObjectType = IAttackTarget::SpawnedObjectType;

void CombinerInteractionManager::Describe(TypeBuilder<CombinerInteractionManager>& type)
{
    using Self = CombinerInteractionManager;
    type.Inject(&Self::m_sessionManager)
        .Inject(&Self::m_combatService)
        .Inject(&Self::m_characterTemplates)
        .Inject(&Self::m_arNetworkingManager)
        .Inject(&Self::m_actionHandler)
        .Inject(&Self::m_p2pService)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_templateService);
}

CombinerInteractionManager::CombinerInteractionManager(float updateFrequencySeconds)
    : m_updateFrequencySeconds(updateFrequencySeconds)
{
}

void CombinerInteractionManager::Initialize()
{
    // Each handler added here is removed by the same object and method pair in Dispose; add to
    // both or a disposed manager could still be called.
    m_p2pService->OnTurretPlaced += {this, &CombinerInteractionManager::OnTurretPlaced};
    m_p2pService->OnScanCombiner += {this, &CombinerInteractionManager::OnScanCombiner};
    m_p2pService->OnARSetupFinished += {this, &CombinerInteractionManager::OnARSetupFinished};
    m_p2pService->OnActionPredictionReceived += {this, &CombinerInteractionManager::OnActionPredictionReceived};
}

void CombinerInteractionManager::Dispose()
{
    // Without the peer service there is nothing to unbind.
    if (!m_p2pService)
        return;
    m_p2pService->OnTurretPlaced -= {this, &CombinerInteractionManager::OnTurretPlaced};
    m_p2pService->OnScanCombiner -= {this, &CombinerInteractionManager::OnScanCombiner};
    m_p2pService->OnARSetupFinished -= {this, &CombinerInteractionManager::OnARSetupFinished};
    m_p2pService->OnActionPredictionReceived -= {this, &CombinerInteractionManager::OnActionPredictionReceived};
}

void CombinerInteractionManager::OnSignalFired(const CombinerGameStateDidChangeSignal& signal)
{
    // The running timer also serves as the mark that combat is on: pickups, shields and movements
    // are turned away while it is stopped.
    if (signal.CurrentState == CombinerGameState::InCombat)
        m_updateTimer.Start(m_updateFrequencySeconds);
    else
        m_updateTimer.Stop();
}

void CombinerInteractionManager::OnSignalFired(const VivurCombatSessionDidEndSignal&)
{
    m_updateTimer.Stop();
    // Predicted and received actions belong to the ended session, so the timeline is emptied along
    // with stopping the updates.
    m_actionHandler->ClearActions();
}

void CombinerInteractionManager::Tick()
{
    CombinerCombatSession* session = m_sessionManager->Session();
    const CombinerCombatContext* context = m_sessionManager->Context();
    // Returning early leaves both queues as they are, so what was predicted waits for the next
    // update that can be sent.
    if (!session || !context || !m_updateTimer.HasElapsed(m_updateFrequencySeconds))
        return;
    m_combatService->UpdateCombat(*context, session->LastLogIndex(), m_outgoingPlayerActionPredictions,
                                  m_outgoingPlayerMovements,
                                  {this, &CombinerInteractionManager::OnUpdateCombatResultReceived});
    // The next interval is counted from this send, not from the reply, so a slow reply does not
    // hold back the next request and two may be under way at once.
    m_updateTimer.Start();
    // Each prediction goes out once: the request was whole when it was sent.
    m_outgoingPlayerActionPredictions.clear();
    m_outgoingPlayerMovements.clear();
}

void CombinerInteractionManager::OnUpdateCombatResultReceived(const UpdateVivurCombatResult& result)
{
    // The session is looked up anew since it may have ended while the request was under way.
    CombinerCombatSession* session = m_sessionManager->Session();
    if (!session)
        return;
    if (result.DidSucceed() && result.RawProto) {
        if (const auto* combat = result.CombatProto())
            session->Apply(*combat);
        // Applying the combat can end or replace the session, so the earlier pointer must not be
        // used past this point.
        session = m_sessionManager->Session();
        if (!session)
            return;
        // Accepted predictions stay on the timeline. For any other status the action is rebuilt
        // from the echo and the local player's index, and that rebuilt action is what the handler
        // uses to find the one to cancel. Echoes without a prediction, or without a local player
        // to own them, are passed over.
        for (const auto& echo : result.RawProto->Predictions) {
            if (echo.PredictionStatus == VivurCombatActionPredictionOutProto_PredictionStatus::SUCCESS
                || !echo.Prediction || !session->LocalPlayer())
                continue;
            m_actionHandler->CancelAction(
                VivurCombatPlayerAction(session->LocalPlayer()->PlayerIndex(), *echo.Prediction));
        }
        return;
    }
    // An ended combat is the one failure that still matters here: updates stop first, then the
    // final combat state, if sent, is applied. Other failures leave the session untouched, and
    // their predictions are not sent again.
    if (result.Status == UpdateVivurCombatOutProto_Status::ERROR_COMBAT_HAS_ENDED) {
        m_updateTimer.Stop();
        if (const auto* combat = result.CombatProto())
            session->Apply(*combat);
    }
}

// Gives null when there is no session, no local player, or the character is dead. The pointer is
// borrowed from the session, so use it within the call and do not store it.
const IVivurCombatSessionPlayer* CombinerInteractionManager::AblePlayer() const
{
    const CombinerCombatSession* session = m_sessionManager->Session();
    const auto& player = session ? session->LocalPlayer() : nullptr;
    return player && player->Character().IsAlive() ? player.get() : nullptr;
}

void CombinerInteractionManager::AttackTarget(const IAttackTarget* target, const StationOrmekObjectInfo& station)
{
    if (!target)
        return;
    const auto templates = m_templateService->CombinerCombatStationTemplates();
    const CombinerCombatStationData* data = templates ? templates->TryGetTemplate(station.StationType()) : nullptr;
    // Checked before the target's type, so a station without a template attacks nothing, and the
    // gap shows in the log.
    if (!data) {
        Engine::LogError("Missing station template data for {0}", Engine::EnumName(station.StationType()));
        return;
    }
    switch (target->ObjectType()) {
    case ObjectType::SPAWNED_OBJECT_TYPE_PROJECTILE: {
        const auto health = target->WeakPointHealth();
        // Predicts whether this hit finishes the projectile: health 30 against damage 30 gives
        // true, 31 against 30 gives false. If either value is unknown the answer is false.
        const bool destroys = health && data->DamageAmount && *health <= *data->DamageAmount;
        AttackProjectile(target->Handle(), station, destroys);
        break;
    }
    case ObjectType::SPAWNED_OBJECT_TYPE_ENEMY:
        // An enemy target may carry no weak point index; the attack then goes to the body as a
        // whole.
        AttackCombiner(station, target->WeakPointIndex(), false);
        break;
    default:
        break;
    }
}

void CombinerInteractionManager::AttackCombiner(const StationOrmekObjectInfo& station,
                                                std::optional<int32_t> weakPointIndex, bool canDamageShield)
{
    VivurCombatTarget target;
    // Index 2 aims at the weak point whose own index is 2, counted from 0; an empty index aims at
    // the vivur itself. Type and index are set together, because weak points check both before
    // taking damage.
    target.Type = weakPointIndex ? TargetType::VivurWeakPoint : TargetType::Vivur;
    target.CombinerWeakpointIndex = weakPointIndex;
    StationAttack(std::move(target), station, canDamageShield, false);
}

void CombinerInteractionManager::AttackProjectile(const OrmekObjectHandle& projectile,
                                                  const StationOrmekObjectInfo& station, bool willDestroyProjectile)
{
    VivurCombatTarget target;
    target.Type = TargetType::Projectile;
    target.TargetProjectile = projectile;
    StationAttack(std::move(target), station, false, willDestroyProjectile);
}

void CombinerInteractionManager::StationAttack(VivurCombatTarget target, const StationOrmekObjectInfo& station,
                                               bool canDamageShield, bool willDestroyProjectile)
{
    const IVivurCombatSessionPlayer* player = AblePlayer();
    if (!player)
        return;
    const VivurCombatCharacterData* character = m_characterTemplates->TryGetTemplate(player->Character().Character());
    const auto templates = m_templateService->CombinerCombatStationTemplates();
    const CombinerCombatStationData* data = templates ? templates->TryGetTemplate(station.StationType()) : nullptr;
    // All three must be known before predicting: a living player, the character's timings and the
    // station's damage. Otherwise the attack is dropped without a log line.
    if (!character || !data)
        return;
    // One clock reading serves all three times, so their distances are exact. With start 10000,
    // damage offset 300 and duration 800 (all in milliseconds), the other two are 10300 and 10800.
    // A station with no damage value attacks for 0.
    const DateTime start = PredictionNow();
    PredictAction(VivurCombatPlayerAction::Attack(
        player->PlayerIndex(), start, start + character->AttackDamageOffset, start + character->AttackDuration,
        std::move(target), data->DamageAmount.value_or(0), canDamageShield, willDestroyProjectile, station.Handle()));
}

void CombinerInteractionManager::CollectAmmoPickup(const OrmekObjectHandle& pickup)
{
    // Refused outside combat, when no updates would carry the prediction to the server.
    if (!m_updateTimer.IsTiming()) {
        Engine::LogError("Failed collecting ammo pickup: Combat hasn't started");
        return;
    }
    const IVivurCombatSessionPlayer* player = AblePlayer();
    if (!player)
        return;
    PredictAction(VivurCombatPlayerAction::CollectAmmoPickup(player->PlayerIndex(), PredictionNow(), pickup));
}

void CombinerInteractionManager::ActivateShield(const StationOrmekObjectInfo& station, double seconds)
{
    if (!m_updateTimer.IsTiming()) {
        Engine::LogError("Failed activating shield: Combat hasn't started");
        return;
    }
    const IVivurCombatSessionPlayer* player = AblePlayer();
    if (!player)
        return;
    // The end is the same start plus the given length: 2.5 seconds from 10000 ms ends at 12500 ms.
    const DateTime start = PredictionNow();
    PredictAction(VivurCombatPlayerAction::Shield(player->PlayerIndex(), start, start + Duration::FromSeconds(seconds),
                                                  station.Handle()));
}

// Every local act passes through here. The timeline gets it first, so the player sees the effect
// without waiting for the network; then it is queued for the server and sent to peers.
void CombinerInteractionManager::PredictAction(const VivurCombatPlayerAction& action)
{
    m_actionHandler->AddAction(action, true);
    m_outgoingPlayerActionPredictions.push_back(action);
    m_p2pService->PredictAction(action);
    // Some actions have a matching station action. It goes to the timeline and to peers, but not
    // into the server queue, which holds only the player's own action.
    if (const auto twin = action.ToStationAction()) {
        m_actionHandler->AddAction(*twin, true);
        m_p2pService->PredictAction(*twin);
    }
}

void CombinerInteractionManager::QueuePlayerMovement(Vector3 position, Quaternion rotation)
{
    // The queue is emptied only when an update is sent, so movements outside combat are dropped
    // rather than piling up.
    if (!m_updateTimer.IsTiming())
        return;
    // The server queue gets the position and time alone; the rotation goes only into the local
    // signal.
    m_outgoingPlayerMovements.emplace_back(position, VivurTime::ToUnixMs(ServerTime::UTCNow()));
    m_signalBus->Fire(VivurCombatPlayerMovementUpdatedSignal{position, rotation});
}

void CombinerInteractionManager::PlaceTurret(Vector3 position, Quaternion rotation)
{
    if (!m_arNetworkingManager->IsHost()) {
        Engine::LogWarning("Failed placing turret: user is not the host");
        return;
    }
    m_p2pService->PlaceTurret(position, rotation);
    // The host calls the handler for received placements directly, so its own listeners get the
    // same signal as on a phone that was told of the placement.
    OnTurretPlaced(position, rotation);
}

void CombinerInteractionManager::FinishARSetup()
{
    if (!m_arNetworkingManager->IsHost()) {
        Engine::LogWarning("Failed finishing AR setup: user is not the host");
        return;
    }
    m_p2pService->FinishARSetup();
    // As with the turret, the host announces the end of set-up to itself through the shared
    // handler.
    OnARSetupFinished();
}

void CombinerInteractionManager::ScanCombiner(std::span<const std::string> targetIDs)
{
    // Open to any player, host or not. No local signal is fired here; it comes when the peer
    // service raises its scan event.
    m_p2pService->ScanCombiner(targetIDs);
}

void CombinerInteractionManager::OnTurretPlaced(Vector3 position, Quaternion rotation)
{
    m_signalBus->Fire(VivurCombatDidPlaceTurretSignal{position, rotation});
}

void CombinerInteractionManager::OnScanCombiner(const std::vector<std::string>& targetIDs)
{
    m_signalBus->Fire(VivurCombatDidScanCombinerSignal{targetIDs});
}

void CombinerInteractionManager::OnARSetupFinished()
{
    m_signalBus->Fire<VivurCombatHostDidFinishARSetupSignal>();
}

void CombinerInteractionManager::OnActionPredictionReceived(const VivurCombatPlayerAction& action)
{
    // Another phone speaks only for a human player of the fight who is not this phone's. A player that this phone's
    // session does not know yet is let through: the timeline holds the action until the player is known.
    const CombinerCombatSession* session = m_sessionManager->Session();
    // Null both without a session and for an unknown player; either way the check below lets the
    // action pass.
    const auto player = session ? session->TryGetPlayer(action.PlayerIndex) : nullptr;
    if (player && (!player->IsHuman() || player == session->LocalPlayer())) {
        Engine::LogWarning("Ignored a peer's prediction for player {0}, whom no other phone plays", action.PlayerIndex);
        return;
    }
    // Marked as not predicted here, and only put on the timeline: it is neither queued for the
    // server nor passed on to peers, so an action does not travel in circles between phones.
    m_actionHandler->AddAction(action, false);
}

} // namespace Tavro
