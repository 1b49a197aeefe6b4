/*
 * Runs the tile pipeline from settings and views to published tiles, with a fake network in place
 * of HTTP and the sandbox's tile source as the server. FakeSettings delivers a composition,
 * SetView decides which tiles are wanted and starts their fetches, and UpdateTiles publishes
 * finished tiles to the stream or withdraws them. Work goes on between frames on other threads, so
 * tests wait for a state with PublishUntil or WaitForOpenRequests before they check it. Settings
 * come before the views that depend on them.
 */
#include "map/tiles/pipeline/MapContext.h"
#include "map/tiles/Log.h"
#include "map/tiles/fetch/TileUrlGenerator.h"
#include "map/tiles/pipeline/MapTile.h"
#include "map/tiles/pipeline/MapTileStreamService.h"
#include "platform/plugin/ISettingsManager.h"
#include "sandbox/server/tiles/TileSource.h"
#include "tests/map/tiles/PipelineTest.h"

#include <random>

namespace Veltrix::Platform::Maps::Internal {
namespace {

using namespace Sandbox::Tiles;
using testing::HasSubstr;

constexpr LatLng TOWN{47.3769, 8.5417};
constexpr std::string_view ORIGIN = "http://tiles";

/// Hands map settings to the module as the plugin does, but at once, and with a composition that leads to the test's
/// own network rather than to the server's.
class FakeSettings final : public Quarnix::ISettingsManager {
public:
    void ListenToMapSettings(Callback<void(ByteView)> onMapSettingsUpdated) override
    {
        // Holds one listener: a context that registers later takes the place of the earlier one
        // and alone gets what is delivered from then on.
        m_listener = std::move(onMapSettingsUpdated);
    }

    // Calls the listener on the caller's thread, so the new settings have arrived when this
    // returns. A context must have registered before. The bytes live just for the length of the
    // call.
    void Deliver(const Proto::TEMP::MapCompositionRoot& settings) const { m_listener(settings.ToBytes()); }

private:
    Callback<void(ByteView)> m_listener;
};

/// Answers a request for the town from the server's side; other paths get a 404.
Network::NetworkResponse ServeTown(TileSource& source, const std::string& url)
{
    const std::optional<Bytes> body = source.Answer(url.substr(ORIGIN.size()));
    return body ? FakeNetwork::Body(*body) : FakeNetwork::Failure();
}

// Holds a started context with two subscribed layers but without settings: each test delivers its
// own. The network answers nothing until a test tells it to, so requests can be held open and
// counted.
class MapContextTest : public TileTest {
protected:
    MapContextTest()
    {
        m_context.OnStart();
        m_context.SubscribeLayer(MapLayer::ROADS);
        m_context.SubscribeLayer(MapLayer::BUILDINGS);
        m_source.SetGround(Ground::Town);
        m_source.ExpectRequestsNear(TOWN);
    }

    // From here on each request is answered as it is made. Tests that look at open requests or at
    // the order of answers leave this out.
    void ServeAtOnce()
    {
        m_network->AnswerWith([this](const std::string& url) { return ServeTown(m_source, url); });
    }

    // Putting in a new answer also removes the one from ServeAtOnce, which reads m_source. That
    // member is declared last and so destroyed first, while the context may still ask for tiles.
    ~MapContextTest() override
    {
        // What is still asked, or is asked while the context ends, fails, so that nothing waits on.
        m_network->AnswerWith([](const std::string&) { return FakeNetwork::Failure(); });
        while (m_network->AnswerNext(FakeNetwork::Failure())) {}
    }

    /// Publishes frame after frame until the stream holds that many tiles.
    void PublishUntil(size_t count)
    {
        // Publishes once before it looks at the count, so tiles left from an earlier view cannot
        // end the wait too soon. If the time runs out, the assertion leaves this method alone and
        // the calling test goes on, with the failure recorded.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        m_context.UpdateTiles(&m_stream);
        while (m_stream.ActiveTiles().size() != count) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << m_stream.ActiveTiles().size() << " tiles";
            std::this_thread::yield();
            m_context.UpdateTiles(&m_stream);
        }
    }

    /// A view of one tile at level 18.
    static ViewPoint OneTileAt(LatLng place) { return {place, 0, 0}; }

    std::shared_ptr<FakeNetwork> m_network = std::make_shared<FakeNetwork>();
    TempFolder m_folder;
    FakeSettings m_settings;
    // The context is given the network, the settings and the folder, so all three are declared
    // above it: they exist when it is built and are destroyed after it.
    MapContext m_context{m_network, &m_settings, m_folder.Path(), std::nullopt, std::nullopt};
    MapTileStreamService m_stream;
    TileSource m_source;
};

TEST_F(MapContextTest, ViewsGetIdsAndTheMainViewComesWithItsFirstUse)
{
    EXPECT_EQ(m_context.AddView({1, 2, 300, 500}), 1);
    ViewPoint view;
    EXPECT_EQ(m_context.GetView(1, view), 1);
    EXPECT_EQ(view.MapAreaRadiusM(), 300);
    // Asked for 500, but the game area cannot reach beyond the map area of 300.
    EXPECT_EQ(view.GameAreaRadiusM(), 300);
    EXPECT_EQ(m_context.GetView(7, view), -1);

    // Both ids are unknown, but the messages differ: an unused positive id points to AddView, a
    // negative one simply does not exist. The failed GetView above logs nothing.
    EXPECT_FALSE(m_context.SetView(5, {1, 2, 300, 0}));
    EXPECT_FALSE(m_context.SetView(-1, {1, 2, 300, 0}));
    EXPECT_EQ(m_context.RemoveView(7), -1);
    EXPECT_EQ(TakeLog(), "[Maps] Cannot set a new view with id 5. Please use AddView instead\n"
                         "[Maps] View ID -1 doesn't exist\n"
                         "[Maps] View ID 7 doesn't exist\n");

    // Before any settings no tile is wanted, but the view is kept.
    EXPECT_FALSE(m_context.SetView(0, {1, 2, -10, 5}));
    EXPECT_EQ(m_context.GetView(0, view), 0);
    EXPECT_EQ(view.MapAreaRadiusM(), 0);
    EXPECT_EQ(m_context.RemoveView(1), 1);
    EXPECT_TRUE(m_network->Urls().empty());
}

TEST_F(MapContextTest, AViewWantsTheTilesOfItsRadiusAndTheyArePublishedNearestFirst)
{
    m_settings.Deliver(TownComposition(ORIGIN, MapType::OSM));
    const ViewPoint view({0, 0}, 1000, 100);
    EXPECT_NEAR(MapTileManager::ComputeTileZoomLevel(view, 49, 0, 22), 16.598, 0.001);

    // Farther north the level is lower, and three of its tiles reach as far.
    const ViewPoint town(TOWN, 1000, 100);
    EXPECT_TRUE(m_context.SetView(0, town));
    EXPECT_EQ(m_context.TileManager().WantedTiles().size(), 45);
    // Nothing is answered yet, so all 45 requests stay open and their order can be read. The count
    // would never be reached if the fetches waited for each other.
    m_network->WaitForOpenRequests(45);
    const std::vector<std::string> urls = m_network->Urls();
    // The tile that contains the town itself is the nearest and must be asked for first. Its name
    // is worked out here from the projection, independently of the manager's own search.
    const TileCoord first(16, int(WebMercator::FromLongitude(TOWN.Longitude, 16)),
                          int(WebMercator::FromLatitude(TOWN.Latitude, 16)));
    EXPECT_EQ(urls[0], fmt::format("{}/tiles/OSM/1/{}", ORIGIN, TileUrlGenerator::GetMapTileName(first, 1)));

    // The same view again asks for nothing.
    EXPECT_TRUE(m_context.SetView(0, town));
    EXPECT_EQ(m_network->Urls().size(), 45);

    // Requests are answered in the order they were made, so each body belongs to the tile whose
    // address it was made for.
    for (const std::string& url : urls)
        m_network->AnswerNext(ServeTown(m_source, url));
    PublishUntil(45);
    // Tiles are published under the index of their coordinate, which gives the same key here as in
    // the manager.
    const std::shared_ptr<MapTile> tile = m_stream.ActiveTiles().at(first.Index());
    EXPECT_EQ(tile->Level(), 16);
    EXPECT_EQ(tile->Size(), 1.0f / 16);
    EXPECT_FALSE(std::ranges::empty(tile->GetTileData<Feature::LinearFeature>(FeatureKind::ANY, MapLayer::ROADS)));
    EXPECT_THAT(m_stream.CurrentCopyright().value(), HasSubstr("©"));

    EXPECT_TRUE(m_context.SetView(0, view));
    // The same radius at the equator takes 50 tiles instead of 45, because level and tile reach
    // depend on the latitude.
    EXPECT_EQ(m_context.TileManager().WantedTiles().size(), 50);
}

TEST_F(MapContextTest, AMovedViewKeepsTheTilesInRangeAndWithdrawsTheRest)
{
    ServeAtOnce();
    m_settings.Deliver(TownComposition(ORIGIN, MapType::OSM));
    const ViewPoint town(TOWN, 1000, 100);
    EXPECT_TRUE(m_context.SetView(0, town));
    const size_t count = m_context.TileManager().WantedTiles().size();
    PublishUntil(count);

    std::set<uint64_t> before;
    for (const auto& [id, tile] : m_stream.ActiveTiles())
        before.insert(id);
    // Listens from here on, so that the list holds the withdrawals of the move and nothing from
    // the first view.
    std::vector<uint64_t> withdrawn;
    m_stream.MapTileDeleted += Unowned([&](const std::shared_ptr<MapTile>& tile) { withdrawn.push_back(tile->Id()); });

    // Level 16 has 65536 columns around the globe, so this is about 0.0055 degrees, exactly one
    // tile to the east.
    const LatLng east{TOWN.Latitude, TOWN.Longitude + 360.0 / (1 << 16)}; // The next column.
    EXPECT_TRUE(m_context.SetView(0, ViewPoint(east, 1000, 100)));
    PublishUntil(count);
    // Each tile that was shown before must now be either kept or withdrawn once. If 40 of 45 stay,
    // 5 withdrawals are due.
    EXPECT_EQ(
        withdrawn.size(), count - [&] {
            size_t kept = 0;
            for (const auto& [id, tile] : m_stream.ActiveTiles())
                kept += before.contains(id);
            return kept;
        }());
    // Without this the equation above would also hold if nothing had moved at all.
    EXPECT_FALSE(withdrawn.empty());
}

TEST_F(MapContextTest, ABlankOrRetiredProviderGivesNoTiles)
{
    Proto::TEMP::MapCompositionRoot settings = TownComposition(ORIGIN, MapType::OSM);
    settings.MapProvider.at(0).MapType = MapType::BLANK;
    m_settings.Deliver(settings);
    // SetView reports that the view was accepted, not that it has tiles, so it is true here with
    // an empty set.
    EXPECT_TRUE(m_context.SetView(0, ViewPoint(TOWN, 1000, 100)));
    EXPECT_TRUE(m_context.TileManager().WantedTiles().empty());

    settings.MapProvider.at(0).MapType = MapType::GMM;
    m_settings.Deliver(settings);
    EXPECT_TRUE(m_context.SetView(0, ViewPoint(TOWN, 1000, 100)));
    // A second, different view makes the manager look at the provider again, and the message must
    // still be logged just once for these settings.
    EXPECT_TRUE(m_context.SetView(0, ViewPoint(TOWN, 2000, 100)));
    EXPECT_TRUE(m_context.TileManager().WantedTiles().empty());
    EXPECT_EQ(TakeLog(), "[Maps] The 'GMM' map tile provider is no longer supported!\n");

    settings.MapProvider.at(0).MapType = MapType::GMM_BUNDLE;
    // Both ranges contain level 16, so the lookup for it would be ambiguous. The whole provider
    // then gives no tiles, and not just the second range.
    settings.MapProvider.at(0).BundleZoomRange = {{.MinZoom = 10, .MaxZoom = 16, .RequestZoomOffset = 2},
                                                  {.MinZoom = 16, .MaxZoom = 18, .RequestZoomOffset = 3}};
    m_settings.Deliver(settings);
    EXPECT_TRUE(m_context.SetView(0, ViewPoint(TOWN, 1000, 100)));
    EXPECT_TRUE(m_context.SetView(0, ViewPoint(TOWN, 2000, 100)));
    EXPECT_TRUE(m_context.TileManager().WantedTiles().empty());
    EXPECT_EQ(TakeLog(), "[Maps] Found overlapping zoom level 16 for range [16, 18]\n");

    settings.MapProvider.at(0).MapType = MapType::BLANK;
    settings.MapProvider.at(0).MinTileLevel = -40;
    settings.MapProvider.at(0).MaxTileLevel = 90;
    m_settings.Deliver(settings); // Levels that no tile has.
    // The views go to the extremes: no radius, one larger than the globe, a latitude that is not a
    // number, and the pole, where the Mercator projection runs to infinity. Each must be accepted
    // and end without a request.
    EXPECT_TRUE(m_context.SetView(0, ViewPoint(TOWN, 0, 0)));
    EXPECT_TRUE(m_context.SetView(0, ViewPoint(TOWN, 1e9, 0)));
    EXPECT_TRUE(m_context.SetView(0, ViewPoint({NAN, 1e300}, 1000, 0)));
    EXPECT_TRUE(m_context.SetView(0, ViewPoint({90, 0}, 1000, 0)));

    m_settings.Deliver({}); // No provider at all, and so no level either.
    EXPECT_TRUE(m_context.SetView(0, ViewPoint(TOWN, 1000, 100)));
    EXPECT_TRUE(m_context.TileManager().WantedTiles().empty());
    EXPECT_TRUE(m_network->Urls().empty());
}

TEST_F(MapContextTest, NewSettingsDropOnlyTheTilesWhoseAreaOrProviderChanged)
{
    ServeAtOnce();
    m_settings.Deliver(TownComposition(ORIGIN, MapType::OSM));
    const ViewPoint view = OneTileAt(TOWN);
    EXPECT_TRUE(m_context.SetView(0, view));
    PublishUntil(1);
    EXPECT_EQ(m_network->Urls().size(), 1);

    m_settings.Deliver(TownComposition(ORIGIN, MapType::OSM)); // The same again, as on every new listener.
    // One frame is enough to withdraw a tile that was dropped, so a needless drop would show in
    // the next check.
    m_context.UpdateTiles(&m_stream);
    EXPECT_EQ(m_stream.ActiveTiles().size(), 1);

    // The provider and the area stay the same, but the changed number appears in the tile's path,
    // so the old tile no longer counts.
    m_settings.Deliver(TownComposition(ORIGIN, MapType::OSM, 2));
    PublishUntil(0);
    // Setting the same view again is what asks for the tile anew: the drop has made it missing.
    EXPECT_TRUE(m_context.SetView(0, view));
    PublishUntil(1);
    ASSERT_EQ(m_network->Urls().size(), 2);
    EXPECT_THAT(m_network->Urls()[1], HasSubstr("/OSM/2/"));

    // After a restart the tile comes from the cache, also with the server down.
    m_context.PipelineManager().DisposeAllFetchers();
    m_network->AnswerWith([](const std::string&) { return FakeNetwork::Failure(); });
    MapContext restarted(m_network, &m_settings, m_folder.Path(), std::nullopt, std::nullopt);
    restarted.OnStart();
    restarted.SubscribeLayer(MapLayer::ROADS);
    // Reaches the restarted context alone, which is now the listener. The settings must match
    // those the tile was stored under.
    m_settings.Deliver(TownComposition(ORIGIN, MapType::OSM, 2));
    MapTileStreamService stream;
    EXPECT_TRUE(restarted.SetView(0, view));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // On a timeout the loop simply ends, and the check after it fails.
    while (stream.ActiveTiles().empty() && std::chrono::steady_clock::now() < deadline)
        restarted.UpdateTiles(&stream);
    EXPECT_EQ(stream.ActiveTiles().size(), 1);
    // Still two, so the tile was not even asked for: a request that failed would have been counted
    // as well.
    EXPECT_EQ(m_network->Urls().size(), 2);
}

TEST_F(MapContextTest, GroundOfOldSettingsLeavesTheScreenWhenAViewWantsItsPlaceBeforeTheNextFrame)
{
    ServeAtOnce();
    m_settings.Deliver(TownComposition(ORIGIN, MapType::OSM));
    const ViewPoint view = OneTileAt(TOWN);
    EXPECT_TRUE(m_context.SetView(0, view));
    PublishUntil(1);
    // This copies the shared pointer, so the old tile stays alive. A new tile therefore cannot get
    // the same address, and comparing pointers below is reliable.
    const auto [id, old] = *m_stream.ActiveTiles().begin();
    std::vector<uint64_t> withdrawn;
    m_stream.MapTileDeleted += Unowned([&](const std::shared_ptr<MapTile>& tile) { withdrawn.push_back(tile->Id()); });

    m_settings.Deliver(TownComposition(ORIGIN, MapType::OSM, 2));
    EXPECT_TRUE(m_context.SetView(0, view)); // no frame publishes in between
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Stops at the first frame in which the place is empty or holds another tile.
    do {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the old ground is still shown";
        std::this_thread::yield();
        m_context.UpdateTiles(&m_stream);
    } while (m_stream.ActiveTiles().contains(id) && m_stream.ActiveTiles().at(id) == old);
    EXPECT_THAT(m_network->Urls().back(), HasSubstr("/OSM/2/"));
    EXPECT_EQ(withdrawn, std::vector<uint64_t>{id});
    // Checked right after the frame that took the old tile away, so the new one must come in that
    // same frame, with no gap between them.
    ASSERT_EQ(m_stream.ActiveTiles().size(), 1);
    EXPECT_NE(m_stream.ActiveTiles().at(id), old);
}

TEST(MapCopyrightTest, TheLatestYearThenEachProviderOnceInDictionaryOrder)
{
    struct Case {
        std::vector<CopyrightInfo> tiles;
        std::string line;
    };
    // A year of 0 means that none is given, and the year sign is then left out. The order ignores
    // case, with b before C, and also a leading sign, so "© OpenStreetMap contributors" comes
    // before Mapbox although its first byte is the higher one.
    const Case cases[] = {
        {{}, ""},
        {{{2019, {"B", "A"}}}, "©2019 A, B"},
        {{{0, {"B", "A"}}}, "A, B"},
        {{{2019, {}}}, "©2019"},
        {{{2017, {"b"}}, {2019, {"C", "b"}}}, "©2019 b, C"},
        {{{0, {"Mapbox"}}, {0, {"© OpenStreetMap contributors"}}}, "© OpenStreetMap contributors, Mapbox"},
    };
    for (const Case& row : cases) {
        std::map<uint64_t, CopyrightInfo> copyrights;
        // The map's size serves as the next free key, so each tile gets its own entry in the order
        // of the row.
        for (const CopyrightInfo& tile : row.tiles)
            copyrights.emplace(copyrights.size(), tile);
        EXPECT_EQ(MapTileManager::CollectCopyrightDisplay(copyrights), row.line);
    }
}

TEST_F(MapContextTest, AFetchCancelledAndWantedAgainLeavesNoHole)
{
    m_settings.Deliver(TownComposition(ORIGIN, MapType::OSM));
    const ViewPoint view = OneTileAt(TOWN);
    EXPECT_TRUE(m_context.SetView(0, view));
    m_network->WaitForOpenRequests(1);
    EXPECT_TRUE(m_context.SetView(0, OneTileAt({0, 0}))); // Cancels the tile in the town...
    // Cancelling does not close the request at the network: the town's first one stays open beside
    // the new one, and the third joins them below.
    m_network->WaitForOpenRequests(2);
    EXPECT_TRUE(m_context.SetView(0, view)); // ...and wants it again.
    m_network->WaitForOpenRequests(3);

    // The cancelled fetch ends first; it must neither leave "none" nor take the new fetch's place.
    const std::string url = m_network->Urls()[0];
    m_network->AnswerNext(ServeTown(m_source, url));
    // Fails the request for {0, 0}, which is second in line and no longer wanted.
    m_network->AnswerNext(FakeNetwork::Failure());
    m_context.UpdateTiles(&m_stream);
    // The place is still wanted and waits for the third request. If the cancelled fetch had
    // written its result or cleared the entry, the tile would never come.
    EXPECT_EQ(m_context.TileManager().WantedTiles().size(), 1);
    m_network->AnswerNext(ServeTown(m_source, m_network->Urls()[2]));
    PublishUntil(1);
}

// Looks for races and broken invariants, not for right contents: the view changes with each step,
// the settings every 40, and answers arrive meanwhile on another thread.
TEST(MapPipelineThreads, RapidViewAndSettingsChangesAndAShutdownInMidFlight)
{
    TempFolder folder;
    TileSource source;
    source.ExpectRequestsNear(TOWN);
    auto network = std::make_shared<FakeNetwork>();
    std::atomic<bool> answering = true;
    // Answers come on a thread of their own, as the HTTP layer's do.
    std::thread server([&] {
        while (answering) {
            const std::vector<std::string> urls = network->Urls();
            // The oldest open request gets an answer made for the newest address, so bodies can
            // belong to another tile; the pipeline must bear that too. False means that nothing
            // was open.
            if (!network->AnswerNext(urls.empty() ? FakeNetwork::Failure() : ServeTown(source, urls.back())))
                std::this_thread::yield();
        }
    });
    {
        // The context lives in this inner block, so it ends while the server thread is still
        // answering.
        FakeSettings settings;
        MapContext context(network, &settings, folder.Path(), std::nullopt, std::nullopt);
        context.OnStart();
        context.SubscribeLayer(MapLayer::ROADS);
        MapTileStreamService stream;
        // A fixed seed gives the same row of views on each run; the timing between the threads
        // still varies.
        std::mt19937 random(7);
        const MapType types[] = {MapType::OSM, MapType::GMM_BUNDLE, MapType::VELTRIX_BUNDLE};
        for (int step = 0; step < 300; ++step) {
            if (step % 40 == 0)
                settings.Deliver(TownComposition(ORIGIN, types[step / 40 % 3], 1 + step / 120));
            const double jitter = std::uniform_real_distribution(-0.004, 0.004)(random);
            context.SetView(0, ViewPoint({TOWN.Latitude + jitter, TOWN.Longitude - jitter}, 400, 100));
            context.UpdateTiles(&stream);
            // After each frame the stream may show only tiles that the current view wants, however
            // the changes and answers fell.
            for (const auto& [id, tile] : stream.ActiveTiles())
                ASSERT_TRUE(context.TileManager().WantedTiles().contains(id));
        }
    }
    // The server must have stopped before the open requests are emptied below, so that one thread
    // alone does it.
    answering = false;
    server.join();
    // Answers that came after the end find nothing to write into.
    while (network->AnswerNext(FakeNetwork::Failure())) {}
}

TEST(MapLogTest, WritesToThePlatformLogOnItsOwnChannelAtTheLevelAsked)
{
    struct Lines final : Debugging::ILogStream {
        void LogMessage(std::string_view channel, Debugging::LogLevel level, std::string_view message) override
        {
            if (isOn)
                lines.emplace_back(std::string(channel), level, std::string(message));
        }
        // The stream stays registered with the log service after the test, so this flag keeps
        // later messages of other tests out of the list.
        bool isOn = true;
        std::vector<std::tuple<std::string, Debugging::LogLevel, std::string>> lines;
    };
    const auto lines = std::make_shared<Lines>();
    Debugging::LogService::AddStream(lines);
    // The braces must arrive unchanged: a message without arguments is not treated as a format.
    Logging::Log::Error("an error {0}");
    Logging::Log::Fatal("a fatal one");
    lines->isOn = false;
    EXPECT_THAT(lines->lines, testing::ElementsAre(std::tuple("Maps", Debugging::LogLevel::Error, "an error {0}"),
                                                   std::tuple("Maps", Debugging::LogLevel::Fatal, "a fatal one")));
}

} // namespace
} // namespace Veltrix::Platform::Maps::Internal
