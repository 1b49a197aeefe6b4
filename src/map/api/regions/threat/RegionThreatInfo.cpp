/*
 * Copies a threat and its ceiling out of either map message; a null message leaves both at 0,
 * which normalizes to 0.
 */
#include "map/api/regions/threat/RegionThreatInfo.h"

#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectDetails.h"

namespace Tavro {

RegionThreatInfo::RegionThreatInfo(const Corvane::SharedProtos::Map::ClientGameRegionMapObjectProto* region)
{
    if (!region)
        return;
    Threat = region->RegionalThreat;
    MaxThreat = region->MaxRegionalThreat;
}

RegionThreatInfo::RegionThreatInfo(const Corvane::SharedProtos::Map::ClientGameRegionMapObjectDetailsProto* details)
{
    if (!details)
        return;
    // The ceiling is the player's target: progress 30 of 120 normalizes to 0.25.
    Threat = details->PlayerProgressRegionalThreat;
    MaxThreat = details->PlayerTargetRegionalThreat;
}

} // namespace Tavro
