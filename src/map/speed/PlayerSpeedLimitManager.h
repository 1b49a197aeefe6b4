#pragma once

#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class GameOptions;
class SignalBus;
struct MapRegionWillUpdateSignal;

/// Follows the server's mark, on every map object it sends, of whether the player moves faster than spawns allow,
/// and tells each change.
class PlayerSpeedLimitManager final : public ISignalListener<MapRegionWillUpdateSignal> {
public:
    static void Describe(TypeBuilder<PlayerSpeedLimitManager>& type);

    void OnSignalFired(const MapRegionWillUpdateSignal& signal) override;

    bool IsPlayerOverSpeedLimit = false;

private:
    Ref<SignalBus> m_signalBus;
    Ref<GameOptions> m_gameOptions;
};

} // namespace Tavro
