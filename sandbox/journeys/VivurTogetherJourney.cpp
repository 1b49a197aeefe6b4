/*
 * Plays the host's half of a two-phone fight: signs in, reaches the map, then runs the shared host
 * flow, which itself starts and ends the joining phone's process.
 */
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/VivurFight.h"

namespace Sandbox {

namespace {

void Play(Journey& journey)
{
    // Under two processes the sign-up takes longer than one alone.
    journey.SetPatience(300);
    // Differs from the joining phone's user, and is set before the sign-up that PlayToTheMap goes
    // through.
    journey.GetDevice().Get<GoogleSignIn>().user = "host@example.test";
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    VivurFight::HostWithAPeer(journey);
}

const Script
    SCRIPT("Two phones fight one vivur: the host's code read by the other's camera joins it, the host places "
           "the turret, both enter the same fight, the host's scan of the vivur shows on both phones' scanners, and "
           "the pickup that the other phone walks into goes from both floors",
           &Play);

} // namespace

} // namespace Sandbox
