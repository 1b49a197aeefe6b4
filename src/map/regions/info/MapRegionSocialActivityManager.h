#pragma once

#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class SignalBus;
struct MapRegionDidUpdateSignal;

/// Tells with every report of a region whether another player was active there in the last five minutes.
class MapRegionSocialActivityManager final : public ISignalListener<MapRegionDidUpdateSignal> {
public:
    static constexpr float c_recentSocialActivityThresholdms = 300000;

    static void Describe(TypeBuilder<MapRegionSocialActivityManager>& type);

    void OnSignalFired(const MapRegionDidUpdateSignal& signal) override;

private:
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
