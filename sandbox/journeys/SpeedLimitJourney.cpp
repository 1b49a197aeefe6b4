#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"

namespace Sandbox {

namespace {

constexpr const char* WARNING = "You are moving too fast";
constexpr const char* PASSENGER = "I'm a passenger";
/// Far over the server's limit for spawns.
constexpr double DRIVING_METRES_PER_SECOND = 20;
/// How long a confirmed warning keeps quiet.
constexpr double COOL_DOWN_SECONDS = 300;
/// Until the alert has faded in.
constexpr double APPEAR_SECONDS = 1;

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    journey.Expect(!Sight::ShowsText(WARNING), "no warning at a standstill");

    // A drive east: the server hears the phone move too fast and marks the map objects it sends.
    journey.SetPatience(COOL_DOWN_SECONDS * 2);
    const double east = DeviceLocation::HOME_LONGITUDE + 0.12; // some 9 km
    journey.GetDevice().Location().WalkTo(DeviceLocation::HOME_LATITUDE, east, DRIVING_METRES_PER_SECOND);
    journey.WaitForText(WARNING);
    journey.RunSeconds(APPEAR_SECONDS);
    journey.Screenshot("warning");
    journey.Tap(PASSENGER);
    journey.WaitForNoText(WARNING);

    // Still too fast: nothing within the cool-down, then the warning once more. Only the clock matters meanwhile.
    journey.RunSecondsQuietly(COOL_DOWN_SECONDS - 10);
    journey.Expect(!Sight::ShowsText(WARNING), "no second warning within the cool-down");
    journey.WaitForText(WARNING);
    journey.RunSeconds(APPEAR_SECONDS);
    journey.Screenshot("warning-again");
    journey.Tap(PASSENGER);
}

const Script SCRIPT("Drives faster than spawns allow: one warning, and another after the cool-down", &Play);

} // namespace

} // namespace Sandbox
