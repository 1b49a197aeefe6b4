/*
 * Plays the AR intro as a script, after a first launch up to the map, because sending the
 * transmission needs an account on the server.
 */
#include "sandbox/journeys/ArIntro.h"
#include "sandbox/journeys/FirstLaunch.h"

namespace Sandbox {

namespace {

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    const int64_t transmission = ArIntro::SendTheTransmission(journey.GetServer());
    ArIntro::PlayTheTransmission(journey, transmission);
}

const Script SCRIPT("Finds the floor in AR, places the leader's transmission, watches it and takes the badge", &Play);

} // namespace

} // namespace Sandbox
