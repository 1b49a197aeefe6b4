/*
 * Shows the combat group when the fight begins and runs the turret beacon from its creation to its
 * removal. OnAwake makes one hidden beacon, an accepted hit test shows it and announces its
 * position, and the turret's placement moves the state to InCombat and lets the beacon go.
 */
#include "ar/vivur/CombinerMainGameView.h"

#include "ar/api/ARSignals.h"
#include "ar/api/CombinerSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/beacon/CombinerBeaconController.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "signals/SignalBus.h"

namespace Tavro {

void CombinerMainGameView::Describe(TypeBuilder<CombinerMainGameView>& type)
{
    using Self = CombinerMainGameView;
    type.Field<&Self::m_beaconPrefab>(Optional)
        .Field<&Self::m_combatGroup>(Optional)
        .Field<&Self::m_setupGroup>(Optional)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_networkingManager)
        .Inject(&Self::m_arCamera, InjectId{"AR"})
        .Inject(&Self::m_combinerStateManager);
}

void CombinerMainGameView::OnAwake()
{
    if (!m_beaconPrefab)
        return;
    m_beaconInstance = Engine::Instantiate(m_beaconPrefab, m_setupGroup ? &m_setupGroup->GetTransform() : nullptr);
    m_beaconInstance->GetTransform().SetPosition({});
    m_beaconInstance->GetSceneObject().SetActive(false);
}

void CombinerMainGameView::OnSignalFired(const CombinerGameStateDidChangeSignal& signal)
{
    if (signal.CurrentState == CombinerGameState::Initialize && m_combatGroup)
        m_combatGroup->SetActive(false);
    if (signal.CurrentState != CombinerGameState::InCombat)
        return;
    if (m_combatGroup)
        m_combatGroup->SetActive(true);
    if (m_beaconInstance)
        m_beaconInstance->PlacementConfirmed();
}

void CombinerMainGameView::OnSignalFired(const ARDidDetectHitTestSignal& signal)
{
    // Hit tests on other phones, or in another state, are dropped. Each accepted one reuses the
    // same beacon.
    if (m_networkingManager->IsHost() && m_combinerStateManager->CurrentStateID() == CombinerGameState::HostCombatSetup)
        PlaceTurretBeacon(signal.Position);
}

void CombinerMainGameView::PlaceTurretBeacon(Vector3 beaconPos)
{
    if (m_beaconInstance) {
        m_beaconInstance->GetSceneObject().SetActive(true);
        m_beaconInstance->Activate(m_arCamera ? m_arCamera->GetTransform().Position() : Vector3{}, beaconPos);
    }
    // Fired even when there is no beacon, so listeners learn the position without a template.
    m_signalBus->Fire(CombinerDidPlaceTurretBeaconSignal{beaconPos});
}

void CombinerMainGameView::OnSignalFired(const VivurCombatDidPlaceTurretSignal&)
{
    // The state changes while m_beaconInstance is still set, because the InCombat branch above
    // calls PlacementConfirmed on it. Clearing the beacon first would skip that call.
    m_combinerStateManager->SetState(CombinerGameState::InCombat);
    if (m_beaconInstance) {
        m_beaconInstance->Deactivate(true);
        m_beaconInstance = nullptr;
    }
}

} // namespace Tavro
