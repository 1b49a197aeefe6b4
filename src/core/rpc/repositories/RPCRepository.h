#pragma once

#include "core/api/rpc/IRPCManager.h"
#include "core/api/rpc/IRPCRepositoryManager.h"
#include "core/api/state/GameState.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"

namespace Tavro {

class IGameStateManager;

/// A repository that can also poll, once the player has logged in. A poll that falls due while it is not
/// allowed is made on the first frame when it is.
class RPCRepository : public Component, public IRPCRepository, public ISignalListener<LoginDidSucceedSignal> {
public:
    static constexpr float MIN_POLL_INTERVAL_IN_SECONDS = 30;

    static void Describe(TypeBuilder<RPCRepository>& type);
    void OnSignalFired(const LoginDidSucceedSignal&) override { m_isPlayerReady = true; }

protected:
    virtual bool CanPoll() const { return m_isPlayerReady; }
    /// Queues the request for the frame's batch.
    virtual void Poll();
    virtual float GetPollIntervalInSeconds() const;

    Ref<IRPCManager> m_rpcManager;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool m_shouldPoll = false;
    bool m_shouldRequestOnStart = true;
    float m_pollIntervalInSeconds = 0;
    GameState m_validPollingGamestates = ~GameState::Authentication;

    Ref<IGameStateManager> m_gameStateManager;
    Tarrow::Timer m_timer{Tarrow::TimeScale::Unscaled};
    bool m_isPlayerReady = false;
};

} // namespace Tavro
