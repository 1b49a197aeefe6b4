#pragma once

#include "engine/base/OrderedMap.h"
#include "map/api/regions/info/IMapRegionFortificationManager.h"
#include "map/regions/info/FortificationDetails.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class IFortificationHealthGameMasterTemplates;
class IMapRegionService;
class SignalBus;
struct MapRegionWillUpdateSignal;

/// Keeps one fortification record per region on the map, announces level changes, and sends upgrades, raising the
/// level at once and undoing that if the server refuses, and repairs.
class MapRegionFortificationManager final : public IMapRegionFortificationManager,
                                            public ISignalListener<MapRegionWillUpdateSignal> {
public:
    static void Describe(TypeBuilder<MapRegionFortificationManager>& type);

    FortificationDetails* GetFortificationDetails(const std::string& regionId) override;
    bool IsFortificationDamaged(const std::string& regionId) override;
    void UpgradeFortification(const std::string& id, Callback<void(const FortifyMapRegionResult&)> callback) override;
    void RepairFortification(const std::string& id, Callback<void(const FortifyMapRegionResult&)> callback) override;
    /// A plain lookup, not brought up to date.
    bool TryGetFortificationDetails(const std::string& regionId, const FortificationDetails*& details) const;

    void OnSignalFired(const MapRegionWillUpdateSignal& signal) override;

private:
    void SetFortificationLevel(const std::string& id, int32_t newLevel, DateTime lastFortificationTime);
    void AdjustFortificationLevel(const std::string& id, int32_t delta);

    OrderedMap<std::string, FortificationDetails> m_cachedFortificationDetails;
    Ref<IMapRegionService> m_mapRegionService;
    Ref<IFortificationHealthGameMasterTemplates> m_fortificationHealthTemplates;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
