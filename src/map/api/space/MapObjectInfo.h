#pragma once

#include "map/tiles/kit/LatLng.h"

#include <string>

namespace Tavro {

struct MapPOIInfo;

/// A map object as raid and point-of-interest code pass it around.
struct MapObjectInfo {
    MapObjectInfo(std::string id, VeltrixLabs::Client::LatLng coordinates)
        : ID(std::move(id))
        , Coordinates(coordinates)
    {
    }
    /// The point of interest's region and where it stands.
    explicit MapObjectInfo(const MapPOIInfo& poi);

    std::string ID;
    VeltrixLabs::Client::LatLng Coordinates;
};

} // namespace Tavro
