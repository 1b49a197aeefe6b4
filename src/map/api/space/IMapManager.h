#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "map/tiles/kit/LatLng.h"
#include "map/tiles/kit/Vector3D.h"

namespace Tavro {

using VeltrixLabs::Client::LatLng;
using VeltrixLabs::Client::Vector3D;

/// Ties places on Earth to positions in the map scene: world = the map transform applied to (map position + the
/// map-space offset), where map space is zoom-12 tile units, x east and z north.
class IMapManager : public virtual Object {
public:
    /// The map-space offset as a world-space displacement: turned and scaled by the map transform, not moved.
    virtual Vector3 WorldSpaceOffset() const = 0;
    /// Zero until the first re-offset.
    virtual Vector3D MapSpaceOffset() const = 0;
    virtual float MetersToWorldUnits() const = 0;
    /// The map has its view, so that places on Earth have their positions in the scene.
    virtual bool IsInitialized() const = 0;
    /// All three are the zero vector until the map has its view.
    virtual Vector3 GeoToWorldPosition(double latitude, double longitude) const = 0;
    virtual Vector3 GeoToWorldPosition(LatLng location) const = 0;
    virtual Vector3 GeoToWorldPosition(LatLng location, float altitude) const = 0;
    /// The default location until the map has its view.
    virtual LatLng WorldToGeoPosition(Vector3 position) const = 0;
    /// Asks for the view to be centred there; the last wish before the next view update counts.
    virtual void SetMapCenter(Vector3 worldPosition) = 0;
    virtual void SetMapCenter(LatLng location) = 0;
    /// Asks for the ground that the camera sees to be loaded as well, from the ground at the screen's foot to the
    /// ground at its top: seen from far above it reaches well beyond the view's centre. The last wish before the
    /// next update counts.
    virtual void SetSeenGround(Vector3 foot, Vector3 top) = 0;
};

} // namespace Tavro
