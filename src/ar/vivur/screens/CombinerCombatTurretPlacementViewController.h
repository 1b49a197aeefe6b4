#pragma once

#include "engine/math/Vector.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UIView;
}

namespace Tavro {

class CombinerInteractionManager;
class IARSessionManager;
class ICombinerSessionManager;
class UIButton;
struct CombinerDidPlaceTurretBeaconSignal;
struct StartVivurCombatResult;

/// The host taps the floor to set a beacon and confirms; once the server has accepted the fight the turret stands
/// there for every phone.
class CombinerCombatTurretPlacementViewController final : public UIViewController,
                                                          public ISignalListener<CombinerDidPlaceTurretBeaconSignal> {
public:
    static void Describe(TypeBuilder<CombinerCombatTurretPlacementViewController>& type);
    void OnSignalFired(const CombinerDidPlaceTurretBeaconSignal& signal) override;
    Vector3 BeaconPosition() const { return m_beaconPosition; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    void OnConfirm();
    void OnCombatStarted(const StartVivurCombatResult& result);

    Ref<UIButton> m_confirmPlacementButton;
    Ref<Nerin::UIView> m_infoPanelView;
    Ref<CombinerInteractionManager> m_interactionManager;
    Ref<ICombinerSessionManager> m_combinerSessionManager;
    Ref<IARSessionManager> m_arSessionManager;
    Vector3 m_beaconPosition;
};

} // namespace Tavro
