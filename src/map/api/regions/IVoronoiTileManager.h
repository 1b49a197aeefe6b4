#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

/// One region's cell on the map.
class IVoronoiTile : public virtual Object {
public:
    virtual const std::string& RegionID() const = 0;
    /// Whether the world position, taken into the cell's space, lies inside the cell's outline.
    virtual bool IsOverlapping(Vector3 worldPosition) const = 0;
    /// A point inside the cell, drawn from the phone's shared random source; the cell's position without corners.
    virtual Vector3 GetRandomWorldPointOnTile() const = 0;
    /// The cell's world position, plus the offset when one is given.
    virtual Vector3 GetCenterPointOnTile(std::optional<Vector3> offset = std::nullopt) const = 0;
    virtual void SetActiveBeacons(bool hasActiveBeacons, bool shouldAnimateTransition) = 0;
};

/// Holds the cells of the map's regions; none until the map has resolved.
class IVoronoiTileManager : public virtual Object {
public:
    virtual int TileCount() const = 0;
    /// The cells in the manager's own order.
    virtual const std::vector<Ref<IVoronoiTile>>& Tiles() const = 0;
    /// The cell shown for the region, if any.
    virtual Ref<IVoronoiTile> TryGetTile(const std::string& regionId) const = 0;
    /// Gives every cell back.
    virtual void ClearTiles() = 0;
};

} // namespace Tavro
