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
/// How far east and west of home the drive turns: some 900 m in San Francisco, well within its survey.
constexpr double TURN_DEGREES = 0.01;

/// Drives east and west through home until cancelled, so that the map keeps showing the city's streets.
Task<> DriveToAndFro(DeviceLocation& phone)
{
    const auto home = DeviceLocation::Home();
    for (;;) {
        co_await phone.WalkTo(home.Latitude, home.Longitude + TURN_DEGREES, DRIVING_METRES_PER_SECOND);
        co_await phone.WalkTo(home.Latitude, home.Longitude - TURN_DEGREES, DRIVING_METRES_PER_SECOND);
    }
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    journey.Expect(!Sight::ShowsText(WARNING), "no warning at a standstill");

    // A drive through the city: the server hears the phone move too fast and marks the map objects it sends.
    journey.SetPatience(COOL_DOWN_SECONDS * 2);
    Task<> drive = DriveToAndFro(journey.GetDevice().Location());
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
    drive.Cancel();
}

const Script SCRIPT("Drives faster than spawns allow: one warning, and another after the cool-down", &Play);

} // namespace

} // namespace Sandbox
