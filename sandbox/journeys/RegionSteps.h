#pragma once

#include "sandbox/journeys/driver/Journey.h"

#include <string>

// The regions next to home, revealed, claimed and collected from, for the journeys that walk into them. They need
// beacons off, as RaidSteps::OpenRaids leaves the server: the server then marks the region the player stands in
// visited, and the client reveals and claims it at once.

namespace Sandbox::RegionSteps {

/// The region that holds the phone's home.
std::string Home();
/// From the map: waits for the home region to be claimed, walks to its centre and on to the centre of the covered
/// region north of it, which one claim reveals and claims while its cell's mask blends over frames. Ends on the map
/// in that region, its strip naming it and showing its picture. Gives the region's id.
std::string ClaimTheRegionToTheNorth(Journey& journey);
/// From the map in the region: its strip opens its details, whose tip of the first opening is confirmed. Gives
/// whether that tip came. Ends on the details.
bool OpenTheDetails(Journey& journey, const std::string& region);
/// From the region's details: a tap on its picture opens its point of interest, which shows the region's name and
/// its picture in the picture's own shape; it closes again. Ends on the details.
void OpenThePointOfInterest(Journey& journey, const std::string& region);
/// From the region's details: its rewards in a loot box, collected with one collection more on the server, and the
/// countdown to the next. Ends on the details.
void CollectTheRewards(Journey& journey);
/// From the region's details, back to the map with the region's strip.
void CloseTheDetails(Journey& journey, const std::string& region);
/// From the map: walks back to the phone's home, where the journeys' enemies and the raid stand. Ends on the map in
/// the home region.
void WalkHome(Journey& journey);

} // namespace Sandbox::RegionSteps
