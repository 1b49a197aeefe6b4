#pragma once

#include "ar/vivur/stations/TurretController.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Tavro {

class IARNetworkingManager;
struct ARDidRemovePeerSignal;
struct ARPeerData;

/// The drone that floats at a player's phone. The local player's rides on the AR camera and fires while the finger
/// rests on a target; another player's follows that phone and fires a short burst for each station use and attack
/// of its own that play together.
class BlasterDroneController final : public CombinerStation, public ISignalListener<ARDidRemovePeerSignal> {
public:
    static void Describe(TypeBuilder<BlasterDroneController>& type);

    Tavro::StationType StationType() const override { return StationType::Turret; }
    void DoBuild() override;
    void UpdateStation() override;

    /// Gives the drone to the peer of that id; the local device's own id makes it the local player's.
    void AssignToPlayer(const std::string& playerID);
    const std::string& AssignedPlayerID() const { return m_assignedPlayerID; }

    /// Moves the aim point there, or to the point held by a forced aim, and stretches the beam to reach it.
    void UpdateAim(Vector3 target, bool force);
    void StartFiring();
    void StopFiring();
    bool IsFiring() const { return m_firingTimer.IsTiming(); }

    void UpdatePose(Vector3 position);
    void UpdatePose(const ARPeerData& data);
    void OnPeerPoseDidUpdate(const ARPeerData& peerData);

    void OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal) override;
    void OnSignalFired(const ARDidRemovePeerSignal& signal) override;
    using CombinerStation::OnSignalFired;

protected:
    /// A drone is its player's whatever the proximity rule, so it does not hear the proximity handler.
    void OnAwake() override {}
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Transform> m_aimTarget;
    Ref<Engine::ParticleSystem> m_fireFx;
    Ref<AimConstraint> m_aimConstraint;
    Ref<Transform> m_beam;
    bool m_isBuilt = false;
    float m_forceAimTimerDuration = 2;
    float m_firingDuration = 1;
    Ref<IARNetworkingManager> m_networkingManager;
    Ref<Engine::Camera> m_arCamera;
    TurretAim m_aim;
    TurretActionPairing m_pairing;
    std::string m_assignedPlayerID;
    Tarrow::Timer m_firingTimer{Tarrow::TimeScale::Scaled};
    bool m_isSubscribed = false;
};

} // namespace Tavro
