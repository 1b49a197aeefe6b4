/*
 * Holds the phone's true position and heading, and moves them at once or as a timed walk. Every
 * change of position passes through Report, which stores the fix under the mutex and then raises
 * Moved. Distances in metres are turned into degrees on a locally flat map, which suits short
 * moves.
 */
#include "sandbox/device/DeviceLocation.h"

#include "engine/math/Math.h"
#include "engine/runtime/Time.h"
#include "map/tiles/coordinates/MapUtils.h"
#include "sandbox/server/features/map/MapTiles.h"

#include <cmath>

namespace Sandbox {

namespace {

using Veltrix::Platform::Maps::Internal::Utilities::MathUtils::DegToRad;
using Veltrix::Platform::Maps::Internal::Utilities::MathUtils::RadToDeg;

// The arc of one degree on a sphere of that radius in metres: about 111,195 m.
constexpr double METRES_PER_DEGREE_NORTH = 6'371'000 * DegToRad(1);
constexpr double ACCURACY_METRES = 5;

double MetresPerDegreeEast(double latitude)
{
    // Circles of latitude shrink towards the poles: at 60 degrees a degree east is half as long as
    // one north, about 55,600 m.
    return METRES_PER_DEGREE_NORTH * std::cos(DegToRad(latitude));
}

} // namespace

Veltrix::Platform::Maps::LatLng DeviceLocation::Home()
{
    return StartOf(Tiles::DefaultGround());
}

DeviceLocation::DeviceLocation()
{
    const auto home = Home();
    Report(home.Latitude, home.Longitude);
}

LocationFix DeviceLocation::Position() const
{
    const std::lock_guard lock(m_mutex);
    return m_position;
}

void DeviceLocation::MoveTo(double latitude, double longitude)
{
    m_walk.Cancel();
    Report(latitude, longitude);
}

void DeviceLocation::MoveBy(double metresEast, double metresNorth)
{
    const LocationFix from = Position();
    MoveTo(from.latitude + metresNorth / METRES_PER_DEGREE_NORTH,
           from.longitude + metresEast / MetresPerDegreeEast(from.latitude));
}

Task<> DeviceLocation::WalkTo(double latitude, double longitude, double metresPerSecond)
{
    // Written as a negation so that NaN is refused too. The check precedes Cancel, so a refused
    // call leaves a walk in progress alone.
    if (!(metresPerSecond > 0))
        throw ArgumentError("A walk needs a speed");
    m_walk.Cancel();
    return m_walk = Walk(latitude, longitude, metresPerSecond);
}

void DeviceLocation::SetHeading(float degrees)
{
    m_heading = Math::Repeat(degrees, 360);
}

std::optional<LocationFix> DeviceLocation::LastFix() const
{
    return m_isStarted ? std::optional(Position()) : std::nullopt;
}

Task<> DeviceLocation::Walk(double latitude, double longitude, double metresPerSecond)
{
    const LocationFix from = Position();
    const double east = (longitude - from.longitude) * MetresPerDegreeEast(from.latitude);
    const double north = (latitude - from.latitude) * METRES_PER_DEGREE_NORTH;
    // East goes first, so the angle runs clockwise from north: due east is 90, and due west is
    // -90, which SetHeading wraps to 270.
    SetHeading(static_cast<float>(RadToDeg(std::atan2(east, north))));

    const double distance = std::hypot(east, north);
    for (double walked = 0; walked < distance;) {
        co_await WaitRealSeconds(1);
        walked += metresPerSecond;
        // Capped so that the last fix lands on the target. For 3 m at 1.4 m/s the parts are 0.47,
        // 0.93 and 1, thus three fixes; a distance of zero gives none.
        const double part = std::min(walked / distance, 1.0);
        // Report, not MoveTo, which would cancel this very walk.
        Report(std::lerp(from.latitude, latitude, part), std::lerp(from.longitude, longitude, part));
    }
}

void DeviceLocation::Report(double latitude, double longitude)
{
    const LocationFix fix{latitude, longitude, 0, ACCURACY_METRES, Time::UtcNow()};
    {
        const std::lock_guard lock(m_mutex);
        m_position = fix;
    }
    // Raised after the lock is released, because a handler that calls Position would otherwise
    // lock the same mutex twice.
    Moved.RaiseGuarded(fix);
}

} // namespace Sandbox
