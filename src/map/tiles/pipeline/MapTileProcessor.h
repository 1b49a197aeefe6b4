#pragma once

#include "engine/base/OrderedMap.h"
#include "map/tiles/pipeline/MapTilePipelineManager.h"

#include <map>

namespace Veltrix::Platform::Maps::Internal {

class IMapTileBuilderFactory;

/// Finished work by tile index: the tile, or none when its fetch gave nothing.
using ReadyTileTable = OrderedMap<uint64_t, std::optional<ProcessedTile>>;

/// Runs one fetch per wanted tile (fetch, decode, build) on whichever thread completes it, and collects the results
/// for the main thread.
class MapTileProcessor {
public:
    explicit MapTileProcessor(std::shared_ptr<const IMapTileBuilderFactory> builderFactory);
    MapTileProcessor(const MapTileProcessor&) = delete;
    MapTileProcessor& operator=(const MapTileProcessor&) = delete;
    ~MapTileProcessor() { Reset(); }

    void Start() { Reset(); }
    /// Cancels every fetch and forgets every result.
    void Reset();
    void ClearPendingFetches();

    bool IsQueuedForProcessing(const InternalMapTile& tile) const;
    /// Starts at once, even while an older fetch of that index runs.
    void QueueForProcessing(const std::shared_ptr<const InternalMapTile>& tile, const MapTilePipeline& pipeline);
    /// A cancelled fetch leaves no result.
    void CancelProcessing(const InternalMapTile& tile);
    /// Moves the results out; false when there were none.
    bool GetAndClearReadyTiles(ReadyTileTable& destination);

private:
    struct FetchContext;
    struct State;

    static void FetchTileAsync(const std::shared_ptr<State>& state, uint64_t id,
                               const std::shared_ptr<const InternalMapTile>& tile, const MapTilePipeline& pipeline,
                               const std::shared_ptr<FetchContext>& context);
    static std::optional<ProcessedTile> Build(const State& state, const InternalMapTile& tile,
                                              const MapTilePipeline& pipeline, const MapTileData& data,
                                              const Threading::CancellationToken& cancellation);

    std::shared_ptr<State> m_state;
};

} // namespace Veltrix::Platform::Maps::Internal
