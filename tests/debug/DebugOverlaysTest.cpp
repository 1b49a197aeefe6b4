#include "debug/overlays/DebugOverlays.h"

#include <gtest/gtest.h>

namespace Tavro {

TEST(DebugOverlaysTest, TheServerCommsTellHowLongAgo)
{
    const DateTime now = DateTime::FromUnixMilliseconds(1'700'000'000'000);
    EXPECT_EQ(DebugServerTimestampViewController::Ago(std::nullopt, now), "No last server timestamp");
    const struct {
        double secondsAgo;
        const char* text;
    } cases[] = {
        {5, "a few seconds ago"},
        {10, "a few seconds ago"},
        {30, "30s ago"},
        {90, "2 min ago"},
        {60, "60s ago"},
        {3600, "60 min ago"},
        {3 * 3600 + 60, "3 hr ago"},
        {5000 * 3600, "5,000 hr ago"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(DebugServerTimestampViewController::Ago(now - Duration::FromSeconds(row.secondsAgo), now), row.text)
            << row.secondsAgo;
}

} // namespace Tavro
