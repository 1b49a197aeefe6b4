#pragma once

#include "map/api/regions/cartridges/IMapRegionCartridgesManager.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class IItemGameMasterTemplates;
class IMapRegionService;
class SignalBus;
struct MapRegionDidUpdateSignal;

/// Installs cartridges, refreshes a region after a geode detector, and announces each region's cartridge with every
/// report of it.
class MapRegionCartridgesManager final : public IMapRegionCartridgesManager,
                                         public ISignalListener<MapRegionDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<MapRegionCartridgesManager>& type);

    void SetCartridge(const std::string& regionID, Corvane::SharedProtos::Item::ItemType itemType,
                      Callback<void(const SetCartridgeResult&)> callback) override;
    void OnSignalFired(const MapRegionDidUpdateSignal& signal) override;

private:
    Ref<IMapRegionService> m_service;
    Ref<IItemGameMasterTemplates> m_itemGameMasterTemplates;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
