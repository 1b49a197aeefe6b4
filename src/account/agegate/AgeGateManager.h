#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"

namespace Tavro {

class FTUEAgeGateViewController;
class IGameStateManager;
class IntroVideo;
class PreLoginTelemetryService;
class UIWindow;
class VeltrixKidsAuthenticationViewController;

/// Asks a player who has never signed in on this device for the date of birth. An adult goes on to the sign-in
/// screen; a minor gets the kids-account login, and start-up goes on once that sign-in succeeds.
class AgeGateManager final : public Component, public ISignalListener<AuthDidSucceedSignal> {
public:
    static void Describe(TypeBuilder<AgeGateManager>& type);

    /// Kept in memory only: the platform remembers a completed sign-in, which skips the gate on later starts.
    bool HasPassedAgeGate() const { return m_hasPassedAgeGate; }
    void InitializeAgeGate();

    void OnSignalFired(const AuthDidSucceedSignal& signal) override;

private:
    void OnAgeGateDidPass(DateTime dateOfBirth);
    void OnAgeGateDidFail(DateTime dateOfBirth);
    void FinishAgeGate();
    void PresentKidsLogin();

    Ref<FTUEAgeGateViewController> m_ftueAgeGateViewController;
    Ref<VeltrixKidsAuthenticationViewController> m_veltrixKidsAuthenticationViewController;
    Ref<IntroVideo> m_introVideo;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<PreLoginTelemetryService> m_preLoginTelemetryService;
    Ref<UIWindow> m_uiWindow;
    bool m_hasPassedAgeGate = false;
    bool m_isWaitingForKidsLogin = false;
};

} // namespace Tavro
