#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// Holds the cells of the map's regions; none until the map has resolved.
class IVoronoiTileManager : public virtual Object {
public:
    virtual int TileCount() const = 0;
};

} // namespace Tavro
