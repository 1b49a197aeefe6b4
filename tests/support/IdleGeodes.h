#pragma once

#include "map/api/regions/geodes/MapGeodeData.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"

namespace Tavro {

/// A map with nothing to collect, where every place is within range; it holds the map's taps paused on request, as
/// it does while a collection is under way.
struct IdleGeodes final : IMapRegionGeodesManager {
    static void Describe(TypeBuilder<IdleGeodes>& type) { type.NoMembers(); }
    void CollectGeode(const MapGeodeData&, Callback<void(const CollectGeodeResult&)>) override {}
    void OpenGeode(const MapGeodeData&, const Protos::Relic::RelicItemProto&, Callback<void(const OpenGeodeResult&)>,
                   int) override
    {
    }
    void CollectAndOpenGeode(const MapGeodeData&, Callback<void(const OpenGeodeResult&)>) override {}
    bool IsMapInputPaused() const override { return paused; }
    Ref<MapRegionGeode> TryGetSpawnedGeode(const MapGeodeData&) const override { return nullptr; }
    bool ObjectIsWithinSpawnableRange(VeltrixLabs::Client::LatLng) const override { return true; }

    bool paused = false;
};

} // namespace Tavro
