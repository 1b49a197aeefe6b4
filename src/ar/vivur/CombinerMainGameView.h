#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Engine {
class Camera;
}

namespace Tavro {

class CombinerBeaconController;
class CombinerGameStateManager;
class IARNetworkingManager;
class SignalBus;
struct ARDidDetectHitTestSignal;
struct CombinerGameStateDidChangeSignal;
struct VivurCombatDidPlaceTurretSignal;

/// Switches the fight scene between its set-up and combat groups, and sets the host's turret beacon where the floor
/// was tapped during the turret's set-up.
class CombinerMainGameView final : public Component,
                                   public ISignalListener<CombinerGameStateDidChangeSignal>,
                                   public ISignalListener<ARDidDetectHitTestSignal>,
                                   public ISignalListener<VivurCombatDidPlaceTurretSignal> {
public:
    static void Describe(TypeBuilder<CombinerMainGameView>& type);

    void PlaceTurretBeacon(Vector3 beaconPos);
    void OnSignalFired(const CombinerGameStateDidChangeSignal& signal) override;
    void OnSignalFired(const ARDidDetectHitTestSignal& signal) override;
    void OnSignalFired(const VivurCombatDidPlaceTurretSignal& signal) override;

    /// The beacon until the turret is placed; none before the view wakes, without a template, and after.
    const Ref<CombinerBeaconController>& BeaconInstance() const { return m_beaconInstance; }

protected:
    void OnAwake() override;

private:
    Ref<CombinerBeaconController> m_beaconPrefab;
    Ref<SceneObject> m_combatGroup;
    Ref<SceneObject> m_setupGroup;
    Ref<SignalBus> m_signalBus;
    Ref<IARNetworkingManager> m_networkingManager;
    Ref<Engine::Camera> m_arCamera;
    Ref<CombinerGameStateManager> m_combinerStateManager;
    Ref<CombinerBeaconController> m_beaconInstance;
};

} // namespace Tavro
