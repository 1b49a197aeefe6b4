/*
 * Runs the age gate from presenting its screen to handing over to a sign-in. InitializeAgeGate
 * subscribes to the screen's two outcomes; either one records telemetry, takes the screen down
 * through FinishAgeGate and plays the intro video, whose callback takes the next step. After a
 * pass that is the Authentication state. After a fail it is the kids login, and a later
 * AuthDidSucceedSignal then marks the gate as passed.
 */
#include "account/agegate/AgeGateManager.h"

#include "account/agegate/FTUEAgeGateViewController.h"
#include "account/signin/VeltrixKidsAuthenticationViewController.h"
#include "core/api/state/IGameStateManager.h"
#include "core/boot/IntroVideo.h"
#include "engine/reflect/TypeBuilder.h"
#include "telemetry/prelogin/PreLoginTelemetryService.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void AgeGateManager::Describe(TypeBuilder<AgeGateManager>& type)
{
    type.Field<&AgeGateManager::m_introVideo>()
        .Inject(&AgeGateManager::m_gameStateManager)
        .Inject(&AgeGateManager::m_preLoginTelemetryService)
        .Inject(&AgeGateManager::m_uiWindow);
}

void AgeGateManager::InitializeAgeGate()
{
    m_preLoginTelemetryService->RecordAppLaunch();
    m_ftueAgeGateViewController = m_uiWindow->Present<FTUEAgeGateViewController>(true);
    if (!m_ftueAgeGateViewController)
        return;
    m_ftueAgeGateViewController->OnAgeGateDidPass += {this, &AgeGateManager::OnAgeGateDidPass};
    m_ftueAgeGateViewController->OnAgeGateDidFail += {this, &AgeGateManager::OnAgeGateDidFail};
}

void AgeGateManager::OnAgeGateDidPass(DateTime dateOfBirth)
{
    // The first argument is false for a pass and true for a fail, the reverse of what the method's
    // name may suggest.
    m_preLoginTelemetryService->RecordAgeGateResult(false, dateOfBirth);
    FinishAgeGate();
    StartRoutine(m_introVideo->PlayIntroVideo({this, [this] {
                                                   // Set in the callback, so HasPassedAgeGate still
                                                   // reads false during the video, and before SetState,
                                                   // so code reacting to the new state already reads
                                                   // true.
                                                   m_hasPassedAgeGate = true;
                                                   m_gameStateManager->SetState(GameState::Authentication);
                                               }}));
}

void AgeGateManager::OnAgeGateDidFail(DateTime dateOfBirth)
{
    m_preLoginTelemetryService->RecordAgeGateResult(true, dateOfBirth);
    FinishAgeGate();
    StartRoutine(m_introVideo->PlayIntroVideo({this, [this] {
                                                   m_hasPassedAgeGate = false;
                                                   PresentKidsLogin();
                                               }}));
}

void AgeGateManager::PresentKidsLogin()
{
    m_isWaitingForKidsLogin = true;
    m_veltrixKidsAuthenticationViewController = m_uiWindow->Present<VeltrixKidsAuthenticationViewController>(true);
}

// The exchange clears the flag as it reads it, so a sign-in that did not follow the kids login
// leaves m_hasPassedAgeGate alone.
void AgeGateManager::OnSignalFired(const AuthDidSucceedSignal&)
{
    // A minor signed in with a kids account: start-up goes on as after a pass, to the login's feedback.
    if (std::exchange(m_isWaitingForKidsLogin, false))
        m_hasPassedAgeGate = true;
}

void AgeGateManager::FinishAgeGate()
{
    if (!m_ftueAgeGateViewController)
        return;
    m_ftueAgeGateViewController->OnAgeGateDidPass.RemoveAllOf(*this);
    m_ftueAgeGateViewController->OnAgeGateDidFail.RemoveAllOf(*this);
    // The member is emptied before Dismiss runs, so another call finds null and returns early.
    std::exchange(m_ftueAgeGateViewController, nullptr)->Dismiss();
}

} // namespace Tavro
