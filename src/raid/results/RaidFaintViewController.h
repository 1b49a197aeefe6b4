#pragma once

#include "raid/api/RaidSignals.h"
#include "raid/api/screens/IRaidScreens.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class ICombatManager;
class UIButton;

/// The local robot has fainted in a raid: use the automatic revive or leave, or, without one, watch the team or
/// collect the rewards. It closes by itself once the floor or the raid ends.
class RaidFaintViewController final : public UIViewController,
                                      public IRaidFaintScreen,
                                      public ISignalListener<CombatRaidDidCompleteFloorSignal>,
                                      public ISignalListener<CombatRaidSessionDidFinishSignal> {
public:
    static void Describe(TypeBuilder<RaidFaintViewController>& type);

    void Prepare(bool isAutoReviveAvailable, Callback<> onUseAutoReviveTapped, Callback<> onSpectateTapped) override;
    void OnUseReviveTapped();
    void OnLeaveTapped();
    void OnSpectateTapped();

    void OnSignalFired(const CombatRaidDidCompleteFloorSignal& signal) override;
    void OnSignalFired(const CombatRaidSessionDidFinishSignal& signal) override;

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    Ref<UIButton> m_useReviveButton;
    Ref<UIButton> m_leaveButton;
    Ref<UIButton> m_collectRewardsButton;
    Ref<UIButton> m_spectateButton;
    Ref<ICombatManager> m_combatManager;
    bool m_isAutoReviveAvailable = false;
    Callback<> m_onUseAutoReviveTapped;
    Callback<> m_onSpectateTapped;
};

} // namespace Tavro
