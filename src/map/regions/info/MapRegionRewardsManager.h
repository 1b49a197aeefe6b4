#pragma once

#include "di/Lifecycle.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Callback.h"
#include "signals/ISignalListener.h"

#include <optional>
#include <string>

namespace Tavro {

class IGlobalMapSettings;
class IMapRegionService;
class SignalBus;
struct CollectRegionRewardResult;
struct MapRegionDidUpdateSignal;

/// When a region's point-of-interest rewards were last collected, and whether they can be now.
class RegionRewardsData {
public:
    explicit RegionRewardsData(std::optional<DateTime> lastCollectionTime)
        : LastCollectionTime(lastCollectionTime)
    {
    }

    std::optional<DateTime> LastCollectionTime;
    bool AreRewardsAvailable = false;
};

/// Knows for every region on the map whether its point of interest's rewards can be collected, announces changes,
/// and collects them.
class MapRegionRewardsManager final : public ITickable, public ISignalListener<MapRegionDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<MapRegionRewardsManager>& type);

    /// False for a region it does not know.
    bool AreRegionRewardsAvailable(const std::string& regionID) const;
    void CollectRegionRewards(const std::string& regionID,
                              Callback<void(const CollectRegionRewardResult&)> resultCallback);
    /// None for a region it does not know.
    std::optional<DateTime> LastCollectionTime(const std::string& regionID) const;

    void Tick() override;
    void OnSignalFired(const MapRegionDidUpdateSignal& signal) override;

private:
    Ref<IMapRegionService> m_regionService;
    Ref<IGlobalMapSettings> m_mapSettings;
    Ref<SignalBus> m_signalBus;
    OrderedMap<std::string, RegionRewardsData> m_regionRewardsData;
};

} // namespace Tavro
