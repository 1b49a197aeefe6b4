#pragma once

#include "engine/object/Ref.h"
#include "sandbox/journeys/driver/Journey.h"

// The home region's raid, for the journeys that play it.

namespace Tavro {
class MapRegionRaidPOI;
}

namespace Sandbox::RaidSteps {

/// The raid's point of interest, once it holds the raid.
Ref<Tavro::MapRegionRaidPOI> TheRaid();
/// Has the server open raids to new players and leave the home region visited, as PlayToTheRaid does first.
void OpenRaids(Server& server);
/// Opens raids to a new player, plays to the map and waits until the home region is claimed and its raid stands in
/// reach.
void PlayToTheRaid(Journey& journey);
/// As PlayToTheRaid, on a server whose raids another phone has opened already.
void ReachTheRaid(Journey& journey);
/// Taps the raid's region, which opens the pre-raid screen.
void OpenPreRaid(Journey& journey);
/// From the pre-raid screen, a private lobby paid with the daily pass, once its code's notice is closed.
void MakePrivateLobby(Journey& journey);
/// In a public lobby, until its joining minute is nearly over, in a quiet stretch's frames.
void WaitOutTheJoiningMinute(Journey& journey);
/// From the lobby to the first floor's first turn, past the ultimate's tip that a player's first turn shows once.
void WaitForTheFirstTurn(Journey& journey);
/// Waits for the robots of that many team-mates beside the player, and expects each on the player's side of the ring,
/// whole in the frame and clear of the team's panels, and no robot of the fight, the player's and the enemy's included,
/// standing behind the others.
void ExpectTheTeamInSight(Journey& journey, size_t mates);
/// From the map with the raid in reach (as PlayToTheRaid leaves it): joins a public lobby with the daily pass, beside
/// the scripted team-mates Wren and Osk; an emote goes to the team and Wren waves back; the three floors are won; the
/// results show a team-mate's card; the rewards' box is opened and collected. Ends on the map. `inTheLobby` is called
/// once the team-mates are in the lobby, which then waits for its start.
void PlayThePublicRaid(Journey& journey, const std::function<void(Journey&)>& inTheLobby = {});

} // namespace Sandbox::RaidSteps
