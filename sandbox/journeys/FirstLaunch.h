#pragma once

#include "sandbox/journeys/driver/Journey.h"

// The road of a new player, for the journeys that take it.

namespace Di {
class Container;
}

namespace Tavro {
class MapTileManager;
}

namespace Sandbox::FirstLaunch {

/// The texts by which a player knows where the road is.
inline constexpr const char* AGE_GATE = "When were you born?";
inline constexpr const char* ENLIST = "Enlist";
inline constexpr const char* SIGN_IN = "Sign in with Google";
inline constexpr const char* TERMS = "Terms of Use";
inline constexpr const char* PRIVACY = "Privacy Policy";
inline constexpr const char* ACCEPT = "Accept";
inline constexpr const char* LOCATION = "Your location";
inline constexpr const char* CONFIRM = "Confirm";
/// The button of a tip shown once; from the age gate on, a tip in a wait's way is confirmed.
inline constexpr const char* TIP_CONFIRM = "FTUE Modals/IconModal/Body/Confirm";
inline constexpr const char* PAGED_TIP_NEXT = "FTUE Modals/MultipageAlert/Pager/Next";
inline constexpr const char* PAGED_TIP_CONFIRM = "FTUE Modals/MultipageAlert/Buttons/Confirm";
/// The safety reminder's button, over the map once a run when its intro ends.
inline constexpr const char* SAFETY_ACKNOWLEDGE = "I understand";

/// Waits a moment for a tip shown once with that text, and confirms it if it comes; gives whether it came.
bool ConfirmTheTipIfItComes(Journey& journey, std::string_view text);
/// As ConfirmTheTipIfItComes, the tip pictured as any tip in a wait's way, so that the screen under it can be pictured
/// uncovered next.
void ReadTheTipIfItComes(Journey& journey, std::string_view text);
/// Picks a year on the age gate's list, dragging it until the year is in reach.
void ChooseBirthYear(Journey& journey, std::string_view year);
/// From the splash to the map: an adult's date, a Google sign-in, both acceptances and the location.
void PlayToTheMap(Journey& journey, bool takesScreenshots = false);
/// As PlayToTheMap, with no picture at all, for a journey about what the screen never shows.
void PlayToTheMapUnseen(Journey& journey);
/// The same in two parts; by the age gate the root's services exist.
void LaunchToTheAgeGate(Journey& journey, bool takesScreenshots = false);
void PlayOnFromTheAgeGate(Journey& journey, bool takesScreenshots = false);
/// The client has settled in the map's state.
bool IsOnTheMap();
void WaitForTheMap(Journey& journey);
/// The container of the map scene now loaded; none without one.
Ref<Di::Container> TheMapsContext();
/// The tile manager of the map scene now loaded; none without one.
Ref<Tavro::MapTileManager> TheMapsTileManager();
/// The tiles that the client's own views ask for now, as the map module chose them: their count depends on the
/// latitude and on the views' radius. None before the map settings came.
std::vector<uint64_t> TilesTheViewsAskFor();
/// Whether the views ask for tiles and every one of them is in the set.
bool HoldsTheViewsTiles(const std::function<bool(uint64_t)>& holds);
/// The map's whole view of the town is built.
bool IsTheTownDrawn();
void WaitForTheTown(Journey& journey);
/// Waits for the buddy to have walked up beside the avatar, where it stands between walks, and checks that it stands
/// on open ground.
void WaitForTheBuddyBesideTheAvatar(Journey& journey);
/// Waits for the avatar to stand at rest, its arrival on the map (dropped or beamed in) played out.
void WaitForTheAvatarToStand(Journey& journey);
/// A tile shown on the map holds buildings, as a city's tiles do.
bool AreBuildingsShown();
/// Whether that point of the world, seen from above, lies on a building of a tile built on the map.
bool StandsOnABuilding(Vector3 world);
/// Checks that the buddy stands on open ground with its whole body, no part of it inside a building.
void ExpectTheBuddyInTheOpen(Journey& journey);
/// From now on, ends the journey in a frame in which the buddy, at rest or walking on the active map, stands inside a
/// building: every journey that waits for the town does so.
void WatchTheBuddyInTheOpen(Journey& journey);
/// The map has played its intro: its camera and input are unlocked.
bool IsTheMapActive();
/// Waits for the avatar of the scene now opening to play that entrance of its intro, as its animator names it.
void WaitForTheAvatarsEntrance(Journey& journey, std::string_view state);
/// Waits for the map's intro to end and acknowledges the safety reminder that then comes up, unless a tutorial keeps
/// it back; from then on the reminder is acknowledged whenever it stands in a wait's way, as after a restart. Only
/// the first launch's reminder is pictured.
void AcknowledgeTheSafetyReminder(Journey& journey);
/// Back on the map as the player sees it: the map's state, the town drawn, the intro over, the safety reminder
/// acknowledged and the map's screen shown.
void WaitForTheMapsScreen(Journey& journey);

} // namespace Sandbox::FirstLaunch
