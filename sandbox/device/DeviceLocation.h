#pragma once

#include "engine/object/Event.h"
#include "engine/ports/Location.h"
#include "engine/routine/Task.h"
#include "map/tiles/coordinates/ViewPoint.h"

#include <mutex>

namespace Sandbox {

/// Where the phone is and which way it faces. Steer it from the main thread.
class DeviceLocation final : public ILocationService, public ICompass, public virtual Object {
public:
    /// Where every run begins: in the middle of the real city that the tile server shows, or of its town.
    static Veltrix::Platform::Maps::LatLng Home();

    DeviceLocation();

    /// Raised on the main thread for each new position, whether or not the service is started.
    Event<const LocationFix&> Moved;

    /// The true position. Any thread may ask.
    LocationFix Position() const;
    void MoveTo(double latitude, double longitude);
    void MoveBy(double metresEast, double metresNorth);
    /// Faces the place and goes there in a straight line, with a fix every second. Any other move ends the walk.
    Task<> WalkTo(double latitude, double longitude, double metresPerSecond = 1.4);
    void SetHeading(float degrees);

    void Start() override { m_isStarted = true; }
    void Stop() override { m_isStarted = false; }
    std::optional<LocationFix> LastFix() const override;

    void SetEnabled(bool isEnabled) override { m_isCompassEnabled = isEnabled; }
    /// This phone is always held upright.
    void SetCompensatesOrientation(bool) override {}
    float TrueHeading() const override { return m_isCompassEnabled && m_isStarted ? m_heading : 0; }

private:
    Task<> Walk(double latitude, double longitude, double metresPerSecond);
    void Report(double latitude, double longitude);

    mutable std::mutex m_mutex;
    LocationFix m_position;
    float m_heading = 0;
    bool m_isStarted = false;
    bool m_isCompassEnabled = false;
    Task<> m_walk;
};

} // namespace Sandbox
