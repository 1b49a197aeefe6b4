/*
 * Tracks sent requests by batch and method, and on each update compares their ages with three
 * limits to decide which parts of the overlay to show. Signals fill and empty the map, OnUpdate
 * only reads it, and a tap on retry cancels what is left and resets the game to the map. Nothing
 * is recorded or redrawn while the state or scene changes.
 */
#include "ui/connectivity/ConnectivityViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "core/api/rpc/IGlobalConnectivityMonitorSettings.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "core/api/state/IGameStateManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

namespace {

// Negative if the server's clock reads earlier than the time of sending, which no positive limit
// counts as old.
int64_t AgeMs(int64_t sentMs)
{
    return ServerTime::UTCNow().ToUnixMilliseconds() - sentMs;
}

} // namespace

void ConnectivityViewController::Describe(TypeBuilder<ConnectivityViewController>& type)
{
    type.Field<&ConnectivityViewController::m_errorDisplay>()
        .Field<&ConnectivityViewController::m_warningDisplay>()
        .Field<&ConnectivityViewController::m_retryButton>()
        .Field<&ConnectivityViewController::m_ignoredMethods>()
        .Inject(&ConnectivityViewController::m_gameStateManager)
        .Inject(&ConnectivityViewController::m_sceneStateManager)
        .Inject(&ConnectivityViewController::m_rpcManager)
        .Inject(&ConnectivityViewController::m_playerManager)
        .Inject(&ConnectivityViewController::m_connectivityMonitorSettings);
}

void ConnectivityViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Read once per load, so a later change of the manager's timeout has no effect until the view
    // loads again.
    m_timeout = m_rpcManager->TimeoutMs();
    m_retryButton->OnTap() += {this, &ConnectivityViewController::OnRetryTapped};
}

void ConnectivityViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    if (m_retryButton)
        m_retryButton->OnTap().RemoveAllOf(*this);
}

void ConnectivityViewController::OnSignalFired(const RPCRequestSentSignal& signal)
{
    if (!m_playerManager->IsLoggedIn() || !IsWatching())
        return;
    for (const ActionRequestPtr& request : signal.ActionRequests) {
        // A batch gets one entry for each distinct method. A repeated key keeps the first time of
        // sending, so its age does not start over.
        if (std::ranges::count(m_ignoredMethods, request->Method()) == 0)
            m_requests.try_emplace({signal.ID, request->Method()}, signal.TimestampMs);
    }
}

void ConnectivityViewController::OnUpdate()
{
    if (!IsWatching())
        return;
    // The worst stage wins. With limits of 5000, 10000 and 30000 ms, an age of 12000 shows the
    // error alone, and 31000 adds the retry button. Passing the timeout counts as an error even if
    // the error limit is higher. With no requests all three are hidden.
    const bool retry = IsAnyOlderThan(m_timeout);
    const bool error = retry || IsAnyOlderThan(m_connectivityMonitorSettings->ErrorThresholdMs());
    ShowParts(!error && IsAnyOlderThan(m_connectivityMonitorSettings->WarnThresholdMs()), error, retry);
}

void ConnectivityViewController::OnRetryTapped()
{
    ShowParts(false, false, false);
    // Must come before the reset, which empties the map that holds the batch IDs.
    for (const auto& [request, sentMs] : m_requests)
        m_rpcManager->Cancel(request.batchId);
    ResetGameState();
}

void ConnectivityViewController::ResetGameState()
{
    // The map is emptied before the game resets, so old entries cannot bring the overlay back.
    // Only those past the timeout are logged; younger ones are dropped silently.
    for (const auto& [request, sentMs] : std::exchange(m_requests, {})) {
        if (AgeMs(sentMs) > m_timeout)
            LogError("Reset client after failing to receive response for Method(s) {0}", request.method);
    }
    m_gameStateManager->ResetToMap();
}

bool ConnectivityViewController::IsWatching() const
{
    return !m_isChangingStates && !m_isChangingScenes && m_sceneStateManager->CurrentSceneState() == SceneState::Active;
}

bool ConnectivityViewController::IsAnyOlderThan(int64_t ageMs) const
{
    return std::ranges::any_of(m_requests, [&](const auto& request) { return AgeMs(request.second) > ageMs; });
}

void ConnectivityViewController::ShowParts(bool warning, bool error, bool retry)
{
    m_warningDisplay->SetActive(warning);
    m_errorDisplay->SetActive(error);
    m_retryButton->GetSceneObject().SetActive(retry);
}

} // namespace Tavro
