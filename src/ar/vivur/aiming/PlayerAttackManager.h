#pragma once

#include "engine/graphics/Layers.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <cstdint>
#include <optional>

namespace Engine {
class Camera;
struct RaycastHit;
} // namespace Engine

namespace Tavro {

class AudioAssetManager;
class BlasterDroneController;
class CombinerInteractionManager;
class CombinerSceneCamera;
class IAimTarget;
class IAttackTarget;
class ICombinerSessionManager;
class ReticleManager;
class StationObjectManager;
struct CombinerGameStateDidChangeSignal;

/// Fires the local player's drone while a finger rests on the screen in the fight: whatever the reticle covers is
/// aimed at, and an attack target there is attacked when the shared ammo, the fight and the drone's charge allow.
class PlayerAttackManager final : public Component, public ISignalListener<CombinerGameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<PlayerAttackManager>& type);

    /// The players' shared ammo; 0 outside a fight.
    int32_t AmmoCount() const;
    /// The target under the reticle, if the collider there has one; whether a collider is there at all.
    IAttackTarget* GetAttackTargetFromTouch(bool& raycastDidHit, Engine::RaycastHit& hitInfo) const;
    /// Sends one attack, or says why not by sending nothing.
    bool TrySendAttackAction(BlasterDroneController& blaster, IAttackTarget* target);
    bool IsFiringEnabled() const { return m_isFiringEnabled; }
    /// Touch 0 resting or moving on the screen, not in the frame it begins or ends; the mouse's left button stands in
    /// for it on a desktop.
    static bool IsTouchHeld();
    const Ref<BlasterDroneController>& SelfBlaster() const { return m_selfBlaster; }

    void OnSignalFired(const CombinerGameStateDidChangeSignal& signal) override;

private:
    void OnUpdate() override;
    void FindSelfBlaster();

    Ref<CombinerInteractionManager> m_interactionManager;
    Ref<ICombinerSessionManager> m_sessionManager;
    Ref<CombinerSceneCamera> m_inputCamera;
    Ref<ReticleManager> m_reticleManager;
    Ref<StationObjectManager> m_stationObjectManager;
    Ref<AudioAssetManager> m_audioAssetManager;
    LayerMask m_turretFireLayerMask = LayerMask::Of(26);
    bool m_isFiringEnabled = false;
    Ref<BlasterDroneController> m_selfBlaster;
};

/// Tells what lies in the middle of the screen while the fight is on, and announces each change.
class PlayerAimController final : public Component, public ISignalListener<CombinerGameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<PlayerAimController>& type);

    bool IsEnabled() const { return m_isEnabled; }
    const Ref<IAimTarget>& CurrentAimTarget() const { return m_currentAimTarget; }
    Event<const Ref<IAimTarget>&> OnAimTargetChanged;

    void OnSignalFired(const CombinerGameStateDidChangeSignal& signal) override;

private:
    void OnUpdate() override;
    /// The middle of the screen as it was when first asked.
    static Vector2 ScreenCenter();

    Ref<Engine::Camera> m_skyCamera;
    LayerMask m_layerMask = LayerMask::Of(26);
    bool m_isEnabled = false;
    Ref<IAimTarget> m_currentAimTarget;
};

} // namespace Tavro
