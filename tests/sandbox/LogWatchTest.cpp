/*
 * Logs messages while a LogWatch exists and checks which it reports as an offence, given
 * allowances matched by a part of the message and ended by destroying their handle.
 */
#include "sandbox/journeys/driver/LogWatch.h"

#include <gtest/gtest.h>

namespace Sandbox {
namespace {

TEST(LogWatchTest, AnAllowanceLetsAnErrorPassOnlyWhileItLives)
{
    LogWatch watch;
    {
        LogWatch::Allowance allowed = watch.AllowErrorWhileAlive("the socket closed");
        LogError("Request failed: the socket closed early");
        EXPECT_EQ(watch.Offence(), std::nullopt);
        {
            // The allowance moves with its owner; the one it left behind ends nothing.
            const LogWatch::Allowance moved(std::move(allowed));
            LogError("the socket closed again");
            EXPECT_EQ(watch.Offence(), std::nullopt);
        }
        // The moved-to handle is gone, so this error counts although `allowed` is still in scope.
        LogError("the socket closed once more");
    }
    EXPECT_EQ(watch.Offence(), "Error: the socket closed once more");
    EXPECT_EQ(watch.Missing(), std::nullopt);
}

TEST(LogWatchTest, AnEndedAllowanceLeavesTheOthersInForce)
{
    LogWatch watch;
    watch.AllowError("for the whole journey");
    auto outer = std::make_optional(watch.AllowErrorWhileAlive("same text"));
    {
        // Both handles carry equal text, so ending this one must drop one allowance, not every
        // match.
        const LogWatch::Allowance inner = watch.AllowErrorWhileAlive("same text");
    }
    LogError("same text, still allowed by the outer one");
    LogError("allowed for the whole journey");
    EXPECT_EQ(watch.Offence(), std::nullopt);
    // Resetting the optional ends the outer allowance mid-test.
    outer.reset();
    LogWarning("same text as a warning is no error");
    EXPECT_EQ(watch.Offence(), std::nullopt);
    LogError("same text");
    EXPECT_EQ(watch.Offence(), "Error: same text");
    // Counts the allowed error, the warning and the offending error alike: 1 + 1 + 1.
    EXPECT_EQ(watch.Count("same text"), 3);
}

} // namespace
} // namespace Sandbox
