#pragma once

#include "sandbox/journeys/driver/Journey.h"

// A new player's tutorials, for the journeys that play them. The tutorials must be switched on before the launch
// (Journey::SwitchTutorialsOn); they play the same with beacons off and raids open from the first level.

namespace Sandbox::Tutorials {

/// From now on, a tip shown once that stands in a wait's way is read and confirmed.
void AnswerTheTips(Journey& journey);
/// From the launch, through the age gate, the sign-in and both acceptances; ends as the tutorial map loads.
void SignUp(Journey& journey);
/// From the tutorial map's loading: the scripted Nocturi revealed and tapped; ends as its fight loads, with the map's
/// tutorial done on the server.
void PlayTheMapTutorial(Journey& journey);
/// From the tutorial fight's loading: the four swipes the story asks for and the location on the way back; ends on
/// the tutorial map, with the fight's tutorial done and its attack and block reported on the server.
void PlayTheCombatTutorial(Journey& journey);
/// From the tutorial map after the fight: Aldric's hologram and his badge; ends on the real map's screen, with the
/// welcome done on the server and no tutorial bubble left.
void PlayTheWelcome(Journey& journey);

} // namespace Sandbox::Tutorials
