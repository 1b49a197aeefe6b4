#pragma once

#include "core/rpc/repositories/RPCRepository.h"
#include "signals/GameStateSignals.h"

namespace Tavro {

class IGlobalSocialSettings;

/// Tells the server, while the map is shown, that the player is still online.
class RefreshSocialPlayerStatusRPCRepository final : public RPCRepository,
                                                     public ISignalListener<GameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<RefreshSocialPlayerStatusRPCRepository>& type);

    static constexpr auto METHOD = Protos::Method::REFRESH_SOCIAL_PLAYER_STATUS;

    RPCAction MethodOrAction() const override { return METHOD; }
    ActionRequestPtr MakeRequest(const RPCContext& context) override;
    using RPCRepository::OnSignalFired;
    void OnSignalFired(const GameStateDidChangeSignal& signal) override
    {
        m_isReady = signal.CurrentState == GameState::Map;
    }

private:
    void Poll() override;
    /// The server's period has no floor.
    float GetPollIntervalInSeconds() const override;

    Ref<IGlobalSocialSettings> m_socialSettings;
    bool m_isReady = false;
};

} // namespace Tavro
