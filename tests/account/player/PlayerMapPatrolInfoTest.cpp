/*
 * Feeds a patrol record three timestamps, its last start, last end and last viewing of the
 * summary, and checks what it derives from them: the mode, a summary still due and the duration.
 * The update signal is then checked to compare the mode before an update with the mode the record
 * holds now.
 */
#include "account/player/PlayerMapPatrolInfo.h"
#include "signals/PlayerSignals.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

constexpr int64_t HOUR_MS = 3'600'000;
constexpr int64_t TEN_O_CLOCK_MS = 1'767'002'400'000; // 2025-12-29 10:00 UTC

TEST(PlayerMapPatrolInfoTest, TheModeIsOnWhileTheLastStartIsLaterThanTheLastEnd)
{
    PlayerMapPatrolInfo patrol;
    EXPECT_FALSE(patrol.IsPatrolEnabled());
    EXPECT_FALSE(patrol.ShouldViewSummary());
    EXPECT_FALSE(patrol.SummaryInfo());
    EXPECT_EQ(patrol.PatrolDuration(), Engine::Duration{});

    struct Case {
        int64_t startMs, endMs, viewedMs;
        bool isEnabled, shouldViewSummary;
    };
    const Case cases[] = {
        {TEN_O_CLOCK_MS, TEN_O_CLOCK_MS - HOUR_MS, TEN_O_CLOCK_MS, true, false},
        {TEN_O_CLOCK_MS, TEN_O_CLOCK_MS + HOUR_MS, TEN_O_CLOCK_MS + HOUR_MS / 2, false, true},
        {TEN_O_CLOCK_MS, TEN_O_CLOCK_MS + HOUR_MS, TEN_O_CLOCK_MS + HOUR_MS, false, false},
    };
    for (const Case& c : cases) {
        const Protos::Player::PlayerMapPatrolProto proto{
            .PatrolStartMs = c.startMs, .PatrolEndMs = c.endMs, .PatrolSummaryViewedMs = c.viewedMs};
        // One object takes the cases in turn, so each Set must replace what the last one left. In
        // the second case the patrol ends at 11:00 and was viewed at 10:30, so the summary is due;
        // in the third the viewing falls exactly on the end and counts as seen.
        patrol.Set(&proto);
        EXPECT_EQ(patrol.IsPatrolEnabled(), c.isEnabled) << c.startMs << " to " << c.endMs;
        EXPECT_EQ(patrol.ShouldViewSummary(), c.shouldViewSummary) << "viewed at " << c.viewedMs;
    }
    // The last case is still set: 10:00 to 11:00.
    EXPECT_EQ(patrol.PatrolDuration(), Engine::Duration::FromMinutes(60));
}

TEST(PlayerMapPatrolInfoTest, AnUpdateTellsWhetherItSwitchedTheModeOnOrOff)
{
    const auto patrol = std::make_shared<PlayerMapPatrolInfo>();
    const Protos::Player::PlayerMapPatrolProto on{.PatrolStartMs = TEN_O_CLOCK_MS,
                                                  .PatrolEndMs = TEN_O_CLOCK_MS - HOUR_MS};
    patrol->Set(&on);
    // The flag is the mode before the update.
    EXPECT_TRUE((PlayerMapPatrolInfoDidUpdateSignal{patrol, false}.WasEnableToggled()));
    EXPECT_FALSE((PlayerMapPatrolInfoDidUpdateSignal{patrol, true}.WasEnableToggled())) << "kept on";
    EXPECT_FALSE((PlayerMapPatrolInfoDidUpdateSignal{nullptr, true}.WasEnableToggled()));
}

} // namespace
} // namespace Tavro
