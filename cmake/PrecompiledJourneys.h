#pragma once

// The headers that a large share of the journeys include, parsed once for the host. The target
// corvane_journey_headers compiles them without it, so that they are still warned about.
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
