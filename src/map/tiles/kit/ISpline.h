#pragma once

#include "engine/math/Vector.h"
#include "map/tiles/kit/Namespace.h"

namespace VeltrixLabs::Client {

/// A curve sampled from 0 to 1. Sampling is not const: a spline may build itself on first use.
class ISpline {
public:
    virtual ~ISpline() = default;
    virtual Vector3 PositionSample(float t) = 0;
    virtual Vector3 ForwardSample(float t) = 0;
    virtual bool Closed() = 0;
};

} // namespace VeltrixLabs::Client
