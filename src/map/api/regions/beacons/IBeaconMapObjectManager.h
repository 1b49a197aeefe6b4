#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Tavro {

/// The beacons placed on the map, by region.
class IBeaconMapObjectManager : public virtual Object {
public:
    /// False for a region it does not know.
    virtual bool IsAnyBeaconActiveInRegion(const std::string& regionID) const = 0;
};

} // namespace Tavro
