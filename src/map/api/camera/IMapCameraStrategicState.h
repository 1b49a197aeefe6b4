#pragma once

#include "engine/object/Object.h"
#include "map/api/camera/MapCameraState.h"

namespace Tavro {

/// The map camera's flags, which the map's screens read and change.
class IMapCameraStrategicState : public virtual Object {
public:
    virtual bool StrategicState() const = 0;
    virtual void RemoveStateFlag(MapCameraState flag) = 0;
    virtual bool HasStateFlag(MapCameraState flag) const = 0;
    virtual void ToggleStateFlag(MapCameraState flag) = 0;
    virtual void AddStateFlag(MapCameraState flag) = 0;
};

/// The map's view, strategic or tactical.
class IMapViewStateController : public virtual Object {
public:
    virtual MapViewState CurrentState() const = 0;
    virtual MapViewState PreviousState() const = 0;
};

} // namespace Tavro
