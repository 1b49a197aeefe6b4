#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/relic/RelicFwd.h"

namespace Tavro {

class MapRegionGeode;
struct CollectGeodeResult;
struct MapGeodeData;
struct OpenGeodeResult;

/// The geodes of the map: what each known region holds, the two server calls that collect and open one, and
/// whether the map's taps wait for a collection.
class IMapRegionGeodesManager : public virtual Object {
public:
    virtual void CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback) = 0;
    virtual void OpenGeode(const MapGeodeData& geode, const Corvane::SharedProtos::Relic::RelicItemProto& relicItem,
                           Callback<void(const OpenGeodeResult&)> callback, int attempt) = 0;
    virtual void CollectAndOpenGeode(const MapGeodeData& geode, Callback<void(const OpenGeodeResult&)> callback) = 0;
    /// While a cartridge or chest is being collected.
    virtual bool IsMapInputPaused() const = 0;
    virtual Ref<MapRegionGeode> TryGetSpawnedGeode(const MapGeodeData& geode) const = 0;
    virtual bool ObjectIsWithinSpawnableRange(VeltrixLabs::Client::LatLng location) const = 0;
};

} // namespace Tavro
