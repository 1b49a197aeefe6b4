/*
 * Drives the map through frames, from sign-in to shown tiles, and checks three views of the same
 * work: the tiles the tile manager wants, the tiles the stream service holds as active, and the
 * paths the sandbox server was asked for. A test serves a town or injects faults, then sets the
 * view, and RunUntilShown publishes finished tiles until wanted and active agree. Path counts are
 * compared as differences, because the server's list keeps growing during a test. The last test
 * leaves the map aside and puts requests straight to the network class.
 */
#include "core/api/plugin/PluginSingleton.h"
#include "engine/ports/Web.h"
#include "map/tiles/fetch/Network.h"
#include "map/tiles/pipeline/ITileStreamService.h"
#include "map/tiles/pipeline/MapContext.h"
#include "map/tiles/pipeline/MapTileEventHandler.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/server/features/map/MapTiles.h"
#include "tests/support/PlatformLog.h"
#include "tests/support/SandboxTest.h"

namespace Sandbox {
namespace {

using namespace Veltrix::Platform::Maps;
using Internal::MapContext;

// The tile counts expected below, 45 for a full view, belong to this position and these two
// numbers, so a change here calls for new counts there.
const ViewPoint HOME_VIEW({DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude}, 1000, 100);

/// The map module in the whole client, against the sandbox's tile server.
class TileServingTest : public SandboxTest {
protected:
    TileServingTest() { CapturePlatformLog(); } // Each engine starts with no stream of the platform's log.

    /// Signs in, so that the map settings come, and sets the main view once they have.
    void ShowHome()
    {
        SignIn();
        MapTileEventHandler::SubscribeLayer(Feature::MapLayer::ROADS);
        // SetView returns false until it can accept the view, so it is tried again until it
        // succeeds. A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(RunUntil([] { return Tavro::PluginSingleton::GetPlatformMapViewManager().SetView(0, HOME_VIEW); }));
    }

    /// Runs frames, publishing as the game does, until every wanted tile is shown.
    [[nodiscard]] bool RunUntilShown(size_t missing = 0, double seconds = 30)
    {
        return RunUntil(
            [&] {
                // Publishing comes first in each check, so the counts below include the tiles that
                // this very call has made active.
                MapTileEventHandler::ProcessEvents();
                const size_t wanted = MapContext::Instance()->TileManager().WantedTiles().size();
                // Before any tile is wanted, 0 shown would equal 0 wanted and end the wait at
                // once, hence the first condition. With 45 wanted and one allowed to be missing,
                // the wait ends at 44 shown.
                return wanted > 0 && Shown().size() + missing == wanted;
            },
            seconds);
    }

    static const ITileStreamService::ActiveTileTable& Shown()
    {
        return Tavro::PluginSingleton::GetPlatformTileStreamService().ActiveTiles();
    }
};

TEST_F(TileServingTest, EveryProviderShowsTheTown)
{
    ShowHome();
    // Both kinds of bundle share one cache, so the town's epoch changes with its provider.
    int32_t epoch = 1;
    for (const auto type : {Tiles::MapType::VELTRIX_BUNDLE, Tiles::MapType::GMM_BUNDLE, Tiles::MapType::OSM}) {
        SCOPED_TRACE(EnumName(type));
        const size_t asked = GetServer().RequestedPaths(Tiles::TILE_PATH_PREFIX).size();
        // The epoch is raised before use, so the three rounds serve epochs 2, 3 and 4.
        ServeTown(GetServer(), type, ++epoch);
        // Without this wait RunUntilShown could succeed at once on tiles left from the round
        // before.
        ASSERT_TRUE(RunUntil([&] {
            MapTileEventHandler::ProcessEvents();
            return Shown().empty(); // The old provider's tiles go.
        }));
        ASSERT_TRUE(Tavro::PluginSingleton::GetPlatformMapViewManager().SetView(0, HOME_VIEW));
        EXPECT_TRUE(RunUntilShown());
        EXPECT_EQ(Shown().size(), 45);
        const size_t requests = GetServer().RequestedPaths(Tiles::TILE_PATH_PREFIX).size() - asked;
        // OSM needs one request for each tile. A bundle brings 16, so 45 tiles need at least 3
        // bundles, and more when the view straddles bundle edges; the bound of 9 leaves room for
        // that.
        if (type == Tiles::MapType::OSM)
            EXPECT_EQ(requests, 45);
        else
            EXPECT_LE(requests, 9); // Bundles of 4 by 4 tiles.
    }
}

TEST_F(TileServingTest, AMissingCorruptOrSlowTileSpoilsNoOther)
{
    // OSM is chosen because one answer carries one tile: a fault spoils a single tile here, where
    // in a bundle it could spoil 16. The faults are in place before the view is set, so the first
    // tile requests meet them, and each is spent after one use.
    ServeTown(GetServer(), Tiles::MapType::OSM);
    GetServer().Inject(std::string(Tiles::TILE_PATH_PREFIX), Fault::Refuse(404), {.times = 1});
    GetServer().Inject(std::string(Tiles::TILE_PATH_PREFIX), Fault::Garble(), {.times = 1});
    GetServer().Inject(std::string(Tiles::TILE_PATH_PREFIX), Fault::Delay(20), {.times = 1});
    ShowHome();
    // This succeeds with no tile allowed to be missing because the two failed tiles leave the
    // wanted set too: 43 shown of 43 wanted.
    EXPECT_TRUE(RunUntilShown());
    EXPECT_EQ(Shown().size(), 43); // The slow one came; the missing and the corrupt one are no longer wanted.
    EXPECT_EQ(TakeErrors("404"), 1);
    EXPECT_EQ(TakeErrors("Maps: "), 1);
}

TEST_F(TileServingTest, ATileThatIsNeverAnsweredTimesOutAndIsAskedForAgainAsAFailedOneIs)
{
    ServeTown(GetServer(), Tiles::MapType::OSM);
    GetServer().Inject(std::string(Tiles::TILE_PATH_PREFIX), Fault::Hold(), {.times = 1});
    ShowHome();
    // The held tile stays wanted until its request times out, so the wait has to outlast the web
    // timeout; the five extra seconds are for the frames around it.
    EXPECT_TRUE(RunUntilShown(0, Web::DEFAULT_TIMEOUT_SECONDS + 5));
    EXPECT_EQ(Shown().size(), 44); // The held one has timed out, and is no longer wanted.
    EXPECT_THAT(Web::OpenRequests(), testing::IsEmpty());
    EXPECT_THAT(LogText(), testing::Not(testing::HasSubstr(std::string(Tiles::TILE_PATH_PREFIX))))
        << "no line names a tile, and so where the player is";

    // A view that moves away and back asks for it again.
    const size_t asked = GetServer().RequestedPaths(Tiles::TILE_PATH_PREFIX).size();
    // 0.005 degrees of latitude is roughly 550 metres to the north.
    auto& views = Tavro::PluginSingleton::GetPlatformMapViewManager();
    ASSERT_TRUE(views.SetView(
        0, ViewPoint({DeviceLocation::Home().Latitude + 0.005, DeviceLocation::Home().Longitude}, 1000, 100)));
    MapTileEventHandler::ProcessEvents();
    ASSERT_TRUE(views.SetView(0, HOME_VIEW));
    EXPECT_TRUE(RunUntilShown());
    EXPECT_EQ(Shown().size(), 45);
    // Only a lower bound is certain, since the detour may ask for other tiles besides the one that
    // timed out.
    EXPECT_GT(GetServer().RequestedPaths(Tiles::TILE_PATH_PREFIX).size(), asked);
}

TEST_F(TileServingTest, WithTheTileServerDownARestartShowsTheCachedTilesAndANewEpochFetchesAgain)
{
    ShowHome();
    EXPECT_TRUE(RunUntilShown());
    const size_t asked = GetServer().RequestedPaths(Tiles::TILE_PATH_PREFIX).size();

    RestartEngine();
    // With no limit on its uses, this refuses every tile request until ClearFaults, so whatever is
    // shown next has to come from the cache.
    GetServer().Inject(std::string(Tiles::TILE_PATH_PREFIX), Fault::Refuse());
    ShowHome();
    EXPECT_TRUE(RunUntilShown());
    EXPECT_EQ(Shown().size(), 45);
    EXPECT_EQ(GetServer().RequestedPaths(Tiles::TILE_PATH_PREFIX).size(), asked);

    // The faults go first: the cached tiles belong to another epoch, so those of epoch 2 have to
    // be downloaded.
    GetServer().ClearFaults();
    ServeTown(GetServer(), Tiles::MapType::VELTRIX_BUNDLE, 2);
    ASSERT_TRUE(RunUntil([&] {
        MapTileEventHandler::ProcessEvents();
        return Shown().empty();
    }));
    ASSERT_TRUE(Tavro::PluginSingleton::GetPlatformMapViewManager().SetView(0, HOME_VIEW));
    EXPECT_TRUE(RunUntilShown());
    // The number after the provider's name in the path is the epoch.
    EXPECT_GT(GetServer().RequestedPaths("/tiles/VELTRIX_BUNDLE/2/").size(), 0);
}

TEST_F(TileServingTest, TheNetworkReportsFailuresInItsAnswer)
{
    using Network::NetworkResponse;
    using Status = NetworkResponse::StatusCode;
    // Success is a short list and not the whole 2xx range: 200 and 204 pass, while 201 and 206
    // count as failures.
    for (const auto [status, isSuccess] : {std::pair{Status::Okay, true},
                                           {Status::HttpOk, true},
                                           {Status::HttpNoContent, true},
                                           {Status::HttpCreated, false},
                                           {Status::HttpPartialContent, false},
                                           {Status::Failed, false}})
        EXPECT_EQ(NetworkResponse::IsSuccess(status), isSuccess) << EnumName(status);

    GetServer().OnHttp("GET", "/empty", [](Server&, const HttpRequest&) { return HttpReply::Of({}); });
    // One byte over the limit, the smallest reply that has to be turned down.
    GetServer().OnHttp("GET", "/large", [](Server&, const HttpRequest&) {
        return HttpReply::Of(Bytes(Network::Network::MAX_REPLY_BYTES + 1, 0));
    });
    Network::Network network;
    const auto request = [&](const std::string& path) {
        const Network::ResponseFuture answer = network.RequestAsync(GetServer().HttpsOrigin() + path, {});
        EXPECT_TRUE(RunUntil([&] { return answer.IsDone(); }));
        std::optional<NetworkResponse> response;
        // The answer is already done here, so the callback fills the response before it is
        // dereferenced below. A failed request also arrives as a value, with its status set, and
        // not as an exception.
        answer.Then([&](const auto& outcome) { response = outcome.Value(); });
        return *response;
    };
    const NetworkResponse empty = request("/empty");
    EXPECT_TRUE(empty.IsHttpSuccess());
    // An empty body is still a body: the bytes are present with length 0, whereas the failures
    // below have none at all.
    EXPECT_EQ(empty.ResponseBytes, Bytes());

    const NetworkResponse missing = request("/tiles/OSM/1/none");
    EXPECT_EQ(missing.Status(), Status::Failed);
    EXPECT_EQ(missing.ExceptionStatus, 16);
    EXPECT_EQ(missing.ResponseBytes, std::nullopt);
    EXPECT_EQ(TakeErrors("Response status code does not indicate success: 404"), 1);

    // Far smaller than a bundle of content: a tile server may hold several such replies at once.
    const NetworkResponse large = request("/large");
    EXPECT_EQ(large.Status(), Status::Failed);
    EXPECT_EQ(large.ResponseBytes, std::nullopt);
    // The number in the text is MAX_REPLY_BYTES, 4 * 1024 * 1024, so a new limit needs a new text
    // here.
    EXPECT_EQ(TakeErrors("The reply is larger than 4194304 bytes"), 1);

    Threading::CancellationSource cancelled;
    cancelled.Cancel();
    // A token cancelled beforehand and an empty address both throw from the call itself, so there
    // is no future to wait on.
    EXPECT_THROW(network.RequestAsync(GetServer().HttpsOrigin(), cancelled.Token()), CancelledError);
    EXPECT_THROW(network.RequestAsync("", {}), ArgumentError);
}

} // namespace
} // namespace Sandbox
