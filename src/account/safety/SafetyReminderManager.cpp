/*
 * Presents the safety reminder when the map leaves its intro and records the player's
 * acknowledgement. The screen is given AcceptSafetyWarning as its callback, which informs the
 * player service and then goes through OnAcknowledged.
 */
#include "account/safety/SafetyReminderManager.h"

#include "account/api/ftue/IFTUEState.h"
#include "account/api/player/IPlayerService.h"
#include "account/safety/SafetyReminderViewController.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/PlayerSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SignalBus.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

using Self = SafetyReminderManager;

void SafetyReminderManager::Describe(TypeBuilder<SafetyReminderManager>& type)
{
    type.Inject(&Self::m_uiWindow)
        .Inject(&Self::m_ftueManager)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_playerService);
}

void SafetyReminderManager::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    // The flag is set on acknowledgement, not on presentation, so a reminder that was shown but
    // not acknowledged does not prevent another.
    if (signal.SceneID != SceneID::Map || signal.PreviousSceneState != SceneState::Intro
        || m_hasAcknowledgedSafetyReminder || m_ftueManager->FTUEIsActive())
        return;
    m_uiWindow->Present<SafetyReminderViewController>(
        true,
        {this, [this](SafetyReminderViewController& screen) { screen.Prepare({this, &Self::AcceptSafetyWarning}); }},
        {}, Nerin::ViewPriority::Important);
}

void SafetyReminderManager::AcceptSafetyWarning()
{
    m_playerService->AcceptSafetyWarning();
    OnAcknowledged();
}

void SafetyReminderManager::OnAcknowledged()
{
    // The flag is set before the signal fires, so a listener that asks the manager already gets
    // true.
    m_hasAcknowledgedSafetyReminder = true;
    m_signalBus->Fire(SafetyReminderDidAcknowledgeSignal{});
}

} // namespace Tavro
