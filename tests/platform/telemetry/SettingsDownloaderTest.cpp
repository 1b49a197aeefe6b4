/*
 * Drives the settings downloader with a fake transport, a fake sign-in state and a clock that
 * moves by RunSeconds. Settings come in two ways: encoded, as an answer to a request that the
 * downloader sent, or handed straight to UpdateTelemetrySetting. The outcome is read from three
 * places: the number of requests sent, the lines in the log, and the pairs that the registered
 * listener collects. The downloader is a set of free functions with shared state, so a test calls
 * Initialize before anything else and the base fixture shuts it down at the end.
 */
#include "engine/runtime/Time.h"
#include "tests/platform/telemetry/TelemetryTest.h"

#include <limits>

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

namespace Downloader = ClientTelemetrySettingsDownloader;
using Settings = ClientTelemetryClientSettingsProto;

class SettingsDownloaderTest : public TelemetryTest {
protected:
    // The listener is added after the downloader is initialized and before a test feeds any
    // settings, so changes holds every update from the first one on.
    void Initialize(bool isConnected)
    {
        auth.SetConnected(isConnected);
        Downloader::Initialize(&rpc, &auth, nullptr, nullptr, false);
        Downloader::AddSettingsUpdated(
            Unowned([this](const Settings& old, const Settings& updated) { changes.emplace_back(old, updated); }));
    }

    // Answers all open settings requests at once, not just the latest.
    void Reply(const Settings& settings) { rpc.Answer(GET_SETTINGS, Quarnix::RpcStatus::Success, settings.ToBytes()); }

    // Old and new settings of each applied update, in order. An ignored or failed update adds
    // nothing.
    std::vector<std::pair<Settings, Settings>> changes;
};

TEST_F(SettingsDownloaderTest, DownloadsAtOnceThenEveryPeriod)
{
    Initialize(true);
    Settle();
    EXPECT_EQ(rpc.Count(GET_SETTINGS), 1);
    EXPECT_EQ(rpc.sent[0].request->Payload().View().CalculateSize(), 0u);

    // One second past the period, so the timer has surely fired once and not twice.
    RunSeconds(31); // The built-in period of 30 s.
    EXPECT_EQ(rpc.Count(GET_SETTINGS), 2);

    // Both requests are still unanswered and get this same reply, yet only one change may come of
    // it.
    Reply(Settings{.IsUploadEnabled = true, .SettingsUpdateIntervalInSec = 60, .SamplingProbability = 1});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].second.SettingsUpdateIntervalInSec, 300); // Raised to the least period.
    // 200 s is beyond the 60 s that the reply asked for but short of 300 s. The next 120 s bring
    // the total to 320 s, so just one more request is due.
    RunSeconds(200);
    EXPECT_EQ(rpc.Count(GET_SETTINGS), 2);
    RunSeconds(120);
    EXPECT_EQ(rpc.Count(GET_SETTINGS), 3);
}

TEST_F(SettingsDownloaderTest, WaitsForTheConnection)
{
    Initialize(false);
    // Two built-in periods pass without a request, and the log line is written once, not once a
    // period.
    RunSeconds(60);
    EXPECT_EQ(rpc.Count(GET_SETTINGS), 0);
    EXPECT_EQ(log->Count("Auth service not connected. Settings updates will enable when the service connects."), 1);
    auth.SetConnected(true);
    Settle();
    EXPECT_EQ(rpc.Count(GET_SETTINGS), 1);

    // Losing the connection stops the periodic requests again, so the count stays at 1.
    auth.SetConnected(false);
    RunSeconds(60);
    EXPECT_EQ(rpc.Count(GET_SETTINGS), 1);
}

TEST_F(SettingsDownloaderTest, IgnoresAnEqualReplyButNotANaN)
{
    Initialize(true);
    Settle();
    Settings settings = UploadingSettings();
    // Already the least period, so the downloader has no need to raise it.
    settings.SettingsUpdateIntervalInSec = 300;
    Downloader::UpdateTelemetrySetting(&settings);
    Downloader::UpdateTelemetrySetting(&settings);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(log->Count("New TelemetrySettings same as old. Ignoring."), 1);

    // NaN differs from itself, so the comparison never finds these settings equal to the stored
    // ones. Both calls count as changes: 1 + 2 = 3.
    settings.SamplingProbability = std::nan("");
    Downloader::UpdateTelemetrySetting(&settings);
    Downloader::UpdateTelemetrySetting(&settings);
    EXPECT_EQ(changes.size(), 3u);
    Downloader::UpdateTelemetrySetting(nullptr);
    EXPECT_EQ(log->Count("New TelemetrySettings null. Ignoring."), 1);
}

TEST_F(SettingsDownloaderTest, AFailedDownloadKeepsTheSettings)
{
    Initialize(true);
    Settle();
    rpc.Answer(GET_SETTINGS, Quarnix::RpcStatus::ServerError);
    EXPECT_EQ(log->Count("[CTEL_PLAT-ERR@DownloadSettings-Future]"), 1);
    rpc.sent.clear();
    // The timer goes on after a failure, so the next request follows one period later.
    RunSeconds(31);
    // 0xFF has its continuation bit set and nothing follows, so the parser runs out of bytes. A
    // reply that can't be read is logged just like an error status.
    rpc.Answer(GET_SETTINGS, Quarnix::RpcStatus::Success, Bytes{0xFF}); // Not a message.
    EXPECT_EQ(log->Count("[CTEL_PLAT-ERR@DownloadSettings-Future]"), 2);
    EXPECT_TRUE(changes.empty());
    // The built-in 30 s lies below the least period of 300 s, which is applied to received
    // settings only.
    EXPECT_EQ(Downloader::CurrentSettings().SettingsUpdateIntervalInSec, 30);
}

TEST_F(SettingsDownloaderTest, StopsATimerThatWouldRunTooLong)
{
    Initialize(true);
    Settle();
    Settings settings = UploadingSettings();
    // 4'294'968 s are 4'294'968'000 ms, above the limit of 4'294'967'294. One second less would
    // still fit.
    settings.SettingsUpdateIntervalInSec = 4'294'968; // Just over 2^32 - 2 ms.
    Downloader::UpdateTelemetrySetting(&settings);
    EXPECT_EQ(log->Count("Timer change too crazy, pausing timer"), 1);
    // An interval whose milliseconds leave the 64-bit range is too long as well.
    settings.SettingsUpdateIntervalInSec = std::numeric_limits<int64_t>::max();
    Downloader::UpdateTelemetrySetting(&settings);
    EXPECT_EQ(log->Count("Timer change too crazy, pausing timer"), 2);
    // Twice the least period passes, and the request sent at the start remains the only one.
    RunSeconds(600);
    EXPECT_EQ(rpc.Count(GET_SETTINGS), 1);
}

TEST_F(SettingsDownloaderTest, Samples)
{
    Initialize(true);
    struct Case {
        double playerHash;
        double probability;
        // Entry for this type in the special map. Empty means no entry, which differs from an
        // entry of 0: the two login cases below show it.
        std::optional<double> special;
        const char* typeName;
        bool isSampled;
        // Probability that the result must report. NaN means it isn't compared, because EXPECT_EQ
        // fails for NaN even against NaN.
        double used;
    };
    // An event is sampled when the hash is not above the probability used: 0.3 passes 0.3 but not
    // 0.29. A special entry goes before the general probability, and a comparison with NaN is
    // false, so nothing is sampled then.
    const Case cases[] = {
        {0.3, 0.3, {}, "SomeEvent", true, 0.3},
        {0.3, 0.29, {}, "SomeEvent", false, 0.29},
        {0.3, 0, {}, "CommonTelemetryLogIn", true, 1},   // Always sampled.
        {0.3, 1, 0.0, "CommonTelemetryLogIn", false, 0}, // Unless the map names it.
        {0.3, 1, 0.5, "SomeEvent", true, 0.5},
        {0.0, 0, {}, "SomeEvent", true, 0}, // Only a value of exactly 0 passes 0.
        {0.3, std::nan(""), {}, "SomeEvent", false, std::nan("")},
    };
    for (const Case& c : cases) {
        // Sampling by player takes the given hash, which makes each result repeatable.
        Settings settings{.SettingsUpdateIntervalInSec = 300,
                          .SamplingProbability = c.probability,
                          .UsePlayerBasedSampling = true,
                          .PlayerHash = c.playerHash};
        if (c.special)
            settings.SpecialSamplingProbabilityMap[c.typeName] = *c.special;
        Downloader::UpdateTelemetrySetting(&settings);
        const auto result = Downloader::ShouldEventBeSampled(c.typeName);
        EXPECT_EQ(result.shouldBeSampled, c.isSampled) << c.typeName << " " << c.probability;
        if (!std::isnan(c.used))
            EXPECT_EQ(result.UsedProbability, c.used) << c.typeName << " " << c.probability;
    }
}

TEST_F(SettingsDownloaderTest, FlushesStrictlyAboveTheLimits)
{
    Initialize(true);
    // Built-in limits are 200'000 for the first argument and 500'000 for the second. Going over
    // either one is enough; reaching it exactly is not.
    EXPECT_FALSE(Downloader::IsFlushConditionsMet(200'000, 0));
    EXPECT_TRUE(Downloader::IsFlushConditionsMet(200'001, 0));
    EXPECT_FALSE(Downloader::IsFlushConditionsMet(0, 500'000));
    EXPECT_TRUE(Downloader::IsFlushConditionsMet(0, 500'001));
    // A flush interval from the server too long to count in milliseconds never elapses.
    Settings endless = UploadingSettings();
    endless.UpdateIntervalInSec = std::numeric_limits<int64_t>::max();
    Downloader::UpdateTelemetrySetting(&endless);
    EXPECT_FALSE(Downloader::IsFlushConditionsMet(0, std::numeric_limits<int64_t>::max()));
    EXPECT_TRUE(Downloader::ShouldEventBeForceFlushed("CommonTelemetryLogIn"));
    EXPECT_FALSE(Downloader::ShouldEventBeForceFlushed(""));
}

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry
