/*
 * Fires region updates on the signal bus and checks what the social activity manager reports in
 * return. The manager compares a region's last activity by another player with the server's time,
 * which the test pins so that the five-minute limit can be hit to the millisecond.
 */
#include "core/api/rpc/ServerTime.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/regions/info/MapRegionSocialActivityManager.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Map::ClientMapObjectProto;

class RegionSignalsTest : public SignalTest {
protected:
    RegionSignalsTest() { Declare<MapRegionDidUpdateSignal>(); }
    // The server's time is static state, so a time set by one test would otherwise reach the next.
    ~RegionSignalsTest() override { ServerTime::SetUTCNow({}); }

    static MapRegionDidUpdateSignal Update(MapRegionUpdateType type, int64_t lastSocialActivityMs)
    {
        auto proto = std::make_shared<ClientMapObjectProto>();
        proto->Id = "region/home";
        proto->MutableGameRegion().LastOtherPlayerSocialActivityMs = lastSocialActivityMs;
        return {type, proto};
    }
};

TEST_F(RegionSignalsTest, EveryReportOfARegionTellsWhetherAnotherPlayerWasThereInTheLastFiveMinutes)
{
    const auto& heard = Record<MapRegionSocialActivityDidChangeSignal>();
    GetContainer().Create<MapRegionSocialActivityManager>();
    const DateTime now = DateTime::FromUnixMilliseconds(1'800'000'000'000);
    ServerTime::SetUTCNow(now);
    const int64_t nowMs = now.ToUnixMilliseconds();
    const struct {
        MapRegionUpdateType type;
        int64_t last;
        bool recent;
    } cases[] = {
        {MapRegionUpdateType::Added, nowMs - 299'999, true},
        {MapRegionUpdateType::Updated, nowMs - 300'000, false}, // five minutes to the millisecond is not recent
        {MapRegionUpdateType::Updated, nowMs - 300'000, false}, // told again though nothing changed
        {MapRegionUpdateType::Updated, 0, false},               // never active
        {MapRegionUpdateType::Updated, nowMs, true},
    };
    // Five minutes are 300,000 ms: an age of 299,999 is recent and 300,000 is not.
    for (const auto& c : cases)
        Bus().Fire(Update(c.type, c.last));
    // Must hold before the loop, which pairs signals and cases by index.
    ASSERT_EQ(heard.size(), std::size(cases));
    for (size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].RegionID, "region/home");
        EXPECT_EQ(heard[i].HasRecentSocialActivity, cases[i].recent) << i;
    }

    // The activity is as fresh as can be, so it is the removal alone that keeps the manager quiet.
    Bus().Fire(Update(MapRegionUpdateType::Removed, nowMs));
    Bus().Fire(MapRegionDidUpdateSignal{MapRegionUpdateType::Updated, nullptr});
    EXPECT_EQ(heard.size(), std::size(cases)) << "a region that goes, or a report without one, tells nothing";
}

} // namespace
} // namespace Tavro
