#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Tavro {

struct MapRaidData;

/// The raids that stand on the map's regions.
class IMapRegionRaidManager : public virtual Object {
public:
    /// True only when the region holds a raid whose bundles are there; the cached raid is written either way.
    virtual bool TryGetRaidOnRegion(const std::string& regionID, MapRaidData& raidData) const = 0;
    /// An active raid, with its bundles; a pending one does not count.
    virtual bool RegionContainsRaid(const std::string& regionID) const = 0;
};

} // namespace Tavro
