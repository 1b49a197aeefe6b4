/*
 * Takes the game from launch to its first playable state. One coroutine passes a series of gates
 * in order: age gate, login, asset download, loading, minimum version, and acceptance of the
 * privacy policy and terms. Each wait polls a service or a member flag, and callbacks set those
 * flags, so the routine itself never handles a reply. A hard reset can drop an open request or
 * close a screen that the routine depends on, so the signal handlers repeat the request or show
 * the screen again while the routine stays at its wait. A second, independent coroutine records
 * the start time for telemetry.
 */
#include "startup/GameBootstrapper.h"

#include "account/agegate/AgeGateManager.h"
#include "account/api/player/IGlobalPrivacyPolicySettings.h"
#include "account/api/player/IGlobalTermsOfUseSettings.h"
#include "account/api/player/IPlayerManager.h"
#include "account/api/signin/IAuthenticationService.h"
#include "account/terms/PrivacyPolicyAndTOSManager.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "core/api/config/settings/IGlobalClientVersionSettings.h"
#include "core/api/config/settings/IGlobalSettingsService.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/api/localization/ILocalizationManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/api/scenes/ISceneManager.h"
#include "core/api/state/IGameStateManager.h"
#include "core/localization/StringExtensions.h"
#include "core/options/BuildNumber.h"
#include "core/scheduling/CoroutineRunner.h"
#include "engine/base/Text.h"
#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "flows/ftue/FTUEManager.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "telemetry/api/ITelemetryManager.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIWindow.h"

#include <utility>

namespace Tavro {

namespace {

using Component = Protos::Telemetry::StartupComponentType;

} // namespace

// Lists the dependencies that the container fills in. Only telemetry is Optional, which is why its
// uses are guarded by a null test and the others are not.
void GameBootstrapper::Describe(TypeBuilder<GameBootstrapper>& type)
{
    type.Inject(&GameBootstrapper::m_coroutineRunner)
        .Inject(&GameBootstrapper::m_sceneManager)
        .Inject(&GameBootstrapper::m_gameStateManager)
        .Inject(&GameBootstrapper::m_assetBundleManager)
        .Inject(&GameBootstrapper::m_playerManager)
        .Inject(&GameBootstrapper::m_ageGateManager)
        .Inject(&GameBootstrapper::m_ftueManager)
        .Inject(&GameBootstrapper::m_termsOfUseSettings)
        .Inject(&GameBootstrapper::m_privacyPolicySettings)
        .Inject(&GameBootstrapper::m_clientVersionSettings)
        .Inject(&GameBootstrapper::m_globalSettingsService)
        .Inject(&GameBootstrapper::m_privacyPolicyAndTOSManager)
        .Inject(&GameBootstrapper::m_templateService)
        .Inject(&GameBootstrapper::m_localizationManager)
        .Inject(&GameBootstrapper::m_buildNumber)
        .Inject(&GameBootstrapper::m_uiWindow)
        .Inject(&GameBootstrapper::m_authService)
        .Inject(&GameBootstrapper::m_telemetryManager, Optional);
}

// Starts two separate routines, so a server clock that is slow to arrive delays the recorded start
// time but not the startup itself.
void GameBootstrapper::Initialize()
{
    m_coroutineRunner->StartRoutine(RecordGameStart());
    m_coroutineRunner->StartRoutine(TryStartGame());
}

// True only when all five conditions hold at the same moment. It asks for bundles that are loaded,
// which is more than the downloaded ones that TryStartAssetDownload looks for.
bool GameBootstrapper::CanStartGame() const
{
    return m_playerManager->IsLoggedIn() && m_assetBundleManager->HasLoadedInitialRequiredBundles()
           && m_localizationManager->InitialLoadComplete() && m_templateService->IsValid()
           && m_authService->FirstTimeAuthCompleted();
}

Routine GameBootstrapper::RecordGameStart()
{
    // The server's clock is read only once the time service has set it, which is not before the first frame's ticks;
    // until then it holds the earliest date.
    co_await WaitUntil([] { return ServerTime::UTCNow() != DateTime(); });
    // The recorded time is the moment the server's clock became known, in ticks, not the moment
    // the process began.
    if (m_telemetryManager)
        m_telemetryManager->SetGameStartTime(ServerTime::UTCNow().Ticks());
}

// The order matters: the version check and the terms check compare against settings, so those are
// requested first, and the terms are not shown to a client that must update anyway.
Routine GameBootstrapper::TryStartGame()
{
    // The age gate comes only before the very first authentication; a returning player goes
    // straight to the authentication state.
    if (!m_authService->FirstTimeAuthCompleted()) {
        m_ageGateManager->InitializeAgeGate();
        co_await WaitUntil([this] { return m_ageGateManager->HasPassedAgeGate(); });
    }
    m_gameStateManager->SetState(GameState::Authentication);

    // Being logged in isn't enough: the login feedback must finish too, or the change to a
    // download state could cut it short.
    co_await WaitUntil([this] { return m_playerManager->IsLoggedIn() && IsLoginFeedbackFinished; });
    TryStartAssetDownload();

    co_await WaitUntil([this] { return m_localizationManager->InitialLoadComplete(); });
    // Login is tested again here along with the loading, so a player who was logged out in the
    // meantime holds the start back.
    co_await WaitUntil([this] { return CanStartGame(); });

    RequestSettings();
    // If an update is required, no later step in this class sets the flag, so the routine stays
    // here and the modal is all the player can use.
    co_await WaitUntil([this] { return m_hasMinVersion; });

    // When both acceptances are current this sets the flag before it returns, and the wait below
    // finds it true.
    CheckPrivacyPolicyAndTOS();
    co_await WaitUntil([this] { return m_hasAcceptedPrivacyAndTOS; });

    StartGame();
}

// Only changes the game state, and does nothing if the bundles are already on the device. The
// routine doesn't wait here; CanStartGame covers the result.
void GameBootstrapper::TryStartAssetDownload()
{
    if (m_assetBundleManager->HasDownloadedInitialRequiredBundles())
        return;
    m_gameStateManager->SetState(m_ftueManager->FTUEIsActive() ? GameState::DownloadingFTUEAssets
                                                               : GameState::DownloadingBaseAssets);
}

void GameBootstrapper::RequestSettings()
{
    // Set before the request, because a reply that came during the call would otherwise be ignored
    // by OnSettingsUpdated and the start would hang.
    m_isAwaitingSettings = true;
    m_globalSettingsService->RequestGlobalSettingsUpdate({this, &GameBootstrapper::OnSettingsUpdated});
}

void GameBootstrapper::OnSettingsUpdated()
{
    // Takes only the first reply. Say a reset repeats an open request and both are answered: the
    // first reply clears the flag and checks the version, the second finds false and returns, so
    // the modal isn't presented twice.
    if (!std::exchange(m_isAwaitingSettings, false))
        return;
    VersionCheck();
}

// A hard reset gives up the open requests, and with them the settings that the version check may wait for; it would
// wait for ever, and the version and the terms would go unchecked. It also closes every screen, the update-required
// modal and the acceptance screens among them, which are the routine's only way on.
void GameBootstrapper::OnSignalFired(const GameStateDidHardResetSignal&)
{
    // Cleared on each reset, so an AskAgainAfterReset that is already waiting also waits for the
    // state change of the newest reset. The guard m_isAskingAgain is reached only if there is
    // something to show again, and it keeps a second reset from starting a second routine.
    m_hasStateChangedSinceReset = false;
    if (m_isAwaitingSettings)
        RequestSettings();
    else if ((m_isUpdateRequired || (m_hasAskedForAcceptance && !m_hasAcceptedPrivacyAndTOS))
             && !std::exchange(m_isAskingAgain, true))
        m_coroutineRunner->StartRoutine(AskAgainAfterReset());
}

void GameBootstrapper::OnSignalFired(const GameStateDidChangeSignal&)
{
    m_hasStateChangedSinceReset = true;
}

Routine GameBootstrapper::AskAgainAfterReset()
{
    // The UI manager forgets its screens when the reset's change of state comes through, and the closed screen first
    // fades out: shown earlier, the new one would miss the back key, or stand over the old one.
    co_await WaitUntil([this] {
        // All three must hold. Nothing in this class empties m_updateRequiredModal, so the wait
        // relies on the handle reading as empty once the modal is gone.
        return m_hasStateChangedSinceReset && !m_updateRequiredModal && !m_privacyPolicyAndTOSManager->IsShowing();
    });
    // Released before presenting, so that a further reset can start the routine anew. The
    // conditions are then tested afresh, since an acceptance may have come in during the wait.
    m_isAskingAgain = false;
    if (m_isUpdateRequired)
        PresentUpdateRequired();
    else if (!m_hasAcceptedPrivacyAndTOS)
        CheckPrivacyPolicyAndTOS();
}

// Text that isn't a number counts as build 0, which fails the version check for any minimum above
// 0 instead of throwing.
int32_t GameBootstrapper::ParseBuildNumber(std::string_view value)
{
    return Text::Parse<int32_t>(value).value_or(0);
}

void GameBootstrapper::VersionCheck()
{
    // The minimum itself passes: with a minimum of 42, build 42 goes on and build 41 gets the
    // modal.
    if (ParseBuildNumber(m_buildNumber->Value()) >= m_clientVersionSettings->MinClientVersion()) {
        m_hasMinVersion = true;
        return;
    }
    m_hasMinVersion = false;
    // Stays set for the rest of the run; the reset handler reads it to know that the modal must
    // come back. The telemetry event is sent here and not in PresentUpdateRequired, so showing the
    // modal again doesn't send it again.
    m_isUpdateRequired = true;
    if (m_telemetryManager)
        m_telemetryManager->TrySendStartupMeasurementEvent(Component::STARTUP_COMPONENT_TYPE_UPGRADE_REQUIRED, false);
    PresentUpdateRequired();
}

// Called for the first showing, after a reset and from the modal's own cancel callback. The handle
// is replaced each time, so AskAgainAfterReset looks at the latest modal.
void GameBootstrapper::PresentUpdateRequired()
{
    m_updateRequiredModal = m_uiWindow->Present<AlertModalViewController>(
        true, AlertModalViewController::With({
                  .Title = Localized("ID_TITLE_CLIENT_UPDATE_REQUIRED_MODAL"),
                  .Description = Localized("ID_DESCRIPTION_CLIENT_UPDATE_REQUIRED_MODAL"),
                  .IsDangerous = true,
                  .HideCancelButton = true,
                  .HideConfirmButton = false,
                  .IsPersistentModal = true,
                  .Callback = {this, &GameBootstrapper::OpenAppStore},
                  // The back key closes any alert; an update cannot be put off, so this one comes straight back.
                  .CancelCallback = {this, &GameBootstrapper::PresentUpdateRequired},
                  .ConfirmButtonText = Localized("ID_BUTTON_CLIENT_UPDATE_REQUIRED_MODAL"),
              }));
}

// The address is itself a localized text, available by now because the startup routine has waited
// for localization before it checks the version. A platform with no store leaves the switch and
// ends in the exception.
void GameBootstrapper::OpenAppStore()
{
    switch (SystemInfo::Current().platform) {
    case HostPlatform::Android:
        Application::OpenUrl(Localized("ID_APP_STORE_URL_ANDROID"));
        return;
    case HostPlatform::IOS:
        Application::OpenUrl(Localized("ID_APP_STORE_URL_APPLE"));
        return;
    case HostPlatform::Linux:
        break;
    }
    throw NotSupportedError("This platform doesn't have an app store url");
}

void GameBootstrapper::CheckPrivacyPolicyAndTOS()
{
    // Strictly later than the minimum: for a minimum of 1000, acceptance at 1000 is asked for
    // again and 1001 is current. A time of 0 is never current against a minimum of 0 or more.
    const bool isPrivacyCurrent =
        m_playerManager->PrivacyPolicyAcceptanceTimeMs() > m_privacyPolicySettings->WorldwideMinTimestampMs();
    const bool isTermsCurrent =
        m_playerManager->TermsOfUseAcceptanceTimeMs() > m_termsOfUseSettings->MinAcceptanceTimeMs();
    m_hasAcceptedPrivacyAndTOS = isPrivacyCurrent && isTermsCurrent;
    if (m_hasAcceptedPrivacyAndTOS)
        return;

    if (m_telemetryManager)
        m_telemetryManager->TrySendStartupMeasurementEvent(Component::STARTUP_COMPONENT_TYPE_TOS_REQUESTED, false);
    // Lets the reset handler tell a player who is being asked from one who hasn't reached this
    // gate yet; without it a reset during login would bring up the terms too early.
    m_hasAskedForAcceptance = true;
    // Asks only for what is out of date: if just the terms have changed, the arguments are false
    // and true.
    m_privacyPolicyAndTOSManager->RequestUserAcceptance(!isPrivacyCurrent, !isTermsCurrent,
                                                        {this, &GameBootstrapper::OnAcceptanceComplete});
}

void GameBootstrapper::OnAcceptanceComplete(bool didAccept)
{
    if (didAccept && m_telemetryManager)
        m_telemetryManager->TrySendStartupMeasurementEvent(Component::STARTUP_COMPONENT_TYPE_TOS_ACCEPTED, false);
    // A refusal leaves the flag false, so the startup routine keeps waiting and the game doesn't
    // start.
    m_hasAcceptedPrivacyAndTOS = didAccept;
}

// Chooses the state from the scene the game was launched in. A launch from the authentication
// scene goes on to the map, as does one from the map itself; no scene, or one not listed, gives
// None.
GameState GameBootstrapper::FirstStateFor(const ISceneManager& sceneManager)
{
    const std::shared_ptr<Scene> scene = sceneManager.StartupScene();
    switch (scene ? scene->ID : SceneID::None) {
    case SceneID::Authentication:
    case SceneID::Map:
        return GameState::Map;
    case SceneID::Combat:
    case SceneID::CombatSiege:
        return GameState::Combat;
    default:
        return GameState::None;
    }
}

// The tutorial flow takes over only on a launch from the authentication scene. Launched in the map
// or a combat scene, the game enters that scene's state even while the FTUE is active.
void GameBootstrapper::StartGame()
{
    const std::shared_ptr<Scene> scene = m_sceneManager->StartupScene();
    if (scene && scene->ID == SceneID::Authentication && m_ftueManager->FTUEIsActive()) {
        // Marked before the flow begins, so that events sent during InitializeFTUE already fall
        // under it. The early return leaves the game state to the FTUE manager.
        if (m_telemetryManager)
            m_telemetryManager->SetFtueActive(true);
        m_ftueManager->InitializeFTUE();
        return;
    }
    m_gameStateManager->SetState(FirstStateFor(*m_sceneManager));
}

} // namespace Tavro
