#include "map/objects/MapEntityManager.h"
#include "core/api/util/GeoMath.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/space/MapUtility.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectRpc.h"
#include "signals/MapSignals.h"
#include "tests/map/space/MapSpaceTest.h"

#include <mutex>

namespace Tavro {
namespace {

using Corvane::SharedProtos::Method;
using Corvane::SharedProtos::Map::ClientGameRegionMapObjectProto;
using Corvane::SharedProtos::Map::ClientMapObjectProto;
using Corvane::SharedProtos::Map::MapQueryRequestProto;
using Corvane::SharedProtos::Map::MapQueryResponseProto;
using Veltrix::Platform::Maps::ViewPoint;

/// A square region of 40 m that many metres north of home; `visited` tells one message of it from another.
ClientMapObjectProto RegionNorth(const std::string& id, double metres, bool visited = false)
{
    const LatLng centre = GeoMath::GetOffsetLocation(MapSpaceTest::HOME, Length::FromMeters(metres), 0);
    ClientGameRegionMapObjectProto region{.Visited = visited};
    for (const auto [north, east] : {std::pair{-20, -20}, {-20, 20}, {20, 20}, {20, -20}}) {
        const LatLng corner =
            GeoMath::GetOffsetLocation(GeoMath::GetOffsetLocation(centre, Length::FromMeters(north), 0),
                                       Length::FromMeters(east), -std::numbers::pi / 2);
        region.Vertices.push_back(VertexProtoExtensions::ToVertexProto(corner));
    }
    ClientMapObjectProto object{.Id = id, .Center = VertexProtoExtensions::ToVertexProto(centre)};
    object.SetGameRegion(std::move(region));
    return object;
}

class MapEntityManagerTest : public MapSpaceTest {
protected:
    // Sides of 400 and 1,000 world units: objects within some 220 m are active, within some 550 m kept.
    void SetUp() override
    {
        InstallMap(R"("m_mapAreaRadius": 500, "m_gameAreaRadius": 400, "m_gameAreaCacheRadius": 1000)");
        GetServer().On<Method::GET_MAP_OBJECTS>([this](Sandbox::Call&, const MapQueryRequestProto&) {
            const std::lock_guard lock(m_mutex);
            return m_reply;
        });
        willUpdate = &Record<MapRegionWillUpdateSignal>();
        didUpdate = &Record<MapRegionDidUpdateSignal>();
        StartMap();
        store = Resolve<MapEntityManager>();
    }

    void Answer(const std::vector<ClientMapObjectProto>& objects)
    {
        const std::lock_guard lock(m_mutex);
        m_reply = {};
        for (const ClientMapObjectProto& object : objects)
            m_reply.Entities.push_back({.Key = object.Id, .Payload = object.ToBytes()});
    }

    void AnswerRaw(MapQueryResponseProto reply)
    {
        const std::lock_guard lock(m_mutex);
        m_reply = std::move(reply);
    }

    void LookAt(LatLng centre)
    {
        Bus().Fire(MapViewDidUpdateSignal{store->ViewID, ViewPoint({centre.Latitude, centre.Longitude}, 500, 0)});
    }

    int Queries() { return GetServer().Count(Method::GET_MAP_OBJECTS); }

    std::vector<MapRegionWillUpdateSignal>* willUpdate = nullptr;
    std::vector<MapRegionDidUpdateSignal>* didUpdate = nullptr;
    Ref<MapEntityManager> store;

private:
    std::mutex m_mutex;
    MapQueryResponseProto m_reply;
};

TEST_F(MapEntityManagerTest, ActivatesWhatIsInSightKeepsWhatIsNearAndDropsTheRest)
{
    Answer({RegionNorth("near", 50), RegionNorth("kept", 400), RegionNorth("far", 2000)});
    RunFrames(1); // the view is made, and a query is wanted
    Settle();     // the first view came before the map space had an origin: its squares are around the origin
    LookAt(HOME); // as the camera does once the map stands
    RunFrames(1);

    ASSERT_EQ(willUpdate->size(), 1u);
    ASSERT_EQ(didUpdate->size(), 1u);
    EXPECT_EQ(willUpdate->front().UpdateType, MapRegionUpdateType::Added);
    EXPECT_EQ(willUpdate->front().Proto->Id, "near");
    EXPECT_EQ(didUpdate->front().Proto, willUpdate->front().Proto);
    EXPECT_TRUE(store->TryGetActiveObject("near"));
    EXPECT_FALSE(store->TryGetActiveObject("kept")) << "held but not active";
    EXPECT_FALSE(store->IsObjectActive("kept"));
    EXPECT_EQ(store->HeldObjectCount(), 2u) << "the far one is dropped without a word";

    // Walking away: the near one leaves sight but stays held; further still, it goes.
    LookAt(GeoMath::GetOffsetLocation(HOME, Length::FromMeters(350), std::numbers::pi));
    RunFrames(1);
    ASSERT_EQ(willUpdate->size(), 2u);
    EXPECT_EQ(willUpdate->back().UpdateType, MapRegionUpdateType::Removed);
    EXPECT_EQ(store->HeldObjectCount(), 1u);
}

TEST_F(MapEntityManagerTest, KeepsTheNewestMessageWhetherTheObjectIsActiveOrNot)
{
    Answer({RegionNorth("near", 50), RegionNorth("kept", 400)});
    RunFrames(1);
    Settle();
    LookAt(HOME);
    RunFrames(1);
    ASSERT_EQ(willUpdate->size(), 1u);

    Answer({RegionNorth("near", 50, true), RegionNorth("kept", 400, true)});
    LookAt(HOME);
    RunSeconds(2.5); // the second query waits for the limit of two seconds
    Settle();
    ASSERT_EQ(willUpdate->size(), 2u);
    EXPECT_EQ(willUpdate->back().UpdateType, MapRegionUpdateType::Updated);
    EXPECT_TRUE(willUpdate->back().Proto->GameRegion()->Visited);
    EXPECT_TRUE(store->TryGetActiveObject("near")->GameRegion()->Visited);

    // Seen at last, the kept one shows what it is now, not what it was when it first came.
    LookAt(GeoMath::GetOffsetLocation(HOME, Length::FromMeters(400), 0));
    RunFrames(1);
    const auto added = std::ranges::find_if(*willUpdate, [](const auto& signal) { return signal.Proto->Id == "kept"; });
    ASSERT_NE(added, willUpdate->end());
    EXPECT_EQ(added->UpdateType, MapRegionUpdateType::Added);
    EXPECT_TRUE(added->Proto->GameRegion()->Visited);
}

TEST_F(MapEntityManagerTest, AnEntryThatDoesNotParseCostsOnlyItself)
{
    MapQueryResponseProto reply;
    reply.Entities.push_back({.Key = "first", .Payload = RegionNorth("first", 10).ToBytes()});
    reply.Entities.push_back({.Key = "broken", .Payload = Bytes{0x0a, 0xff, 0xff}});
    reply.Entities.push_back({.Key = "last", .Payload = RegionNorth("last", 20).ToBytes()});
    AnswerRaw(reply);
    RunFrames(1);
    Settle();
    EXPECT_EQ(TakeErrors("Map object broken does not parse"), 1);
    EXPECT_EQ(store->HeldObjectCount(), 2u);
}

TEST_F(MapEntityManagerTest, QueriesAreCoalescedRateLimitedAndPolled)
{
    RunFrames(1);
    Settle();
    ASSERT_EQ(Queries(), 1);
    LookAt(HOME);
    RunFrames(1);
    LookAt(HOME);
    RunSeconds(1);
    EXPECT_EQ(Queries(), 1) << "within two seconds of the last query";
    RunSeconds(1.2);
    Settle();
    EXPECT_EQ(Queries(), 2) << "both wishes went out as one";
    RunSeconds(28);
    EXPECT_EQ(Queries(), 2);
    RunSeconds(2.5);
    Settle();
    EXPECT_EQ(Queries(), 3) << "thirty seconds after the last, one goes out unasked";
}

} // namespace
} // namespace Tavro
