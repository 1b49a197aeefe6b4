/*
 * Shows the raid on the map, then leaves the whole public raid, from lobby to rewards, to the
 * shared steps in RaidSteps.
 */
#include "sandbox/journeys/RaidSteps.h"

namespace Sandbox {

namespace {

void Play(Journey& journey)
{
    RaidSteps::PlayToTheRaid(journey);
    journey.RunSeconds(1);
    journey.Screenshot("raid-on-map");
    RaidSteps::PlayThePublicRaid(journey);
}

const Script SCRIPT("Taps the raid on the home region, joins a public lobby with the daily pass, fights its three "
                    "floors beside two scripted team-mates and collects the raid's rewards",
                    &Play);

} // namespace

} // namespace Sandbox
