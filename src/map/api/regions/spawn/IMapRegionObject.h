#pragma once

#include "map/api/regions/IHasRegionID.h"

namespace Tavro {

/// A scene object that a region's spawner put on the map for that region.
class IMapRegionObject : public IHasRegionID {};

} // namespace Tavro
