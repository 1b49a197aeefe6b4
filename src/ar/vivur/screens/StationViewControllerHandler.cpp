/*
 * Chooses the station screen from combat signals and tracks it in m_currentController. While
 * proximity is required, changes of occupation open and close screens; while it is not, they are
 * only remembered and the player's own turret has the screen. A switch of the rule closes the
 * current screen and opens the one that suits the new mode. Power changes are passed to the screen
 * on show, and the end of the session closes it for good.
 */
#include "ar/vivur/screens/StationViewControllerHandler.h"

#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/screens/StationViewControllers.h"
#include "ar/vivur/stations/CombinerStations.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "ar/vivur/stations/TurretController.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

namespace {

// Present() gets a callback that runs the screen's own Prepare(). The station is captured by
// value, so the callback holds its own reference to it.
template <class T>
Ref<IStationViewController> PresentPrepared(UIWindow& window, const Ref<ICombinerStation>& station)
{
    return window.Present<T>(true, Unowned([station](T& screen) { screen.Prepare(station); }));
}

} // namespace

void StationViewControllerHandler::Describe(TypeBuilder<StationViewControllerHandler>& type)
{
    using Self = StationViewControllerHandler;
    type.Inject(&Self::m_uiWindow, Optional).Inject(&Self::m_stationObjectManager, Optional);
}

void StationViewControllerHandler::OnSignalFired(const VivurCombatStationOccupiedStateDidChangeSignal& signal)
{
    if (m_combatHasEnded || !signal.CombinerStation)
        return;
    const bool occupied = signal.CombinerStation->IsOccupied();
    const StationType type = signal.CombinerStation->StationType();
    // With the rule off no screen is opened here. The occupied station is remembered, so that
    // switching the rule on can show it at once, and it is forgotten when the station is vacated.
    if (!m_proximityRequired) {
        if (occupied)
            m_mostRecentStationChangedSignal = signal;
        else
            m_mostRecentStationChangedSignal.reset();
        return;
    }
    if (m_currentController) {
        const StationType shown = m_currentController->StationType();
        // With the Power screen on show, leaving Power or occupying Turret closes it, while a
        // signal that Turret was vacated leaves it alone.
        if ((!occupied && shown == type) || (occupied && shown != type))
            DismissStationView();
    }
    if (occupied)
        DisplayStationView(signal);
}

void StationViewControllerHandler::DisplayStationView(const VivurCombatStationOccupiedStateDidChangeSignal& signal)
{
    // Callers can reach this method directly, so it tests the station again, and it also covers
    // the optional window.
    if (!m_uiWindow || !signal.CombinerStation)
        return;
    const Ref<ICombinerStation>& station = signal.CombinerStation;
    Ref<IStationViewController> screen;
    switch (station->StationType()) {
    case StationType::Power:
        screen = PresentPrepared<PowerStationViewController>(*m_uiWindow, station);
        break;
    case StationType::Turret:
        screen = PresentPrepared<TurretStationViewController>(*m_uiWindow, station);
        break;
    case StationType::Scanner:
        screen = PresentPrepared<ScannerStationViewController>(*m_uiWindow, station);
        break;
    case StationType::Command:
        screen = PresentPrepared<CommandStationViewController>(*m_uiWindow, station);
        break;
    case StationType::Hacking:
        screen = PresentPrepared<HackingStationViewController>(*m_uiWindow, station);
        break;
    case StationType::AirStrike:
        screen = PresentPrepared<AirStrikeStationViewController>(*m_uiWindow, station);
        break;
    // No screen belongs to this type; returning here keeps m_currentController as it is, instead
    // of overwriting it with an empty reference.
    case StationType::None:
        return;
    }
    m_currentController = screen;
}

void StationViewControllerHandler::DismissStationView()
{
    if (!m_currentController)
        return;
    m_currentController->Dismiss();
    m_currentController = nullptr;
}

void StationViewControllerHandler::OnSignalFired(const CombinerCombatDidSetProximityRequiredSignal& signal)
{
    // A repeated signal with the same value must not close and reopen the screen.
    if (signal.ProximityRequired == m_proximityRequired)
        return;
    m_proximityRequired = signal.ProximityRequired;
    // Has to come before either branch opens a screen, because they overwrite m_currentController
    // and the old screen could then no longer be dismissed from here.
    DismissStationView();
    if (m_combatHasEnded)
        return;
    if (m_proximityRequired) {
        // With no station remembered, nothing is shown until a station is next occupied.
        if (m_mostRecentStationChangedSignal)
            DisplayStationView(*m_mostRecentStationChangedSignal);
        return;
    }
    DisplayOwnTurretView();
}

void StationViewControllerHandler::DisplayOwnTurretView()
{
    if (!m_uiWindow || !m_stationObjectManager)
        return;
    Ref<TurretController> turret;
    // The first turret assigned to this player is taken and empty entries are skipped; if there is
    // none, no screen opens.
    for (const Ref<TurretController>& spawned : m_stationObjectManager->SpawnedTurretStations()) {
        if (spawned && spawned->IsAssignedToSelfPlayer()) {
            turret = spawned;
            break;
        }
    }
    if (!turret)
        return;
    const auto& shields = m_stationObjectManager->SpawnedShieldStations();
    const auto& airStrikes = m_stationObjectManager->SpawnedAirStrikeStations();
    // Only the first shield and the first air strike are used. Either may be null, and the turret
    // screen then leaves out that charge and action.
    const Ref<PowerStation> shield = shields.empty() ? nullptr : shields.front();
    const Ref<AirStrikeStation> airStrike = airStrikes.empty() ? nullptr : airStrikes.front();
    const Ref<ICombinerStation> turretStation = turret;
    m_currentController = m_uiWindow->Present<TurretStationViewController>(
        true, Unowned([turretStation, shield, airStrike](TurretStationViewController& screen) {
            screen.Prepare(turretStation, shield, airStrike);
        }));
}

void StationViewControllerHandler::OnSignalFired(const VivurCombatStationPowerStateDidChangeSignal& signal)
{
    // Matched by type, so a Scanner signal does not change the number on a Turret screen.
    if (m_currentController && signal.CombinerStation
        && m_currentController->StationType() == signal.CombinerStation->StationType())
        m_currentController->SetPower(signal.CombinerStation->PowerLevel());
}

void StationViewControllerHandler::OnSignalFired(const VivurCombatSessionDidEndSignal&)
{
    // Never cleared here, so later occupation or proximity signals open no screen.
    m_combatHasEnded = true;
    DismissStationView();
}

} // namespace Tavro
