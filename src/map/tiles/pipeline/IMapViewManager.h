#pragma once

#include "engine/object/Object.h"
#include "map/tiles/coordinates/ViewPoint.h"

#include <cstdint>

namespace Veltrix::Platform::Maps {

/// Tells the map module where tiles are wanted, and converts between degrees and map space. Main thread only.
class IMapViewManager : public virtual Object {
public:
    virtual ~IMapViewManager() = default;

    virtual int32_t MainViewId() const = 0;
    virtual int32_t InvalidViewId() const = 0;
    virtual int32_t AddView(const ViewPoint& view) = 0;
    /// All zeros for an unknown id.
    virtual ViewPoint GetView(int32_t id) const = 0;
    virtual void RemoveView(int32_t id) = 0;
    virtual bool SetView(int32_t id, const ViewPoint& view) = 0;
    virtual void GetPosition(double lat, double lng, double alt, double& posX, double& posY, double& posZ) const = 0;
    virtual void GetWorldLocation(double posX, double posY, double posZ, double& lat, double& lng,
                                  double& alt) const = 0;
    virtual double MetersToMapUnits(double meters, const ViewPoint& view) const = 0;
};

} // namespace Veltrix::Platform::Maps
