#pragma once

#include "map/tiles/Async.h"
#include "map/tiles/pipeline/IMapTileFetcher.h"

#include <filesystem>
#include <thread>

namespace Veltrix::Platform::Maps::Internal::Storage {

using Internal::TileFuture;

/// The asynchronous front of one tile cache file. Any thread may queue requests; one worker thread does all of the
/// database work, a batch of requests in one transaction, and completes the requests there.
class MapTileCache {
public:
    MapTileCache(std::string name, std::filesystem::path parentDir, int64_t cacheSizeBytes, bool clearOnOpen);
    MapTileCache(const MapTileCache&) = delete;
    MapTileCache& operator=(const MapTileCache&) = delete;
    ~MapTileCache() { Dispose(); }

    /// Starts the worker, which opens the file the first time. Requests queued before then wait for it.
    void Initialize();
    /// The worker serves what is queued and ends; requests queued later wait for the next start.
    void Shutdown();
    /// Stops for good: the file is closed, and requests that can no longer be served fail as cancelled.
    void Dispose();

    /// None when the cache holds no row of that tile and epoch. Throws CancelledError for a token cancelled already.
    TileFuture RequestTileAsync(const TileCoord& tileCoord, int32_t epoch,
                                const Threading::CancellationToken& cancellationToken);
    void QueueTileForAdd(MapTileData mapTileData);
    /// The completion gets true once the row is stored, or the error that kept it out.
    void QueueTileForAdd(MapTileData mapTileData, Threading::Promise<bool> completion);

private:
    struct State;

    static void Run(const std::shared_ptr<State>& state);
    /// True when the worker was left to end by itself, on its own thread.
    bool StopWorker();

    std::shared_ptr<State> m_state;
    std::mutex m_threadMutex; ///< Guards the thread object against concurrent starts and stops.
    std::thread m_workerThread;
};

} // namespace Veltrix::Platform::Maps::Internal::Storage
