/*
 * Checks that a point of interest answers a call ping with a response ping only when its region's
 * state allows it. The helper spawns a point of interest, calls from its own position, counts the
 * responses and then waits, so that one call's pings do not reach into the next count.
 */
#include "engine/scene/SceneObject.h"
#include "map/pings/MapPingManager.h"
#include "map/pings/MapPingables.h"
#include "tests/map/regions/RegionsTest.h"

namespace Tavro {
namespace {

class PoiPingTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(true);
        StartRegions();
        pings = Resolve<MapPingManager>();
    }

    /// The response pings that a call ping from the point of interest's own place brought.
    size_t ResponsesToACall(const std::string& regionID)
    {
        const Ref<POIMapPingable> poi =
            GetContainer().AddComponent<POIMapPingable>(*SceneObject::Create("PointOfInterest"));
        poi->OnSpawned(regionID);
        pings->AddPing(PingType::Call, poi->Position(), PingActivationType::Manual);
        RunFrames(3);
        poi->OnDespawned();
        // The list can hold the call as well, so only responses are counted, and this is done
        // before the wait below.
        const size_t responses = std::ranges::count(pings->Pings(), PingType::Response, &PingInfo::Type);
        RunSeconds(2.5);
        return responses;
    }

    Ref<MapPingManager> pings;
};

TEST_F(PoiPingTest, APointOfInterestAnswersACallOnceItsRegionIsMoreThanCovered)
{
    EXPECT_EQ(ResponsesToACall("unknown"), 0u);
    states->SetRegionState("far", RegionState::Covered);
    EXPECT_EQ(ResponsesToACall("far"), 0u);
    states->SetRegionState("far", RegionState::Revealed);
    EXPECT_EQ(ResponsesToACall("far"), 1u);
}

} // namespace
} // namespace Tavro
