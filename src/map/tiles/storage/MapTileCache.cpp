#include "map/tiles/storage/MapTileCache.h"

#include "engine/runtime/Workers.h"
#include "map/tiles/Log.h"
#include "map/tiles/storage/LruDiskCache.h"

namespace Veltrix::Platform::Maps::Internal::Storage {

namespace {

struct TileReadRequest {
    TileCoord Coord;
    int32_t Epoch;
    Threading::Promise<std::optional<MapTileData>> TaskCompletion;
    BusyScope Busy; ///< A simulated run waits for the answer.
};

struct TileWriteRequest {
    TileCoord Coord;
    MapTileData TileData;
    std::optional<Threading::Promise<bool>> TaskCompletion;
};

std::exception_ptr Stopped()
{
    return std::make_exception_ptr(CancelledError("The tile cache was shut down"));
}

} // namespace

/// What the worker shares with the cache's front, so that it can outlive it.
struct MapTileCache::State {
    std::string Name;
    std::filesystem::path ParentDir;
    int64_t CacheSizeBytes = 0;
    bool ClearOnOpen = false;
    Threading::ConcurrentQueue<TileReadRequest> TileReadRequests;
    Threading::ConcurrentQueue<TileWriteRequest> TileWriteRequests;
    Threading::AutoResetEvent RequestsAvailable;
    std::unique_ptr<LruDiskCache> Cache; ///< Used by the worker alone.
    std::atomic<bool> Shutdown = false;
    std::atomic<bool> Disposed = false;

    void ServeRead(TileReadRequest& request)
    {
        try {
            const std::optional<CacheRecord> record = Cache->At(static_cast<int64_t>(request.Coord.Index()));
            if (record && record->Epoch == request.Epoch)
                request.TaskCompletion.SetValue(record->ToMapTileData(request.Coord));
            else
                request.TaskCompletion.SetValue(std::nullopt);
        } catch (const std::exception& error) {
            Logging::Log::Fatal(fmt::format("Exception thrown retrieving map tile from cache: {}", error.what()));
            request.TaskCompletion.SetError(std::current_exception());
        }
    }

    void ServeWrite(TileWriteRequest& request)
    {
        try {
            // A cache that could not open keeps nothing, and says so once, when it opens: each tile is dropped quietly.
            if (!Cache->HasStorage()) {
                if (request.TaskCompletion)
                    request.TaskCompletion->SetValue(false);
                return;
            }
            if (Cache->InsertOrAssign(CacheRecord::FromMapTileData(request.TileData))
                == LruDiskCache::Insertion::Failed) {
                // A tile that was not stored is no success: its writer hears the failure, not true. The database
                // has logged its cause.
                if (request.TaskCompletion)
                    request.TaskCompletion->SetError(
                        std::make_exception_ptr(IoError("The tile {} could not be stored", request.Coord.ToString())));
                return;
            }
            if (request.TaskCompletion)
                request.TaskCompletion->SetValue(true);
        } catch (const std::exception& error) {
            Logging::Log::Fatal(fmt::format("Exception thrown writing map tile to cache: {}", error.what()));
            if (request.TaskCompletion)
                request.TaskCompletion->SetError(std::current_exception());
        }
    }

    void ServeBatch()
    {
        if (TileReadRequests.IsEmpty() && TileWriteRequests.IsEmpty())
            return;
        Cache->Begin();
        while (auto read = TileReadRequests.TryDequeue())
            ServeRead(*read);
        while (auto write = TileWriteRequests.TryDequeue())
            ServeWrite(*write);
        Cache->Commit();
    }

    void FailStrandedReads()
    {
        while (auto read = TileReadRequests.TryDequeue())
            read->TaskCompletion.SetError(Stopped());
        while (auto write = TileWriteRequests.TryDequeue()) {
            if (write->TaskCompletion)
                write->TaskCompletion->SetError(Stopped());
        }
    }
};

MapTileCache::MapTileCache(std::string name, std::filesystem::path parentDir, int64_t cacheSizeBytes, bool clearOnOpen)
    : m_state(std::make_shared<State>())
{
    m_state->Name = std::move(name);
    m_state->ParentDir = std::move(parentDir);
    m_state->CacheSizeBytes = cacheSizeBytes;
    m_state->ClearOnOpen = clearOnOpen;
}

void MapTileCache::Initialize()
{
    const std::lock_guard lock(m_threadMutex);
    if (m_workerThread.joinable() || m_state->Disposed)
        return;
    m_state->Shutdown = false;
    m_workerThread = std::thread([state = m_state] { Run(state); });
}

void MapTileCache::Run(const std::shared_ptr<State>& state)
{
    if (!state->Cache) {
        state->Cache =
            std::make_unique<LruDiskCache>(state->Name, state->ParentDir, state->CacheSizeBytes, state->ClearOnOpen);
    }
    while (!state->Shutdown) {
        state->RequestsAvailable.WaitOne();
        state->ServeBatch();
    }
    if (state->Disposed) {
        // What came in during the last batch is still stored before the file closes.
        state->ServeBatch();
        state->Cache.reset();
        state->FailStrandedReads();
    }
}

void MapTileCache::Shutdown()
{
    StopWorker();
}

bool MapTileCache::StopWorker()
{
    const std::lock_guard lock(m_threadMutex);
    if (!m_workerThread.joinable())
        return false;
    m_state->Shutdown = true;
    m_state->RequestsAvailable.Set();
    // A request's last holder may release the cache on the cache's own worker, which cannot join itself: the
    // worker pool does, once the worker has ended, and is itself joined when the run ends.
    if (m_workerThread.get_id() == std::this_thread::get_id()) {
        auto worker = std::make_shared<std::thread>(std::move(m_workerThread));
        Workers::Run([worker] { worker->join(); });
        return true;
    }
    m_workerThread.join();
    return false;
}

void MapTileCache::Dispose()
{
    if (m_state->Disposed.exchange(true))
        return;
    if (StopWorker())
        return; // The worker closes the file and fails what is left as it ends.
    m_state->Cache.reset();
    m_state->FailStrandedReads();
}

TileFuture MapTileCache::RequestTileAsync(const TileCoord& tileCoord, int32_t epoch,
                                          const Threading::CancellationToken& cancellationToken)
{
    cancellationToken.ThrowIfCancellationRequested();
    if (m_state->Disposed)
        return TileFuture::FromError(Stopped());
    TileReadRequest request{.Coord = tileCoord, .Epoch = epoch};
    TileFuture future = request.TaskCompletion.GetFuture();
    m_state->TileReadRequests.Enqueue(std::move(request));
    m_state->RequestsAvailable.Set();
    return future;
}

void MapTileCache::QueueTileForAdd(MapTileData mapTileData)
{
    const TileCoord coord = mapTileData.Coord;
    m_state->TileWriteRequests.Enqueue({.Coord = coord, .TileData = std::move(mapTileData)});
    m_state->RequestsAvailable.Set();
}

void MapTileCache::QueueTileForAdd(MapTileData mapTileData, Threading::Promise<bool> completion)
{
    const TileCoord coord = mapTileData.Coord;
    m_state->TileWriteRequests.Enqueue(
        {.Coord = coord, .TileData = std::move(mapTileData), .TaskCompletion = std::move(completion)});
    m_state->RequestsAvailable.Set();
}

} // namespace Veltrix::Platform::Maps::Internal::Storage
