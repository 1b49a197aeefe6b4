#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Tavro {

/// A region's details, which other features' screens present for a region of the map.
class IMapRegionDetailsScreen : public virtual Object {
public:
    virtual void Prepare(const std::string& regionID) = 0;
};

} // namespace Tavro
