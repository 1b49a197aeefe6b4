#pragma once

#include "map/tiles/Async.h"
#include "map/tiles/pipeline/TileRecords.h"

namespace Veltrix::Platform::Maps::Internal {

using TileFuture = Threading::Future<std::optional<MapTileData>>;

/// Where a provider's raw tiles come from: its disk cache first, then its server.
class IMapTileFetcher {
public:
    virtual ~IMapTileFetcher() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Flush() = 0;
    /// Stops for good and closes the cache. A disposed fetcher is asked for no more tiles.
    virtual void Dispose() = 0;
    /// None when there is no such tile. The token counts only until the request is sent; the result may complete
    /// on any thread, or at once.
    virtual TileFuture RequestTileAsync(const TileCoord& tileCoord, int32_t epoch,
                                        const Threading::CancellationToken& cancellationToken) = 0;
};

} // namespace Veltrix::Platform::Maps::Internal
