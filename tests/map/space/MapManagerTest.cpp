/*
 * Drives the map manager frame by frame and checks how it turns places on the globe into world
 * positions and back, and when it moves its view or its world offset. The fixture records the
 * signals for both, so the tests read the manager's decisions from the length and the last entry
 * of two lists. A wish goes in through SetMapCenter or SetSeenGround, and simulated time has to
 * pass before its effect shows. The last test needs no map and checks the conversion helpers
 * alone.
 */
#include "core/api/util/GeoMath.h"
#include "map/api/space/MapUtility.h"
#include "map/space/MapObjectTransform.h"
#include "protocol/map/MapCommon.h"
#include "signals/MapSignals.h"
#include "tests/map/space/MapSpaceTest.h"

namespace Tavro {
namespace {

class MapManagerTest : public MapSpaceTest {
protected:
    void SetUp() override
    {
        InstallMap(R"("m_mapAreaRadius": 500, "m_viewUpdateDistanceThreshold": 10)");
        // Recording starts before StartMap, so the first view and the first offset are in the
        // lists too; the tests therefore count from 1, not 0.
        views = &Record<MapViewDidUpdateSignal>();
        offsets = &Record<WorldOffsetDidUpdateSignal>();
        StartMap();
    }

    std::vector<MapViewDidUpdateSignal>* views = nullptr;
    std::vector<WorldOffsetDidUpdateSignal>* offsets = nullptr;
};

TEST_F(MapManagerTest, ConvertsOnlyOnceTheViewIsMadeAndThenBothWays)
{
    // StartMap ends with the status authorized, but the view waits for a frame. Going back to
    // pending before that frame holds the map in the state without a view.
    auth->status = AuthStatus::AuthorizationPending;
    RunFrames(3);
    EXPECT_FALSE(manager->IsInitialized());
    // Without a view, a place converts to zero and a position to HOME, which InstallMap sets as
    // the default location, even for a position away from the origin.
    EXPECT_EQ(manager->GeoToWorldPosition(HOME), Vector3::Zero());
    EXPECT_EQ(manager->WorldToGeoPosition({5, 0, 5}), HOME);
    EXPECT_TRUE(views->empty());

    auth->status = AuthStatus::Authorized;
    RunFrames(1);
    ASSERT_TRUE(manager->IsInitialized());
    ASSERT_EQ(views->size(), 1u);
    ASSERT_EQ(offsets->size(), 1u);
    EXPECT_FALSE(offsets->front().DeltaOffset()) << "the first offset moves nothing";

    const Vector3 home = manager->GeoToWorldPosition(HOME);
    // The centre of the view lies at the map root, which InstallMap puts at (10, 0, -4), so HOME
    // does not land on the world's zero.
    EXPECT_NEAR(Distance(home, MapRoot().Position()), 0, 1e-3);
    const LatLng back = manager->WorldToGeoPosition(home);
    EXPECT_NEAR(back.Latitude, HOME.Latitude, 1e-6);
    EXPECT_NEAR(back.Longitude, HOME.Longitude, 1e-6);
    // The steps differ in size and sign on the two axes, so swapped or mirrored axes would not
    // pass.
    const LatLng nearby{HOME.Latitude + 0.001, HOME.Longitude - 0.002};
    const LatLng nearbyBack = manager->WorldToGeoPosition(manager->GeoToWorldPosition(nearby));
    EXPECT_NEAR(nearbyBack.Latitude, nearby.Latitude, 1e-6);
    EXPECT_NEAR(nearbyBack.Longitude, nearby.Longitude, 1e-6);
    // Height scales with the map as well: 3 × 6000 raises y by 18,000 world units.
    EXPECT_NEAR(manager->GeoToWorldPosition(nearby, 3).y - manager->GeoToWorldPosition(nearby).y, 3 * SCALE, 1e-2);
}

TEST_F(MapManagerTest, MovesTheViewAtMostOncePerPeriodAndOnlyForALongEnoughStep)
{
    RunFrames(1);
    ASSERT_EQ(views->size(), 1u);
    // 9 m is below the 10 m threshold from SetUp, so even a full second of waiting brings no new
    // view.
    const LatLng tooNear = GeoMath::GetOffsetLocation(HOME, Length::FromMeters(9), 0);
    manager->SetMapCenter(tooNear);
    RunSeconds(1);
    EXPECT_EQ(views->size(), 1u) << "a step shorter than the threshold keeps the view";

    // Several wishes inside one period: the last one counts.
    const LatLng first = GeoMath::GetOffsetLocation(HOME, Length::FromMeters(100), 0);
    const LatLng last = GeoMath::GetOffsetLocation(HOME, Length::FromMeters(200), 0);
    // The last view is over a second old by now, so this wish is met in the next frame and starts
    // a new period.
    manager->SetMapCenter(first);
    RunFrames(1);
    ASSERT_EQ(views->size(), 2u);
    // HOME is 100 m from the current centre and would move the view by itself; the latitude
    // checked below shows that the later wish replaced it. After 0.25 s the period still runs,
    // after 0.55 s it is over.
    manager->SetMapCenter(manager->GeoToWorldPosition(HOME));
    manager->SetMapCenter(last);
    RunSeconds(0.25);
    EXPECT_EQ(views->size(), 2u);
    RunSeconds(0.3);
    ASSERT_EQ(views->size(), 3u);
    EXPECT_NEAR(views->back().ViewPoint.LatitudeDeg(), last.Latitude, 1e-9);
    EXPECT_EQ(views->back().ViewPoint.MapAreaRadiusM(), 500);
    // Steps of this size move the view but leave the world offset as it was.
    EXPECT_EQ(offsets->size(), 1u);
}

TEST_F(MapManagerTest, ReoffsetsAViewFarFromTheOriginAndPlacedObjectsFollow)
{
    RunFrames(1);
    const Ref<SceneObject> marker = SceneObject::Create("Marker");
    const LatLng far = GeoMath::GetOffsetLocation(HOME, Length::FromKilometers(8), 1.0);
    const LatLng beside = {far.Latitude + 0.0005, far.Longitude};
    // The marker is placed with the offset of the first view. Its position is right afterwards
    // only if the component shifts it along with the offset.
    marker->GetTransform().SetPosition(manager->GeoToWorldPosition(beside));
    GetContainer().AddComponent<MapObjectTransform>(*marker);
    // Another view's object, as a far region's, stays where its own view put it.
    const Ref<SceneObject> remote = SceneObject::Create("Remote");
    remote->GetTransform().SetPosition({7, 0, 7});
    GetContainer().AddComponent<MapObjectTransform>(*remote)->ViewID = manager->ViewID + 1;

    manager->SetMapCenter(far);
    RunSeconds(0.6);
    ASSERT_EQ(offsets->size(), 2u);
    ASSERT_TRUE(offsets->back().DeltaOffset());
    EXPECT_NEAR(Distance(manager->GeoToWorldPosition(far), MapRoot().Position()), 0, 1e-2)
        << "the new centre lies at the map transform's origin";
    EXPECT_NEAR(Distance(marker->GetTransform().Position(), manager->GeoToWorldPosition(beside)), 0, 0.05)
        << "what was placed before moved with the ground";
    EXPECT_EQ(remote->GetTransform().Position(), Vector3(7, 0, 7));
    // Offsets can run to millions of world units, where a float no longer holds small fractions;
    // hence the wide tolerance.
    EXPECT_NEAR(Distance(manager->WorldSpaceOffset() - *offsets->back().PreviousOffset, *offsets->back().DeltaOffset()),
                0, 2);
}

TEST_F(MapManagerTest, TheReoffsetDistanceIsMeasuredFromTheWorldsOriginNotTheMaps)
{
    RunFrames(1);
    // The map's centre now stands 40,000 units from the world's origin. The same 200 m step that
    // keeps the offset in the period test has to change it here.
    MapRoot().SetPosition({0, 0, -40000});
    const LatLng near = GeoMath::GetOffsetLocation(HOME, Length::FromMeters(200), 0);
    manager->SetMapCenter(near);
    RunSeconds(0.6);
    ASSERT_EQ(views->size(), 2u);
    ASSERT_EQ(offsets->size(), 2u) << "a short step on a map that stands far from the world's origin";
    EXPECT_NEAR(Distance(manager->GeoToWorldPosition(near), MapRoot().Position()), 0, 1e-2);
}

TEST_F(MapManagerTest, TheGroundTheCameraSeesIsAskedForInViewsOfTheMapsRadiusAlongIt)
{
    RunFrames(1);
    auto& platform = PluginSingleton::GetPlatformMapViewManager();
    const auto centreOf = [&](int32_t id) { return ViewPointExtensions::GetLocation(platform.GetView(id)); };
    const auto metresFrom = [](LatLng a, double north) {
        return GeoMath::GetDistance(a, GeoMath::GetOffsetLocation(HOME, Length::FromMeters(north), 0)).Meters();
    };
    // Takes the near and far ends of the visible ground in metres north of HOME. SetSeenGround
    // wants world positions, so both are converted first, and 0.6 s outlasts the update period.
    const auto seen = [&](double foot, double top) {
        manager->SetSeenGround(
            manager->GeoToWorldPosition(GeoMath::GetOffsetLocation(HOME, Length::FromMeters(foot), 0)),
            manager->GeoToWorldPosition(GeoMath::GetOffsetLocation(HOME, Length::FromMeters(top), 0)));
        RunSeconds(0.6);
    };

    // From 200 m south to 1,800 m north: two views of 500 m, side by side, and the view's own centre left alone.
    seen(-200, 1800);
    EXPECT_LT(metresFrom(centreOf(1), 300), 2);
    EXPECT_LT(metresFrom(centreOf(2), 1300), 2);
    EXPECT_EQ(platform.GetView(1).MapAreaRadiusM(), 500);
    EXPECT_EQ(views->size(), 1u);

    // A shorter stretch needs one; the second goes.
    seen(-100, 300);
    EXPECT_LT(metresFrom(centreOf(1), 100), 2);
    EXPECT_EQ(platform.GetView(2).MapAreaRadiusM(), 0) << "no view of that id";
}

TEST_F(MapManagerTest, MetresGrowInMapUnitsTowardThePoles)
{
    RunFrames(1);
    // The map is 4096 units around the equator, so a metre there is about 0.613 world units at
    // this scale. Web Mercator stretches by 1 / cos(latitude): at 60 degrees the same metre would
    // be twice as long.
    const double equatorUnit = 4096 / (2 * std::numbers::pi * 6378137) * SCALE;
    const double expected = equatorUnit / std::cos(HOME.Latitude * std::numbers::pi / 180);
    EXPECT_NEAR(manager->MetersToWorldUnits(), expected, expected * 1e-6);
    EXPECT_NEAR(manager->ToWorldUnits(Length::FromMeters(10)), expected * 10, expected * 1e-5);
}

TEST(MapUtilityTest, MeetsTheGroundAndConvertsVertices)
{
    const LatLng HOME = MapSpaceTest::HOME;
    // The ray falls 10 units at 45 degrees and so meets the ground 10 units along x. The next one
    // points up, never meets it and gives zero.
    EXPECT_EQ(MapUtility::GetIntersectPosition(Ray{{0, 10, 0}, Vector3{1, -1, 0}.Normalized()}), Vector3(10, 0, 0));
    EXPECT_EQ(MapUtility::GetIntersectPosition(Ray{{0, 10, 0}, Vector3::Up()}), Vector3::Zero());
    EXPECT_EQ(VertexProtoExtensions::ToLatLng(nullptr), LatLng{});
    EXPECT_EQ(VertexProtoExtensions::ToLatLng(VertexProtoExtensions::ToVertexProto(HOME)), HOME);
    Veltrix::Platform::Maps::ViewPoint view(1, 2, 300, 40);
    // Setting the location replaces the 1 and 2 given above and must leave both radii alone.
    ViewPointExtensions::SetLocation(view, HOME);
    EXPECT_EQ(ViewPointExtensions::GetLocation(view), HOME);
    EXPECT_EQ(view.MapAreaRadiusM(), 300);
    EXPECT_EQ(view.GameAreaRadiusM(), 40);
}

} // namespace
} // namespace Tavro
