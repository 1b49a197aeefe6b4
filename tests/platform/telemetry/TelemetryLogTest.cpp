/*
 * Checks which telemetry log lines are written and in what form, and how the library reads the
 * clock. The enabled options are shared by the whole library, so each test about options sets its
 * own after the fixture has enabled all.
 */
#include "engine/runtime/Time.h"
#include "platform/telemetry/TimeUtil.h"
#include "tests/platform/telemetry/TelemetryTest.h"

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

using TelemetryLogTest = TelemetryTest;

TEST_F(TelemetryLogTest, WritesEnabledOptionsInTheirTwoForms)
{
    // Options are bits, and one enabled bit is enough for a line. The last handler passes through
    // Pandex alone, and its combined value has no single name, so it prints as 6.
    LogService::SetEnabledLogOptions(LogOptions::Pandex | LogOptions::Flush);
    InternalLogHandler(LogOptions::Flush).Error("UploadWithRpc", "Rpc upload error status: {0}", "ServerError");
    InternalLogHandler(LogOptions::Flush).Info("Flush to disk");
    InternalLogHandler(LogOptions::Settings).Warn("Cannot resume settings update.");
    InternalLogHandler(LogOptions::Basic).Info("Initializing Client Telemetry Library");
    InternalLogHandler(LogOptions::Pandex | LogOptions::GameTelemetry).Info("Not calling switch user");

    EXPECT_THAT(log->Lines(),
                testing::ElementsAre("[CTEL_PLAT-ERR@UploadWithRpc] [Flush]: Rpc upload error status: ServerError",
                                     "[CTEL_PLAT] [Flush]: Flush to disk", "[CTEL_PLAT] [6]: Not calling switch user"));
}

TEST_F(TelemetryLogTest, ADisabledOptionFormatsNothing)
{
    LogService::SetEnabledLogOptions(LogOptions::Basic);
    // A malformed item would throw if the text were read.
    InternalLogHandler(LogOptions::Settings).Info("{0} {9}", "never");
    // Errors are no exception: a disabled option silences them too.
    InternalLogHandler(LogOptions::Settings).Error("Here", "{0} {9}", "never");
    EXPECT_EQ(log->Lines().size(), 0u);
}

TEST_F(TelemetryLogTest, RegistersAHandlerOnce)
{
    // The fixture has registered this handler already. A second entry would make the count below
    // 2, and a null one must be ignored.
    LogService::RegisterLogHandler(log);
    LogService::RegisterLogHandler(nullptr);
    InternalLogHandler(LogOptions::Basic).Info("once");
    EXPECT_EQ(log->Count("once"), 1);
}

TEST_F(TelemetryLogTest, LocalClockRunsAheadByTheZoneOffset)
{
    Time::SetUtcNow(DateTime::FromUnixMilliseconds(1500));
    Time::SetUtcOffset(Duration::FromHours(1));
    EXPECT_EQ(TimeUtil::UtcNowMs(), 1500);
    EXPECT_EQ(TimeUtil::NowMs(), 1500 + 3'600'000);
    // Five ticks before the epoch are a fraction of a millisecond; rounding down would give -1.
    EXPECT_EQ(TimeUtil::DateTimeToTimestamp(DateTime::UnixEpoch().AddTicks(-5)), 0); // Truncated toward zero.
}

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry
