/*
 * Shows the speed alert and spaces out its repeats. A signal that the player is over the limit
 * opens it, unless one is already up or the cool-down is running. Confirming starts the cool-down,
 * and when that ends, OnUpdate asks the manager whether the player is still too fast. The alert
 * reference and the timer together hold the state.
 */
#include "map/speed/PlayerSpeedLimitViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/speed/PlayerSpeedLimitManager.h"
#include "signals/MapSignals.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void PlayerSpeedLimitViewController::Describe(TypeBuilder<PlayerSpeedLimitViewController>& type)
{
    type.Field<&PlayerSpeedLimitViewController::m_speedLimitModalTitle>()
        .Field<&PlayerSpeedLimitViewController::m_speedLimitModalDesc>()
        .Field<&PlayerSpeedLimitViewController::m_speedLimitModalConfirmButton>()
        .Field<&PlayerSpeedLimitViewController::m_alertCooldownSeconds>()
        .Inject(&PlayerSpeedLimitViewController::m_speedLimitManager)
        .Inject(&PlayerSpeedLimitViewController::m_window);
}

void PlayerSpeedLimitViewController::OnSignalFired(const PlayerSpeedLimitStatusDidChangeSignal& signal)
{
    // A signal skipped here is not queued. If the player is too fast when the cool-down ends,
    // OnUpdate shows the alert from the manager's state, as an unchanged state sends no new
    // signal.
    if (!m_alertModalViewController && signal.IsOverSpeedLimit && !m_alertCooldownTimer.IsTiming())
        ShowWarning();
}

void PlayerSpeedLimitViewController::OnUpdate()
{
    if (!m_alertCooldownTimer.HasElapsed(m_alertCooldownSeconds))
        return;
    // Without the stop, the elapsed timer would ask for the alert again on later updates.
    m_alertCooldownTimer.Stop();
    if (m_speedLimitManager->IsPlayerOverSpeedLimit)
        ShowWarning();
}

void PlayerSpeedLimitViewController::ShowWarning()
{
    m_alertModalViewController = m_window->Present<AlertModalViewController>(
        true, AlertModalViewController::With({.Title = Localized(m_speedLimitModalTitle),
                                              .Description = Localized(m_speedLimitModalDesc),
                                              .IsDangerous = false,
                                              .HideCancelButton = true,
                                              .HideConfirmButton = false,
                                              .IsPersistentModal = false,
                                              .Callback = {this, &PlayerSpeedLimitViewController::OnConfirmed},
                                              .ConfirmButtonText = Localized(m_speedLimitModalConfirmButton)}));
}

void PlayerSpeedLimitViewController::OnConfirmed()
{
    // Counting starts at confirmation, not at display: with the default of 300 seconds, an alert
    // left open for one minute can return six minutes after it appeared.
    m_alertCooldownTimer.Start();
    m_alertModalViewController = nullptr;
}

} // namespace Tavro
