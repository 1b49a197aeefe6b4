#pragma once

#include "sandbox/journeys/driver/Journey.h"

#include <cstdint>

// Aldric's transmission: a chat that changes the scene to his AR intro, which ends with the guardian's badge.

namespace Sandbox::ArIntro {

/// The server starts Aldric's transmission, as a game event would; the next inventory delta brings its chat. Returns
/// the thread's id. The screen stays as it was.
int64_t SendTheTransmission(Server& server);
/// Starts on the map's screen with the transmission sent. Opens its chat from the menu, which changes the scene to the
/// AR intro, and waits there for its instruction, with no screen of the map left over the camera's view.
void OpenTheTransmission(Journey& journey, int64_t transmission);
/// Starts on the map's screen with the transmission sent. Opens it as OpenTheTransmission does; finds the floor, places
/// the transmission on it, enters, watches it and collects the badge. The badge's tutorial, and the welcome's when it
/// is still open, are completed on the server. Ends on the map's screen.
void PlayTheTransmission(Journey& journey, int64_t transmission);

} // namespace Sandbox::ArIntro
