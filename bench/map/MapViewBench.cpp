#include "bench/support/Bounds.h"
#include "map/tiles/fetch/Network.h"
#include "map/tiles/pipeline/MapContext.h"
#include "map/tiles/pipeline/MapTileStreamService.h"
#include "sandbox/server/tiles/TileSource.h"
#include "tests/support/TempFolder.h"

namespace Veltrix::Platform::Maps::Internal {
namespace {

/// A server that has no tiles: every fetch ends at once, and the tiles stay in their view's record.
class NoTiles final : public Network::INetwork {
public:
    Network::ResponseFuture RequestAsync(const std::string&, const Threading::CancellationToken&) override
    {
        Network::NetworkResponse response;
        response.SetStatus(Network::NetworkResponse::StatusCode::Failed);
        return Network::ResponseFuture::FromValue(response);
    }
};

/// Sets the same view as the last frame did and publishes: what the game does in most frames.
void UnchangedView(benchmark::State& state)
{
    TempFolder folder;
    MapContext context(std::make_shared<NoTiles>(), nullptr, folder.Path(), std::nullopt, std::nullopt);
    context.OnStart();
    context.SubscribeLayer(MapLayer::ROADS);
    context.TileManager().OnSettings(Sandbox::Tiles::TownComposition("http://tiles", MapType::OSM));
    MapTileStreamService stream;
    const ViewPoint view({47.3769, 8.5417}, 1000, 100);
    context.SetView(0, view);
    while (!context.TileManager().WantedTiles().empty()) // Until every fetch has ended.
        context.UpdateTiles(&stream);
    context.SetView(0, view);
    context.UpdateTiles(&stream);

    const Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(context.SetView(0, view));
        context.UpdateTiles(&stream);
    }
}
BENCHMARK(UnchangedView);

const Bench::Bounds BOUNDS{Bench::AllocatesNothing("UnchangedView")};

} // namespace
} // namespace Veltrix::Platform::Maps::Internal
