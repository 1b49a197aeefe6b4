#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/map/MapCommonFwd.h"

#include <optional>
#include <string>

namespace Tavro {

/// One point of interest on the map.
struct MapPOIInfo {
    std::string RegionID;
    VeltrixLabs::Client::LatLng Coordinates;
    Corvane::SharedProtos::Map::RegionClass RegionClass{};
    bool IsDisabled = false;
};

class IMapRegionPOI;

/// The points of interest on the map, one a region.
class IMapRegionPOIManager : public virtual Object {
public:
    /// The region's point of interest standing on the map; empty for an empty id or a region without one.
    virtual Ref<IMapRegionPOI> TryGetPOI(const std::string& regionID) const = 0;
    /// What the region's message says of its point of interest, standing on the map or not.
    virtual std::optional<MapPOIInfo> TryGetPOIInfo(const std::string& regionID) const = 0;
    /// Whether the player stands near enough to use it.
    virtual bool IsPOIInteractable(const std::string& regionID) const = 0;
    virtual std::optional<Corvane::SharedProtos::Map::RegionClass>
    GetPOIRegionClass(const std::string& regionID) const = 0;
};

} // namespace Tavro
