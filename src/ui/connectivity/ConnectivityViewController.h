#pragma once

#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"
#include "signals/RPCSignals.h"
#include "signals/SceneSignals.h"
#include "ui/screens/UIViewController.h"

#include <map>

namespace Tavro {

class IGameStateManager;
class IGlobalConnectivityMonitorSettings;
class IPlayerManager;
class IRPCManager;
class ISceneStateManager;
class UIButton;

/// The overlay that watches open requests. As one ages it shows a warning, then an error, and at last a retry
/// button, which gives them all up and resets the game. It stands still while the state or the scene changes.
class ConnectivityViewController final : public UIViewController,
                                         public ISignalListener<RPCRequestSentSignal>,
                                         public ISignalListener<RPCRequestReceivedSignal>,
                                         public ISignalListener<GameStateWillChangeSignal>,
                                         public ISignalListener<GameStateDidChangeSignal>,
                                         public ISignalListener<SceneDidStartLoadingSignal>,
                                         public ISignalListener<SceneDidFinishLoadingSignal>,
                                         public ISignalListener<SceneDidFailLoadingSignal> {
public:
    static void Describe(TypeBuilder<ConnectivityViewController>& type);

    void OnSignalFired(const RPCRequestSentSignal& signal) override;
    void OnSignalFired(const RPCRequestReceivedSignal& signal) override
    {
        m_requests.erase({signal.ID, signal.Method});
    }
    void OnSignalFired(const GameStateWillChangeSignal&) override { m_isChangingStates = true; }
    void OnSignalFired(const GameStateDidChangeSignal&) override { m_isChangingStates = false; }
    void OnSignalFired(const SceneDidStartLoadingSignal&) override { m_isChangingScenes = true; }
    void OnSignalFired(const SceneDidFinishLoadingSignal&) override { m_isChangingScenes = false; }
    // A failed load never finishes, so without this the watchdog would stand still for good.
    void OnSignalFired(const SceneDidFailLoadingSignal&) override { m_isChangingScenes = false; }

    void OnRetryTapped();
    void ResetGameState();

private:
    struct RequestKey {
        auto operator<=>(const RequestKey&) const = default;

        int32_t batchId;
        int32_t method;
    };

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}
    void OnUpdate() override;

    bool IsWatching() const;
    bool IsAnyOlderThan(int64_t ageMs) const;
    void ShowParts(bool warning, bool error, bool retry);

    Ref<SceneObject> m_errorDisplay;
    Ref<SceneObject> m_warningDisplay;
    Ref<UIButton> m_retryButton;
    std::vector<int32_t> m_ignoredMethods;

    Ref<IGameStateManager> m_gameStateManager;
    Ref<ISceneStateManager> m_sceneStateManager;
    Ref<IRPCManager> m_rpcManager;
    Ref<IPlayerManager> m_playerManager;
    Ref<IGlobalConnectivityMonitorSettings> m_connectivityMonitorSettings;

    std::map<RequestKey, int64_t> m_requests; ///< When each was sent, in Unix milliseconds of the server's clock.
    int64_t m_timeout = 0;
    bool m_isChangingStates = false;
    bool m_isChangingScenes = false;
};

} // namespace Tavro
