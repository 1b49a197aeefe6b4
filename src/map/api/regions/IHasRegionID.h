#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Tavro {

/// An object on the map that belongs to one region.
class IHasRegionID : public virtual Object {
public:
    virtual const std::string& RegionID() const = 0;
};

} // namespace Tavro
