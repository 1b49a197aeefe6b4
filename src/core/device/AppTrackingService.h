#pragma once

#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class IPlayerManager;
struct SceneDidFinishLoadingSignal;

/// Where the player would be asked to allow tracking, once the map has loaded. Android has no such prompt.
class AppTrackingService final : public Component, public ISignalListener<SceneDidFinishLoadingSignal> {
public:
    static void Describe(TypeBuilder<AppTrackingService>& type);

    void RequestTrackingAuth();
    /// For the operating system's answer.
    void TrackingAuthCallback(const std::string& status);

    void OnSignalFired(const SceneDidFinishLoadingSignal& signal) override;

private:
    Ref<IPlayerManager> m_playerManager;
};

} // namespace Tavro
