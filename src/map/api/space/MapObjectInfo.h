#pragma once

#include "map/tiles/kit/LatLng.h"

#include <string>

namespace Tavro {

/// A map object as raid and point-of-interest code pass it around.
struct MapObjectInfo {
    MapObjectInfo(std::string id, VeltrixLabs::Client::LatLng coordinates)
        : ID(std::move(id))
        , Coordinates(coordinates)
    {
    }

    std::string ID;
    VeltrixLabs::Client::LatLng Coordinates;
};

} // namespace Tavro
