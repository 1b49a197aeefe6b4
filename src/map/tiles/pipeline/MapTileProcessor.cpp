/*
 * Carries each queued tile from request to result: the pipeline fetches its bytes, a continuation
 * decodes and builds them, and State::Finish puts the outcome in the ready table, which
 * GetAndClearReadyTiles hands over as a whole. Both tables live in a State owned through a shared
 * pointer that every continuation copies, so a fetch that ends after the processor still writes to
 * live memory. Cancellation is cooperative: it sets a flag that Build tests between its steps and
 * Finish tests before it reports.
 */
#include "map/tiles/pipeline/MapTileProcessor.h"

#include "map/tiles/Log.h"
#include "map/tiles/pipeline/IMapTileBuilder.h"
#include "map/tiles/pipeline/IMapTileDecoder.h"

namespace Veltrix::Platform::Maps::Internal {

/// One fetch under way.
struct MapTileProcessor::FetchContext {
    Threading::CancellationSource CancellationSource;

    void Cancel() { CancellationSource.Cancel(); }
};

/// What the fetches share with the processor; they may end after it.
struct MapTileProcessor::State {
    mutable std::mutex PendingFetchesLock;
    std::map<uint64_t, std::shared_ptr<FetchContext>> PendingFetches;
    std::mutex ReadyTilesLock;
    ReadyTileTable ReadyTiles;
    // Set in the constructor before a fetch can start and not changed afterwards, which is why
    // fetches read it without a lock.
    std::shared_ptr<const IMapTileBuilderFactory> MapTileBuilderFactory;

    /// Only a fetch that was not cancelled reports, so that a cancelled one neither overwrites a newer result nor
    /// removes the newer fetch's context. Cancelling takes the pending-fetch lock, which is held from the test to the
    /// report: a fetch cancelled while it reports would otherwise store a stale result after its tile was wanted
    /// anew. The ready-table lock is only ever taken inside it, never the other way round.
    void Finish(uint64_t id, const std::shared_ptr<FetchContext>& context, std::optional<ProcessedTile> result)
    {
        const std::lock_guard pendingLock(PendingFetchesLock);
        if (context->CancellationSource.IsCancellationRequested())
            return;
        {
            const std::lock_guard readyLock(ReadyTilesLock);
            // An empty result is stored as well, so the consumer learns that the fetch ended
            // without a tile. A result not yet collected for the same index is replaced.
            ReadyTiles.insert_or_assign(id, std::move(result));
        }
        if (const auto entry = PendingFetches.find(id); entry != PendingFetches.end() && entry->second == context)
            PendingFetches.erase(entry);
    }
};

MapTileProcessor::MapTileProcessor(std::shared_ptr<const IMapTileBuilderFactory> builderFactory)
    : m_state(std::make_shared<State>())
{
    m_state->MapTileBuilderFactory = std::move(builderFactory);
}

void MapTileProcessor::Reset()
{
    // Pending fetches are cancelled before the results are cleared. In the opposite order one of
    // them could finish between the two steps and leave its result in the table just emptied.
    ClearPendingFetches();
    const std::lock_guard lock(m_state->ReadyTilesLock);
    m_state->ReadyTiles.clear();
}

// Results that already wait in the ready table stay there; Reset is the call that drops those too.
void MapTileProcessor::ClearPendingFetches()
{
    const std::lock_guard lock(m_state->PendingFetchesLock);
    for (const auto& [id, context] : m_state->PendingFetches)
        context->Cancel();
    m_state->PendingFetches.clear();
}

// Turns false as soon as a fetch has reported, even if its result has not been collected yet.
bool MapTileProcessor::IsQueuedForProcessing(const InternalMapTile& tile) const
{
    const std::lock_guard lock(m_state->PendingFetchesLock);
    return m_state->PendingFetches.contains(tile.Id());
}

void MapTileProcessor::QueueForProcessing(const std::shared_ptr<const InternalMapTile>& tile,
                                          const MapTilePipeline& pipeline)
{
    auto context = std::make_shared<FetchContext>();
    {
        // The table is filled before the fetch starts. A fetch that finished first would find no
        // entry to erase, and an entry added afterwards would stay behind.
        const std::lock_guard lock(m_state->PendingFetchesLock);
        m_state->PendingFetches.try_emplace(tile->Id(), context);
    }
    // Called with the lock released, because a request that is already complete may run its
    // continuation on this thread, and Finish takes the same non-recursive lock.
    FetchTileAsync(m_state, tile->Id(), tile, pipeline, context);
}

// Touches pending fetches only: once a fetch has reported, this finds no entry and its result
// remains to be collected.
void MapTileProcessor::CancelProcessing(const InternalMapTile& tile)
{
    const std::lock_guard lock(m_state->PendingFetchesLock);
    const auto entry = m_state->PendingFetches.find(tile.Id());
    if (entry == m_state->PendingFetches.end())
        return;
    entry->second->Cancel();
    m_state->PendingFetches.erase(entry);
}

bool MapTileProcessor::GetAndClearReadyTiles(ReadyTileTable& destination)
{
    // Old contents go even when the answer is false. They must also be gone before the swap, which
    // would otherwise put them into the ready table as new results.
    destination.clear();
    const std::lock_guard lock(m_state->ReadyTilesLock);
    if (m_state->ReadyTiles.empty())
        return false;
    destination.swap(m_state->ReadyTiles);
    return true;
}

namespace {

void LogFetchError(const InternalMapTile& tile, std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const CancelledError&) {
        return; // A cancelled fetch leaves no tile and is no error.
    } catch (const std::exception& failure) {
        Logging::Log::Error(
            fmt::format("Exception thrown while fetching tile ({}) ({})", tile.Coord.ToString(), failure.what()));
    }
}

} // namespace

void MapTileProcessor::FetchTileAsync(const std::shared_ptr<State>& state, uint64_t id,
                                      const std::shared_ptr<const InternalMapTile>& tile,
                                      const MapTilePipeline& pipeline, const std::shared_ptr<FetchContext>& context)
{
    const Threading::CancellationToken cancellation = context->CancellationSource.Token();
    // An exception thrown while the request is being made becomes a failed future, so it takes the
    // same route through the continuation and Finish as a failure that arrives later.
    TileFuture request = [&] {
        try {
            return pipeline.RequestTileAsync(tile->Coord, tile->Epoch, cancellation);
        } catch (...) {
            return TileFuture::FromError(std::current_exception());
        }
    }();
    // Everything is captured by value: the copied pipeline keeps its provider alive and the shared
    // pointers keep the tile, context and state alive until the continuation has run.
    request.Then([state, id, tile, pipeline, context,
                  cancellation](const Threading::Outcome<std::optional<MapTileData>>& fetched) {
        std::optional<ProcessedTile> result;
        try {
            if (fetched.Value() && pipeline.IsValid())
                result = Build(*state, *tile, pipeline, *fetched.Value(), cancellation);
        } catch (...) {
            LogFetchError(*tile, std::current_exception());
            result.reset();
        }
        state->Finish(id, context, std::move(result));
    });
}

// Cancellation is tested before decoding and again before building, to spare the work of a tile no
// longer wanted. A cancel that comes during Process is caught by Finish instead. Each tile gets
// its own builder, so builds on different threads share no builder.
std::optional<ProcessedTile> MapTileProcessor::Build(const State& state, const InternalMapTile& tile,
                                                     const MapTilePipeline& pipeline, const MapTileData& data,
                                                     const Threading::CancellationToken& cancellation)
{
    if (cancellation.IsCancellationRequested())
        return std::nullopt;
    const std::unique_ptr<MapTileDecoderData> decoded = pipeline.Decode(data);
    if (!decoded) {
        Logging::Log::Error(fmt::format("Failed to decode tile ({})", tile.Coord.ToString()));
        return std::nullopt;
    }
    if (cancellation.IsCancellationRequested())
        return std::nullopt;
    const std::unique_ptr<IMapTileBuilder> builder = state.MapTileBuilderFactory->CreateBuilder();
    builder->OnCreateTile(tile.Id(), tile.OriginX, tile.OriginY, tile.OriginZ, tile.Size, tile.ZoomLevel());
    std::optional<ProcessedTile> processed = decoded->Process(*builder);
    if (!processed)
        Logging::Log::Error(fmt::format("Failed to process tile ({})", tile.Coord.ToString()));
    return processed;
}

} // namespace Veltrix::Platform::Maps::Internal
