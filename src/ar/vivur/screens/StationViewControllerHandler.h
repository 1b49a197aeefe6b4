#pragma once

#include "ar/api/vivur/stations/CombinerStationSignals.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <optional>

namespace Tavro {

class IStationViewController;
class StationObjectManager;
class UIWindow;
struct CombinerCombatDidSetProximityRequiredSignal;
struct VivurCombatSessionDidEndSignal;

/// Shows the screen of the station the player mans. With the proximity rule on, that is the station the player
/// stands at; with it off, the player's own turret, with the shield and the air strike beside it.
class StationViewControllerHandler final : public Component,
                                           public ISignalListener<VivurCombatStationOccupiedStateDidChangeSignal>,
                                           public ISignalListener<VivurCombatStationPowerStateDidChangeSignal>,
                                           public ISignalListener<VivurCombatSessionDidEndSignal>,
                                           public ISignalListener<CombinerCombatDidSetProximityRequiredSignal> {
public:
    static void Describe(TypeBuilder<StationViewControllerHandler>& type);

    const Ref<IStationViewController>& CurrentController() const { return m_currentController; }
    bool ProximityRequired() const { return m_proximityRequired; }

    void DisplayStationView(const VivurCombatStationOccupiedStateDidChangeSignal& signal);
    void DismissStationView();

    void OnSignalFired(const VivurCombatStationOccupiedStateDidChangeSignal& signal) override;
    void OnSignalFired(const VivurCombatStationPowerStateDidChangeSignal& signal) override;
    void OnSignalFired(const VivurCombatSessionDidEndSignal& signal) override;
    void OnSignalFired(const CombinerCombatDidSetProximityRequiredSignal& signal) override;

private:
    void DisplayOwnTurretView();

    Ref<UIWindow> m_uiWindow;
    Ref<StationObjectManager> m_stationObjectManager;
    Ref<IStationViewController> m_currentController;
    bool m_combatHasEnded = false;
    bool m_proximityRequired = false;
    std::optional<VivurCombatStationOccupiedStateDidChangeSignal> m_mostRecentStationChangedSignal;
};

} // namespace Tavro
