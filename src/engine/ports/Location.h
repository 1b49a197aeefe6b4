#pragma once

#include "engine/base/DateTime.h"

#include <optional>

namespace Engine {

/// Where the device was at one time.
struct LocationFix {
    double latitude = 0;
    double longitude = 0;
    double altitudeMetres = 0;
    double accuracyMetres = 0;
    DateTime time;
};

/// The port to the device's position.
class ILocationService {
public:
    virtual ~ILocationService() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// None while the service is stopped or has no signal.
    virtual std::optional<LocationFix> LastFix() const = 0;
};

/// The port to the direction the device faces.
class ICompass {
public:
    virtual ~ICompass() = default;

    virtual void SetEnabled(bool isEnabled) = 0;
    /// Whether headings are those of the screen's top edge, however the device is turned.
    virtual void SetCompensatesOrientation(bool compensates) = 0;
    /// Degrees clockwise from geographic north, 0 to 360. Zero unless it is enabled and the location service runs.
    virtual float TrueHeading() const = 0;
};

} // namespace Engine
