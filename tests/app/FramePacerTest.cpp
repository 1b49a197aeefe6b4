#include "app/FramePacer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Host {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

TEST(FramePacerTest, FramesComeAtTheRateAndALateOneIsNotMadeUpFor)
{
    FramePacer::Clock::time_point now{};
    int sleeps = 0;
    FramePacer pacer([&] { return now; },
                     [&](FramePacer::Clock::time_point due) {
                         ASSERT_GT(due, now);
                         now = due;
                         ++sleeps;
                     });
    std::vector<double> steps;
    for (const double workMs : {5.0, 5.0, 40.0, 5.0, 5.0, 2000.0, 5.0, 5.0}) {
        steps.push_back(pacer.WaitForFrame(60) * 1000);
        now += std::chrono::duration_cast<FramePacer::Clock::duration>(Milliseconds(workMs));
    }
    // The slow frame is followed at once, then the rate holds again; the stall is stepped over in one bounded step.
    const double period = 1000.0 / 60;
    const double expected[] = {period, period, period, 40, period, period, 250, period};
    ASSERT_EQ(steps.size(), std::size(expected));
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], expected[i], 0.01) << "frame " << i;
    EXPECT_EQ(sleeps, 6);
}

} // namespace
} // namespace Host
