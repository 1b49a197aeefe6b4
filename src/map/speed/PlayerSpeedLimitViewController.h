#pragma once

#include "foundation/tarrow/Timer.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include <string>

namespace Tavro {

class AlertModalViewController;
class PlayerSpeedLimitManager;
class UIWindow;
struct PlayerSpeedLimitStatusDidChangeSignal;

/// Warns a player who moves too fast for spawns with an alert, at most once per cool-down while the player stays
/// too fast.
class PlayerSpeedLimitViewController final : public UIViewController,
                                             public ISignalListener<PlayerSpeedLimitStatusDidChangeSignal> {
public:
    static void Describe(TypeBuilder<PlayerSpeedLimitViewController>& type);

    void OnSignalFired(const PlayerSpeedLimitStatusDidChangeSignal& signal) override;
    void ConfigureViews() override {}

    bool IsCoolingDown() const { return m_alertCooldownTimer.IsTiming(); }

private:
    void OnUpdate() override;
    void ShowWarning();
    void OnConfirmed();

    std::string m_speedLimitModalTitle = "ID_TITLE_ABOVE_SPEED_LIMIT_MODAL";
    std::string m_speedLimitModalDesc = "ID_DESC_ABOVE_SPEED_LIMIT_MODAL";
    std::string m_speedLimitModalConfirmButton = "ID_BUTTON_CONFIRM_ABOVE_SPEED_LIMIT_MODAL";
    float m_alertCooldownSeconds = 300;
    Ref<PlayerSpeedLimitManager> m_speedLimitManager;
    Ref<UIWindow> m_window; ///< The screen lies in the map's own canvas; the alert opens in the window.
    Ref<AlertModalViewController> m_alertModalViewController;
    Tarrow::Timer m_alertCooldownTimer{Tarrow::TimeScale::Unscaled};
};

} // namespace Tavro
