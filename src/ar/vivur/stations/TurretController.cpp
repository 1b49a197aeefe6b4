/*
 * Runs a turret: it aims, fires, shows its ammo and works out whether it belongs to the local
 * player. Shots come from replayed actions: each start signal goes through TurretActionPairing,
 * which yields an attack once it has been matched with a use of this station, and the attack's
 * target type picks the effect. Ammo comes from the shared state signal instead, so firing does
 * not change the count here. Ownership is settled once, at start, from the turrets the station
 * manager has filed by then.
 */
#include "ar/vivur/stations/TurretController.h"

#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/api/vivur/stations/CombinerStationSignals.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "ar/vivur/turrets/AimConstraint.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "signals/SignalBus.h"

#include <algorithm>

namespace Tavro {

using Protos::Vivur::VivurCombatAction;
using TargetType = VivurCombatTarget::TargetType;

// Joins two actions that together describe one shot: a use naming this station and an attack, in
// either order. If player 1 attacks at time T and then uses this station at T, the second call
// returns the attack; with different times or players it returns nothing. Actions of other kinds,
// or uses of other stations, leave the kept action alone.
std::optional<VivurCombatPlayerAction> TurretActionPairing::Next(const VivurCombatPlayerAction& action,
                                                                 const std::string& stationID)
{
    const auto namesStation = [&stationID](const VivurCombatPlayerAction& a) {
        return a.Type == VivurCombatAction::VIVUR_COMBAT_ACTION_USE_STATION && a.UseStationInfo
               && a.UseStationInfo->Station.ObjectID == stationID;
    };
    const auto sameMoment = [&action](const VivurCombatPlayerAction& kept) {
        return kept.StartTime == action.StartTime && kept.PlayerIndex == action.PlayerIndex;
    };
    std::optional<VivurCombatPlayerAction> attack;
    if (namesStation(action)) {
        const auto& kept = m_mostRecentPlayerAction;
        // kept refers to the member itself, so the comparison and the copy must come before the
        // member is overwritten below.
        if (kept && sameMoment(*kept) && kept->Type == VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK)
            attack = kept;
        m_mostRecentPlayerAction = action;
    } else if (action.Type == VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK && action.AttackInfo) {
        // An attack is kept whichever station made it, so one in between breaks a pair.
        const auto& kept = m_mostRecentPlayerAction;
        if (kept && sameMoment(*kept) && namesStation(*kept))
            attack = action;
        m_mostRecentPlayerAction = action;
    }
    return attack;
}

// A forced target is held for holdSeconds, and unforced targets passed in meanwhile are ignored.
// The call that finds the time over still writes the held point; the next one follows its own
// target again.
void TurretAim::Update(const Ref<Transform>& aimTarget, Vector3 target, bool force, float holdSeconds)
{
    if (!aimTarget)
        return;
    if (force) {
        m_forceTimer.Start();
        m_forcedPosition = target;
    }
    Vector3 point = target;
    if (m_forceTimer.IsTiming()) {
        point = m_forcedPosition;
        if (m_forceTimer.HasElapsed(holdSeconds))
            m_forceTimer.Stop();
    }
    aimTarget->SetPosition(point);
}

void TurretController::Describe(TypeBuilder<TurretController>& type)
{
    using Self = TurretController;
    type.Field<&Self::m_aimTarget>(Optional)
        .Field<&Self::m_fireFx>(Optional)
        .Field<&Self::m_quickFireFx>(Optional)
        .Field<&Self::m_outOfAmmoFX>(Optional)
        .Field<&Self::m_aimConstraint>(Optional)
        .Field<&Self::m_forceAimTimerDuration>(Optional);
}

void TurretController::DoBuild()
{
    CombinerStation::DoBuild();
    m_isBuilt = true;
    if (m_aimConstraint)
        m_aimConstraint->SetEnabled(true);
}

void TurretController::OnStart()
{
    SetAmmoCount(0);
    // The station manager builds a station as soon as it is made, before it starts: a built one keeps aiming.
    if (m_aimConstraint && !m_isBuilt)
        m_aimConstraint->SetEnabled(false);
    FindOwner();
}

// Shares the turrets out by rank: the human players' indices and the turret ids are both sorted,
// and the turret at place n goes to the human at place n. Only a turret matched to the local
// player is marked and announced.
void TurretController::FindOwner()
{
    const CombinerCombatSession* session = m_combinerSessionManager ? m_combinerSessionManager->Session() : nullptr;
    if (!session || !m_stationObjectManager || !m_stationInfo)
        return;
    std::vector<int32_t> humans;
    int32_t localIndex = -1;
    for (const auto& [index, player] : session->Players()) {
        if (!player->IsHuman())
            continue;
        humans.push_back(index);
        if (player->IsLocalPlayer())
            localIndex = index;
    }
    std::ranges::sort(humans);
    std::vector<std::string> ids;
    for (const Ref<TurretController>& turret : m_stationObjectManager->SpawnedTurretStations())
        if (turret && turret->StationInfo())
            ids.push_back(turret->StationInfo()->Handle().ObjectID);
    // The manager lists turrets in the order they were filed, so sorting by id makes the rank
    // independent of that order.
    std::ranges::sort(ids);
    const auto own = std::ranges::find(ids, m_stationInfo->Handle().ObjectID);
    if (own == ids.end())
        return;
    const auto place = static_cast<size_t>(own - ids.begin());
    // With humans 0 and 2 and turrets "a", "b" and "c", turret "b" has place 1 and goes to player
    // 2, while "c" has no human and stays unassigned.
    if (place < humans.size() && humans[place] == localIndex) {
        m_isAssignedToSelfPlayer = true;
        m_signalBus->Fire(VivurCombatStationOccupiedStateDidChangeSignal(Ref<ICombinerStation>(this)));
    }
}

void TurretController::UpdateAim(Vector3 target, bool force)
{
    m_aim.Update(m_aimTarget, target, force, m_forceAimTimerDuration);
}

// Shots at projectiles use the quick effect, shots at the vivur or a weak point the normal one.
// For other target types nothing plays and no power is drawn.
void TurretController::Fire(TargetType targetType)
{
    switch (targetType) {
    case TargetType::Vivur:
    case TargetType::VivurWeakPoint:
        Fire(FireMode::Normal);
        break;
    case TargetType::Projectile:
        Fire(FireMode::Fast);
        break;
    default:
        break;
    }
}

void TurretController::Fire(FireMode fireMode)
{
    const Ref<Engine::ParticleSystem>& effect = fireMode == FireMode::Fast ? m_quickFireFx : m_fireFx;
    if (effect)
        effect->Play(true);
    DrawPower();
    if (m_animator)
        m_animator->SetTrigger(FireParameter);
    PlaySound(TavroAudioEventName::TurretFire);
}

void TurretController::SetAmmoCount(int32_t ammoCount)
{
    // Shared state updates may repeat the same count; returning here keeps them from touching the
    // effect or the animator.
    if (ammoCount == m_curAmmoCount)
        return;
    if (m_outOfAmmoFX) {
        // The empty effect changes only when the count crosses between 0 and 1: going from 3 to 0
        // shows it, 0 to 5 hides it, and 5 to 3 only updates the animator.
        if (ammoCount > 0 && m_curAmmoCount < 1) {
            // Hiding also clears the particles, so none from the last time are left when the
            // effect is shown again.
            m_outOfAmmoFX->GetSceneObject().SetActive(false);
            m_outOfAmmoFX->Stop(true);
            m_outOfAmmoFX->Clear();
        } else if (ammoCount < 1 && m_curAmmoCount > 0) {
            m_outOfAmmoFX->GetSceneObject().SetActive(true);
            m_outOfAmmoFX->Play(true);
        }
    }
    m_curAmmoCount = ammoCount;
    if (m_animator)
        m_animator->SetInteger(AmmoCountParameter, ammoCount);
}

void TurretController::OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal)
{
    CombinerStation::OnSignalFired(signal);
    if (!m_stationInfo)
        return;
    // Every start signal is passed on, not just those naming this station, because an attack made
    // elsewhere must be able to break a pair.
    if (const auto attack = m_pairing.Next(signal.Action, m_stationInfo->Handle().ObjectID))
        Fire(attack->AttackTarget()->Type);
}

void TurretController::OnSignalFired(const VivurCombatSessionDidUpdateSharedStateSignal& signal)
{
    SetAmmoCount(signal.SharedState.AmmoCount);
}

} // namespace Tavro
