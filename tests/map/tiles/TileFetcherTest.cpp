#include "engine/runtime/Workers.h"
#include "map/tiles/fetch/MapTileFetcherBundleBase.h"
#include "map/tiles/formats/BundleUtils.h"
#include "protocol/maps/GmmTile.h"
#include "protocol/maps/TileBundle.h"
#include "sandbox/server/tiles/TileEncoding.h"
#include "sandbox/server/tiles/TileSource.h"
#include "tests/map/tiles/PipelineTest.h"

namespace Veltrix::Platform::Maps::Internal {
namespace {

using namespace Sandbox::Tiles;
using testing::HasSubstr;

/// Two levels below the bundle (16, 100, 200).
const TileCoord FIRST(18, 400, 800);
const TileCoord SECOND(18, 403, 803);
const TileCoord BUNDLE(16, 100, 200);

class TileFetcherTest : public TileTest {
protected:
    /// Both kinds of bundle share one file; each kind gets a folder of its own here.
    template <class Fetcher>
    std::shared_ptr<Fetcher> Make(MapType type)
    {
        const MapProvider provider = TownComposition("http://tiles", type).MapProvider.at(0);
        auto fetcher = std::make_shared<Fetcher>(m_network, provider, m_folder / EnumName(type), false);
        fetcher->Start();
        m_fetchers.push_back(fetcher);
        return fetcher;
    }

    /// A fetcher's last answer can leave it on its cache's worker, which then closes the file on its own, after the
    /// folder is gone and in the next test's log: each is disposed here, while its folder stands.
    void TearDown() override
    {
        for (const std::shared_ptr<IMapTileFetcher>& fetcher : m_fetchers)
            fetcher->Dispose();
        TileTest::TearDown();
    }

    static std::optional<MapTileData> Get(IMapTileFetcher& fetcher, const TileCoord& coord, int32_t epoch = 1)
    {
        return Await(fetcher.RequestTileAsync(coord, epoch, {})).Value();
    }

    /// Answers the next request with a body made on the server's side, once it has been asked.
    void Answer(Network::NetworkResponse response)
    {
        m_network->WaitForOpenRequests(1);
        m_network->AnswerNext(std::move(response));
    }

    std::shared_ptr<FakeNetwork> m_network = std::make_shared<FakeNetwork>();
    TempFolder m_folder;
    std::vector<std::shared_ptr<IMapTileFetcher>> m_fetchers;
};

TEST_F(TileFetcherTest, ASingleTileIsStoredUnderTheCoordinateAndEpochOfItsAnswer)
{
    const auto fetcher = Make<Osm::MapTileFetcherOsm>(MapType::OSM);
    const TileFuture asked = fetcher->RequestTileAsync(FIRST, 1, {});
    Answer(FakeNetwork::Body(SingleTile(SECOND, 7).ToBytes()));
    const std::optional<MapTileData> answer = Await(asked).Value();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Coord, SECOND);
    EXPECT_EQ(answer->Epoch, 7);
    EXPECT_EQ(m_network->Urls(),
              (std::vector{"http://tiles/tiles/OSM/1/" + TileUrlGenerator::GetMapTileName(FIRST, 1)}));

    // Once stored, the tile comes from the cache, but only with its own epoch.
    m_network->AnswerWith([](const std::string&) { return FakeNetwork::Failure(); });
    std::optional<MapTileData> cached;
    while (!cached)
        cached = Get(*fetcher, SECOND, 7);
    const size_t downloads = m_network->Urls().size();
    EXPECT_TRUE(Get(*fetcher, SECOND, 7));
    EXPECT_EQ(Get(*fetcher, SECOND, 1), std::nullopt);
    EXPECT_EQ(m_network->Urls().size(), downloads + 1);

    m_network->AnswerWith([](const std::string&) { return FakeNetwork::Body(ToBytes("\xff\xff\xff")); });
    EXPECT_EQ(Get(*fetcher, FIRST, 1), std::nullopt);
    EXPECT_THAT(TakeLog(), HasSubstr("Failed to parse MapTileData proto"));
}

TEST_F(TileFetcherTest, TilesOfOneBundleShareOneDownloadAndAreCachedOneByOne)
{
    for (const MapType type : {MapType::GMM_BUNDLE, MapType::VELTRIX_BUNDLE}) {
        SCOPED_TRACE(EnumName(type));
        const std::shared_ptr<Bundle::MapTileFetcherBundleBase> fetcher =
            type == MapType::GMM_BUNDLE
                ? std::shared_ptr<Bundle::MapTileFetcherBundleBase>(Make<Bundle::MapTileFetcherBundle>(type))
                : Make<Bundle::MapTileFetcherV2>(type);
        const size_t before = m_network->Urls().size();
        const TileFuture first = fetcher->RequestTileAsync(FIRST, 1, {});
        const TileFuture second = fetcher->RequestTileAsync(SECOND, 1, {});
        const TileFuture failed = fetcher->RequestTileAsync({18, 800, 800}, 1, {});
        m_network->WaitForOpenRequests(2);
        EXPECT_TRUE(m_network->AnswerNext(FakeNetwork::Body(
            type == MapType::GMM_BUNDLE ? GmmBundle(BUNDLE, 18, 1).ToBytes() : V2Bundle(BUNDLE, 18, 1).ToBytes())));
        EXPECT_TRUE(m_network->AnswerNext(FakeNetwork::Failure()));
        EXPECT_EQ(Await(first).Value()->Coord, FIRST);
        EXPECT_EQ(Await(second).Value()->Coord, SECOND);
        EXPECT_EQ(Await(failed).Value(), std::nullopt);
        EXPECT_EQ(m_network->Urls().size(), before + 2);
        EXPECT_EQ(m_network->Urls().at(before), fmt::format("http://tiles/tiles/{}/1/{}", type,
                                                            TileBundleUrlGenerator::GetMapTileName(BUNDLE, 1, 18)));

        // The cache now answers for every tile of the bundle, once it has stored them, and keeps V2 tiles apart.
        m_network->AnswerWith([](const std::string&) { return FakeNetwork::Failure(); });
        std::optional<MapTileData> cached;
        while (!cached)
            cached = Get(*fetcher, {18, 401, 801});
        if (type == MapType::VELTRIX_BUNDLE)
            EXPECT_EQ(Proto::MapTile::Parse(cached->Data->TileDataBytes).X, 401);
        m_network->AnswerWith({});
        fetcher->Dispose();
    }
}

TEST_F(TileFetcherTest, ABrokenBundleFailsItsOwnerAndLeavesTheOthersEmpty)
{
    const auto fetcher = Make<Bundle::MapTileFetcherBundle>(MapType::GMM_BUNDLE);
    const TileFuture owner = fetcher->RequestTileAsync(FIRST, 1, {});
    m_network->WaitForOpenRequests(1);
    // The download is under way, so these wait for it.
    const TileFuture waiter = fetcher->GetPendingFetchTask(SECOND).value();
    const TileFuture sameWaiter = fetcher->GetPendingFetchTask(SECOND).value();

    Proto::TEMP::MapTileBundle bundle = GmmBundle(BUNDLE, 18, 1);
    bundle.MapTile.at(3).MapTile.Reset();
    Answer(FakeNetwork::Body(bundle.ToBytes()));
    EXPECT_THAT(fmt::format("{}", ErrorOf([&] { Await(owner).Value(); })), HasSubstr("has no MapTile header"));
    EXPECT_EQ(Await(waiter).Value(), std::nullopt);
    EXPECT_EQ(Await(sameWaiter).Value(), std::nullopt);

    EXPECT_EQ(Get(*fetcher, {11, 1, 1}), std::nullopt);
    EXPECT_THAT(TakeLog(), HasSubstr("Could not find zoom offset for tile 11, 1, 1"));
    EXPECT_EQ(m_network->Urls().size(), 1);
}

TEST(TileFetcherThreads, ARequestInFlightKeepsADroppedFetcherAlive)
{
    TempFolder folder;
    const auto network = std::make_shared<FakeNetwork>();
    network->AnswerWith([](const std::string&) { return FakeNetwork::Body(V2Bundle(BUNDLE, 18, 1).ToBytes()); });
    const MapProvider provider = TownComposition("http://tiles", MapType::VELTRIX_BUNDLE).MapProvider.at(0);
    {
        auto fetcher = std::make_shared<Bundle::MapTileFetcherV2>(network, provider, folder.Path(), false);
        fetcher->Start();
        EXPECT_TRUE(Await(fetcher->RequestTileAsync(FIRST, 1, {})).Value());
        fetcher->Stop();
    }
    // Not started, so the request waits in the queue; the fetcher lives on in it, is started, and ends on its own
    // worker once it has answered.
    auto fetcher = std::make_shared<Bundle::MapTileFetcherV2>(network, provider, folder.Path(), false);
    IMapTileFetcher* const dropped = fetcher.get();
    const TileFuture cached = fetcher->RequestTileAsync(SECOND, 1, {});
    fetcher.reset();
    dropped->Start();
    EXPECT_TRUE(Await(cached).Value());
    EXPECT_EQ(network->Urls().size(), 1);
    EXPECT_TRUE(Workers::WaitUntilIdle()); // The worker pool has joined the fetcher's worker.
}

} // namespace
} // namespace Veltrix::Platform::Maps::Internal
