/*
 * Turns a held touch into drone fire and reports what lies in the middle of the screen.
 * PlayerAttackManager finds an occupied drone, then casts a ray through the reticle's point, aims
 * and fires at the collider it hits, and sends an attack if the conditions for one are met.
 * PlayerAimController casts its own ray from the screen centre and raises an event when the aim
 * target changes. Their updates cast rays only in combat, which they learn from the game state
 * signal.
 */
#include "ar/vivur/aiming/PlayerAttackManager.h"

#include "ar/api/CombinerSignals.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/sdk/PlatformAgnosticInput.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "ar/vivur/aiming/AttackTarget.h"
#include "ar/vivur/aiming/ReticleController.h"
#include "ar/vivur/stations/BlasterDroneController.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "core/audio/AudioAssetManager.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <limits>

namespace Tavro {

namespace {

constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

} // namespace

bool PlayerAttackManager::IsTouchHeld()
{
    using namespace Veltrix::Ormek;
    if (PlatformAgnosticInput::TouchCount() < 1)
        return false;
    const TouchPhase phase = PlatformAgnosticInput::GetTouch(0).phase;
    return phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

void PlayerAttackManager::Describe(TypeBuilder<PlayerAttackManager>& type)
{
    using Self = PlayerAttackManager;
    type.Field<&Self::m_turretFireLayerMask>(Optional)
        .Inject(&Self::m_interactionManager)
        .Inject(&Self::m_sessionManager)
        .Inject(&Self::m_inputCamera)
        .Inject(&Self::m_reticleManager)
        .Inject(&Self::m_stationObjectManager)
        .Inject(&Self::m_audioAssetManager, Optional);
}

int32_t PlayerAttackManager::AmmoCount() const
{
    const CombinerCombatSession* session = m_sessionManager->Session();
    return session ? session->SharedState().AmmoCount : 0;
}

void PlayerAttackManager::OnSignalFired(const CombinerGameStateDidChangeSignal& signal)
{
    m_isFiringEnabled = signal.CurrentState == CombinerGameState::InCombat;
}

void PlayerAttackManager::FindSelfBlaster()
{
    if (m_selfBlaster)
        return;
    for (const Ref<BlasterDroneController>& drone : m_stationObjectManager->SpawnedBlasterDrones())
        if (drone && drone->IsOccupied()) {
            m_selfBlaster = drone;
            return;
        }
}

void PlayerAttackManager::OnUpdate()
{
    FindSelfBlaster();
    if (!m_selfBlaster)
        return;
    if (IsTouchHeld() && m_isFiringEnabled) {
        bool didHit = false;
        Engine::RaycastHit hit;
        IAttackTarget* target = GetAttackTargetFromTouch(didHit, hit);
        // Firing follows the hit, not the target: a collider without an attack target is still
        // aimed at and shot, but TrySendAttackAction then sends nothing.
        if (didHit) {
            // Aims at the middle of the collider's bounds, not at the point the ray struck, so
            // moving the reticle across one collider does not shift the aim.
            m_selfBlaster->UpdateAim(hit.collider->WorldBounds().center, false);
            m_selfBlaster->StartFiring();
            TrySendAttackAction(*m_selfBlaster, target);
            return;
        }
    }
    // Reached when no touch is held, combat is off or the ray hits nothing, so fire does not go on
    // after any of these.
    m_selfBlaster->StopFiring();
}

IAttackTarget* PlayerAttackManager::GetAttackTargetFromTouch(bool& raycastDidHit, Engine::RaycastHit& hitInfo) const
{
    // Cleared first so that each early return reports a miss. hitInfo is written only on a hit, so
    // callers must test the flag before they use its collider.
    raycastDidHit = false;
    const std::optional<Vector2> point = m_reticleManager->ReticleScreenPosition();
    const Ref<Engine::Camera> camera = m_inputCamera->Camera();
    if (!point || !camera)
        return nullptr;
    std::array<Engine::RaycastHit, 1> hits;
    if (Engine::Physics::RaycastNonAlloc(camera->ScreenPointToRay(*point), hits, NO_LIMIT, m_turretFireLayerMask) < 1)
        return nullptr;
    raycastDidHit = true;
    hitInfo = hits[0];
    const Ref<AttackTarget> target = hitInfo.collider->GetSceneObject().GetComponent<AttackTarget>();
    return target ? target.Get() : nullptr;
}

bool PlayerAttackManager::TrySendAttackAction(BlasterDroneController& blaster, IAttackTarget* target)
{
    const CombinerCombatSession* session = m_sessionManager->Session();
    // The session is tested before HasStarted is asked, and the station info before it is
    // dereferenced below. The ammo is only read here; sending an attack does not lower it in this
    // method.
    if (AmmoCount() <= 0 || !target || !session || !session->HasStarted() || !blaster.IsCharged()
        || !blaster.StationInfo())
        return false;
    m_interactionManager->AttackTarget(target, *blaster.StationInfo());
    return true;
}

void PlayerAimController::Describe(TypeBuilder<PlayerAimController>& type)
{
    using Self = PlayerAimController;
    type.Field<&Self::m_skyCamera>(Optional).Field<&Self::m_layerMask>(Optional);
}

Vector2 PlayerAimController::ScreenCenter()
{
    // Worked out once, on the first call. A 1125 by 2436 screen gives (562.5, 1218); the half
    // pixel survives because the width is a float before the division.
    static const Vector2 s_screenCenter{static_cast<float>(Engine::Screen::Width()) / 2,
                                        static_cast<float>(Engine::Screen::Height()) / 2};
    return s_screenCenter;
}

void PlayerAimController::OnSignalFired(const CombinerGameStateDidChangeSignal& signal)
{
    m_isEnabled = signal.CurrentState == CombinerGameState::InCombat;
}

void PlayerAimController::OnUpdate()
{
    if (!m_isEnabled || !m_skyCamera)
        return;
    std::array<Engine::RaycastHit, 1> hits;
    Ref<IAimTarget> target;
    if (Engine::Physics::RaycastNonAlloc(m_skyCamera->ScreenPointToRay(ScreenCenter()), hits, NO_LIMIT, m_layerMask,
                                         Engine::TriggerInteraction::Collide)
        > 0)
        target = hits[0].collider->GetSceneObject().GetComponent<IAimTarget>();
    // A miss leaves the target null, so looking away from a target counts as a change and
    // listeners are handed null.
    if (target == m_currentAimTarget)
        return;
    // Stored before the event, so a listener that asks CurrentAimTarget gets the new one.
    m_currentAimTarget = target;
    OnAimTargetChanged(m_currentAimTarget);
}

} // namespace Tavro
