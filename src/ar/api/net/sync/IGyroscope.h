#pragma once

#include "engine/math/Quaternion.h"

namespace Tavro {

/// The phone's gyroscope, as the engine reads it. A phone without one supplies no such port.
class IGyroscope {
public:
    virtual ~IGyroscope() = default;

    /// A disabled gyroscope does not measure: its attitude stays the identity.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    /// Seconds between two measurements.
    virtual void SetUpdateInterval(float seconds) = 0;
    virtual float UpdateInterval() const = 0;
    /// The phone's rotation in the gyroscope's own right-handed frame.
    virtual Engine::Quaternion Attitude() const = 0;
};

} // namespace Tavro
