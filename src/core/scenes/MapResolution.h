#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Tavro {

class IVoronoiTileManager;

/// Waits until the map has a region cell, or for that many unscaled seconds. With no manager there is nothing to
/// wait for.
Routine WaitForMapResolution(Ref<IVoronoiTileManager> tileManager, float timeoutSeconds);

} // namespace Tavro
