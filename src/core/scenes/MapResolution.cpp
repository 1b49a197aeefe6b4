/*
 * Suspends the awaiting routine on a condition, with a timer of its own so that slowed or paused
 * game time cannot stretch the timeout.
 */
#include "core/scenes/MapResolution.h"

#include "foundation/tarrow/Timer.h"
#include "map/api/regions/IVoronoiTileManager.h"

namespace Tavro {

Routine WaitForMapResolution(Ref<IVoronoiTileManager> tileManager, float timeoutSeconds)
{
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    co_await WaitUntil(
        [&] { return !tileManager || tileManager->TileCount() > 0 || timer.Elapsed() > timeoutSeconds; });
}

} // namespace Tavro
