#pragma once

#include "core/api/boot/IGameBootstrapper.h"
#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class AgeGateManager;
class AlertModalViewController;
class BuildNumber;
class CoroutineRunner;
class FTUEManager;
class IAssetBundleManager;
class IAuthenticationService;
class IGameMasterTemplateService;
class IGameStateManager;
class IGlobalClientVersionSettings;
class IGlobalPrivacyPolicySettings;
class IGlobalSettingsService;
class IGlobalTermsOfUseSettings;
class ILocalizationManager;
class IPlayerManager;
class ISceneManager;
class ITelemetryManager;
class PrivacyPolicyAndTOSManager;
class UIWindow;
enum class GameState : int32_t;
struct LoginDidSucceedSignal;

/// Takes the client, once a run, from the built root context to its first game state: the age gate, the login, the
/// first bundles, the texts, the templates, fresh settings, the version check and the acceptance of the terms.
/// Nothing ends it early: after a hard reset has taken the game to the map it still checks the version and the terms.
class GameBootstrapper final : public IGameBootstrapper,
                               public IInitializable,
                               public ISignalListener<GameStateDidHardResetSignal>,
                               public ISignalListener<GameStateDidChangeSignal>,
                               public ISignalListener<LoginDidSucceedSignal> {
public:
    static void Describe(TypeBuilder<GameBootstrapper>& type);

    void Initialize() override;
    void FinishLoginFeedback() override { IsLoginFeedbackFinished = true; }
    void OnSignalFired(const GameStateDidHardResetSignal&) override;
    void OnSignalFired(const GameStateDidChangeSignal&) override;
    /// The start-up routine polls the login instead.
    void OnSignalFired(const LoginDidSucceedSignal&) override {}

    /// All that the game needs from the server has arrived.
    bool CanStartGame() const;
    /// The first state for a start-up scene, when the tutorial does not take over.
    static GameState FirstStateFor(const ISceneManager& sceneManager);
    /// The build number as the version check reads it: 0 unless it is a whole 32-bit number.
    static int32_t ParseBuildNumber(std::string_view value);

    /// Set by the sign-in screen once it has shown the login's outcome for long enough.
    bool IsLoginFeedbackFinished = false;

private:
    Routine TryStartGame();
    Routine RecordGameStart();
    void TryStartAssetDownload();
    void RequestSettings();
    void OnSettingsUpdated();
    void VersionCheck();
    void PresentUpdateRequired();
    void OpenAppStore();
    void CheckPrivacyPolicyAndTOS();
    void OnAcceptanceComplete(bool didAccept);
    void StartGame();
    Routine AskAgainAfterReset();

    Ref<CoroutineRunner> m_coroutineRunner;
    Ref<ISceneManager> m_sceneManager;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<IPlayerManager> m_playerManager;
    Ref<AgeGateManager> m_ageGateManager;
    Ref<FTUEManager> m_ftueManager;
    Ref<IGlobalTermsOfUseSettings> m_termsOfUseSettings;
    Ref<IGlobalPrivacyPolicySettings> m_privacyPolicySettings;
    Ref<IGlobalClientVersionSettings> m_clientVersionSettings;
    Ref<IGlobalSettingsService> m_globalSettingsService;
    Ref<PrivacyPolicyAndTOSManager> m_privacyPolicyAndTOSManager;
    Ref<IGameMasterTemplateService> m_templateService;
    Ref<ILocalizationManager> m_localizationManager;
    Ref<BuildNumber> m_buildNumber;
    Ref<UIWindow> m_uiWindow;
    Ref<IAuthenticationService> m_authService;
    Ref<ITelemetryManager> m_telemetryManager;

    bool m_isAwaitingSettings = false;
    bool m_hasMinVersion = false;
    bool m_isUpdateRequired = false;
    bool m_hasAskedForAcceptance = false;
    bool m_hasAcceptedPrivacyAndTOS = false;
    Ref<AlertModalViewController> m_updateRequiredModal;
    /// A hard reset closed the screen that the routine waits on; it is shown again once the game is on the map.
    bool m_isAskingAgain = false;
    bool m_hasStateChangedSinceReset = false;
};

} // namespace Tavro
