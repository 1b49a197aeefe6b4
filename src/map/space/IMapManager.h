#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "map/tiles/kit/LatLng.h"

namespace Tavro {

using VeltrixLabs::Client::LatLng;

/// Ties places on Earth to positions in the map scene.
class IMapManager : public virtual Object {
public:
    virtual Vector3 GeoToWorldPosition(LatLng location, float altitude = 0) const = 0;
    virtual LatLng WorldToGeoPosition(Vector3 position) const = 0;
};

} // namespace Tavro
