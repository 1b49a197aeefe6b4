/*
 * Lets the host confirm a beacon's position and start the fight there. Each beacon signal stores
 * the position and brings up the confirm button; the tap asks the session manager to start the
 * combat, and its result decides what follows. On success the turret is placed and the screen
 * closes, and on failure the button works again for another try.
 */
#include "ar/vivur/screens/CombinerCombatTurretPlacementViewController.h"

#include "ar/api/CombinerSignals.h"
#include "ar/api/session/IARSessionManager.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerCombatResults.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void CombinerCombatTurretPlacementViewController::Describe(
    TypeBuilder<CombinerCombatTurretPlacementViewController>& type)
{
    using Self = CombinerCombatTurretPlacementViewController;
    type.Field<&Self::m_confirmPlacementButton>()
        .Field<&Self::m_infoPanelView>()
        .Inject(&Self::m_interactionManager)
        .Inject(&Self::m_combinerSessionManager)
        .Inject(&Self::m_arSessionManager, Optional);
}

void CombinerCombatTurretPlacementViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_confirmPlacementButton->OnTap() += {this, &CombinerCombatTurretPlacementViewController::OnConfirm};
}

void CombinerCombatTurretPlacementViewController::ViewWillUnload()
{
    m_confirmPlacementButton->OnTap() -= {this, &CombinerCombatTurretPlacementViewController::OnConfirm};
    // The UI's stack hears of the closing from the base; without it a closed screen stayed on its top.
    UIViewController::ViewWillUnload();
}

void CombinerCombatTurretPlacementViewController::ConfigureViews()
{
    // There is nothing to confirm before the first beacon, so the button stays hidden until its
    // signal comes.
    m_confirmPlacementButton->SetHidden(true);
    m_infoPanelView->SetHidden(false);
}

void CombinerCombatTurretPlacementViewController::OnSignalFired(const CombinerDidPlaceTurretBeaconSignal& signal)
{
    // The host can move the beacon many times; these tests run each fade only when the view still
    // has to change.
    if (!m_infoPanelView->Hidden())
        m_infoPanelView->FadeOut();
    if (m_confirmPlacementButton->Hidden())
        m_confirmPlacementButton->FadeIn();
    // The latest beacon replaces any earlier one.
    m_beaconPosition = signal.Position;
}

void CombinerCombatTurretPlacementViewController::OnConfirm()
{
    // Blocks a second tap while the request is under way. OnCombatStarted has to undo this on
    // failure, or the host could not try again.
    m_confirmPlacementButton->SetInteractable(false);
    // The session manager is optional, so a fallback ID is sent when there is no manager or no
    // current session.
    const auto sessionID = m_arSessionManager ? m_arSessionManager->CurrentSessionID() : std::nullopt;
    m_combinerSessionManager->StartCombat(sessionID.value_or(""),
                                          {this, &CombinerCombatTurretPlacementViewController::OnCombatStarted});
}

void CombinerCombatTurretPlacementViewController::OnCombatStarted(const StartVivurCombatResult& result)
{
    if (!result.DidSucceed()) {
        m_confirmPlacementButton->SetInteractable(true);
        return;
    }
    // Only a position is kept from the beacon, so the turret gets no rotation of its own.
    m_interactionManager->PlaceTurret(m_beaconPosition, Quaternion::Identity());
    Dismiss();
}

} // namespace Tavro
