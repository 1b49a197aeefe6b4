/*
 * Reacts to the map scene's loading and records the answer to a tracking prompt as a completed
 * tutorial.
 */
#include "core/device/AppTrackingService.h"

#include "account/api/player/IPlayerManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SceneSignals.h"

namespace Tavro {

void AppTrackingService::Describe(TypeBuilder<AppTrackingService>& type)
{
    type.Inject(&AppTrackingService::m_playerManager).Method<&AppTrackingService::TrackingAuthCallback>();
}

void AppTrackingService::OnSignalFired(const SceneDidFinishLoadingSignal& signal)
{
    if (signal.Scene == SceneID::Map)
        RequestTrackingAuth();
}

void AppTrackingService::RequestTrackingAuth()
{
    // Once the tutorial is complete, later map loads pass without a log line.
    if (!m_playerManager->HasCompletedTutorial(PlayerTutorialType::AppTrackingOptIn))
        LogInfo("[AppTrackingService] Not iOS, skipping request");
}

void AppTrackingService::TrackingAuthCallback(const std::string& status)
{
    LogInfo("[AppTrackingService] Received Tracking Auth: {}", status);
    // The status is only logged: any answer, a refusal included, completes the tutorial.
    m_playerManager->CompleteTutorial(PlayerTutorialType::AppTrackingOptIn);
}

} // namespace Tavro
