/*
 * Keeps a point of interest's region id and coordinates, nothing else.
 */
#include "map/api/space/MapObjectInfo.h"

#include "map/api/regions/spawn/IMapRegionPOIManager.h"

namespace Tavro {

MapObjectInfo::MapObjectInfo(const MapPOIInfo& poi)
    : MapObjectInfo(poi.RegionID, poi.Coordinates)
{
}

} // namespace Tavro
