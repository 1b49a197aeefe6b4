#pragma once

#include "engine/object/Object.h"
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

/// The points of interest on the map, one a region.
class IMapRegionPOIManager : public virtual Object {
public:
    /// None for an empty id or a region without one.
    virtual std::optional<MapPOIInfo> TryGetPOI(const std::string& regionID) const = 0;
    /// Whether the player stands near enough to use it.
    virtual bool IsPOIInteractable(const std::string& regionID) const = 0;
    virtual std::optional<Corvane::SharedProtos::Map::RegionClass>
    GetPOIRegionClass(const std::string& regionID) const = 0;
};

} // namespace Tavro
