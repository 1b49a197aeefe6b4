/*
 * Runs a drone station that belongs to one player, places it and shows its aim and fire.
 * AssignToPlayer decides the mode: the local player's drone is parented to the AR camera, while
 * any other follows peer pose updates. UpdateAim turns the craft and stretches its beam, and
 * StartFiring and StopFiring drive the animator and a timer that UpdateStation checks. Signals
 * start another player's bursts and switch the drone off when its peer leaves.
 */
#include "ar/vivur/stations/BlasterDroneController.h"

#include "ar/api/ARSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/vivur/stations/CombinerStationSignals.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/turrets/AimConstraint.h"
#include "engine/base/Guid.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "signals/SignalBus.h"

namespace Tavro {

void BlasterDroneController::Describe(TypeBuilder<BlasterDroneController>& type)
{
    using Self = BlasterDroneController;
    type.Field<&Self::m_aimTarget>(Optional)
        .Field<&Self::m_fireFx>(Optional)
        .Field<&Self::m_aimConstraint>(Optional)
        .Field<&Self::m_beam>(Optional)
        .Field<&Self::m_forceAimTimerDuration>(Optional)
        .Field<&Self::m_firingDuration>(Optional)
        .Inject(&Self::m_networkingManager, Optional)
        .Inject(&Self::m_arCamera, InjectId{"AR"}, Optional);
}

void BlasterDroneController::DoBuild()
{
    CombinerStation::DoBuild();
    // Recorded even when there is no constraint to enable, since OnStart reads it to decide
    // whether to turn aiming off.
    m_isBuilt = true;
    if (m_aimConstraint)
        m_aimConstraint->SetEnabled(true);
}

void BlasterDroneController::OnStart()
{
    if (m_networkingManager) {
        m_networkingManager->AddPeerPoseUpdate({this, &BlasterDroneController::OnPeerPoseDidUpdate});
        // Remembers that the handler was really added, so a drone destroyed before it started does
        // not remove one it never registered.
        m_isSubscribed = true;
    }
    // The station manager builds a station as soon as it is made, before it starts: a built one keeps aiming.
    if (m_aimConstraint && !m_isBuilt)
        m_aimConstraint->SetEnabled(false);
}

void BlasterDroneController::OnDestroy()
{
    if (m_isSubscribed && m_networkingManager)
        m_networkingManager->RemovePeerPoseUpdate({this, &BlasterDroneController::OnPeerPoseDidUpdate});
}

void BlasterDroneController::AssignToPlayer(const std::string& playerID)
{
    m_assignedPlayerID = playerID;
    if (!m_networkingManager)
        return;
    // An id that is no Guid, or a peer not yet listed, leaves the drone where it is; a later pose
    // update for that id can still place it.
    if (const std::optional<Guid> guid = Guid::Parse(playerID)) {
        const auto& peers = m_networkingManager->PeerData();
        if (const auto peer = peers.find(*guid); peer != peers.end())
            UpdatePose(peer->second);
    }
    if (playerID != m_networkingManager->SelfData().ID())
        return;
    // Set before the signal below, because IsOccupied returns this flag when proximity is not
    // required and a listener may ask at once.
    m_isAssignedToSelfPlayer = true;
    if (m_arCamera) {
        GetTransform().SetParent(Ref<Transform>(&m_arCamera->GetTransform()), false);
        // Puts the drone at the camera's own origin; only the position is reset here.
        GetTransform().SetLocalPosition(Vector3());
    }
    m_signalBus->Fire(VivurCombatStationOccupiedStateDidChangeSignal(Ref<ICombinerStation>(this)));
}

void BlasterDroneController::UpdatePose(Vector3 position)
{
    GetTransform().SetPosition(position);
}

void BlasterDroneController::UpdatePose(const ARPeerData& data)
{
    UpdatePose(data.Position);
}

void BlasterDroneController::OnPeerPoseDidUpdate(const ARPeerData& peerData)
{
    // The local drone already moves with the camera, so a pose update would pull it away from
    // there.
    if (m_isAssignedToSelfPlayer || m_assignedPlayerID.empty() || peerData.ID() != m_assignedPlayerID)
        return;
    UpdatePose(peerData);
}

void BlasterDroneController::UpdateAim(Vector3 target, bool force)
{
    // Moves the aim target first, since the constraint and the beam length below both work from
    // it.
    m_aim.Update(m_aimTarget, target, force, m_forceAimTimerDuration);
    const Ref<Transform> muzzle = m_beam ? m_beam->Parent() : nullptr;
    if (!muzzle || !m_aimTarget || !m_aimConstraint || !m_aimConstraint->IsEnabled())
        return;
    // A beam of one length ended short of a far vivur, below the point aimed at. The craft turns to the point first,
    // so that the muzzle stands where it fires from.
    m_aimConstraint->Aim();
    // The world distance is divided by the muzzle's world scale to get a length in the muzzle's
    // local units: a distance of 6 with a z scale of 2 gives 3.
    const float length = Distance(muzzle->Position(), m_aimTarget->Position()) / muzzle->LossyScale().z;
    Vector3 scale = m_beam->LocalScale();
    scale.z = length;
    m_beam->SetLocalScale(scale);
    // Half the length forward keeps the near end of a centred, unit-long beam at the muzzle: with
    // length 3 its centre is at 1.5 and it spans 0 to 3.
    m_beam->SetLocalPosition({0, 0, length / 2});
}

void BlasterDroneController::StartFiring()
{
    if (m_animator)
        m_animator->SetBool(FireParameter, true);
    m_firingTimer.Start();
}

void BlasterDroneController::StopFiring()
{
    if (m_animator)
        m_animator->SetBool(FireParameter, false);
    m_firingTimer.Stop();
}

void BlasterDroneController::UpdateStation()
{
    CombinerStation::UpdateStation();
    // The burst ends on the first station update after the duration has elapsed, so it can run
    // slightly longer than m_firingDuration.
    if (m_firingTimer.IsTiming() && m_firingTimer.HasElapsed(m_firingDuration))
        StopFiring();
}

void BlasterDroneController::OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal)
{
    // Runs before the early return so that the local drone also records the use and its cooldown.
    CombinerStation::OnSignalFired(signal);
    // The local player's drone fires from the finger, not from the actions that its shots become.
    if (m_isAssignedToSelfPlayer || !m_stationInfo)
        return;
    if (m_pairing.Next(signal.Action, m_stationInfo->Handle().ObjectID))
        StartFiring();
}

void BlasterDroneController::OnSignalFired(const ARDidRemovePeerSignal& signal)
{
    if (!m_assignedPlayerID.empty() && signal.ID == m_assignedPlayerID)
        GetSceneObject().SetActive(false);
}

} // namespace Tavro
