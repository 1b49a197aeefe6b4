/*
 * Pins down the bytes that telemetry messages encode to, what the parsers accept, and the text
 * form of ULIDs. The tests need no engine or fixture: each one builds a message or a byte string
 * and compares it with the literal result. The byte strings are a contract with the server, so a
 * change to a field's number or type shows up as a failure.
 */
#include "platform/telemetry/Ulid.h"
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "protocol/platform/ClientTelemetrySettings.h"
#include "protocol/platform/CommonTelemetry.h"
#include "protocol/platform/CommonTelemetryShop.h"

#include <gmock/gmock.h>

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

using Scope = ClientTelemetryBatchProto::Types::TelemetryScopeId;

TEST(TelemetryMessagesTest, EncodeAsTheServerReadsThem)
{
    struct Case {
        const char* what;
        Bytes encoded;
        Bytes expected;
    };
    ApprovedCommonTelemetryProto login;
    // The timestamp 1000 is 7 * 128 + 104, written with the low seven bits first: 0xE8, 0x07.
    login.SetLogIn({.TimestampMs = 1000});
    // The filters are present but empty. A nested message that is present is still written, with
    // length 0, while a scalar of zero is left out.
    ClientTelemetryRecordProto record{.RecordId = "r", .CommonFilters = ClientTelemetryCommonFilterProto{}};
    ClientTelemetryRecordProto noTimes{.RecordId = "r"};
    const Case cases[] = {
        {"empty COMMON batch",
         ClientTelemetryBatchProto{.TelemetryScopeId = Scope::COMMON, .ApiVersion = "1", .MessageVersion = "1"}
             .ToBytes(),
         {0x08, 0x04, 0x22, 0x01, 0x31, 0x2A, 0x01, 0x31}},
        {"reply of success",
         ClientTelemetryResponseProto{.Status = ClientTelemetryResponseProto::Types::Status::SUCCESS}.ToBytes(),
         {0x08, 0x01}},
        {"login union", login.ToBytes(), {0x32, 0x03, 0x08, 0xE8, 0x07}},
        {"filters after the id", record.ToBytes(), {0x0A, 0x01, 'r', 0x52, 0x00}},
        {"no zero times", noTimes.ToBytes(), {0x0A, 0x01, 'r'}},
        {"negative zero probability", ClientTelemetryCommonFilterProto{.SamplingProbability = -0.0}.ToBytes(), {}},
        {"settings",
         ClientTelemetryClientSettingsProto{.IsUploadEnabled = true, .MaxUploadSizeInBytes = 200000}.ToBytes(),
         {0x08, 0x01, 0x10, 0xC0, 0x9A, 0x0C}},
        {"settings request", ClientTelemetrySettingsRequestProto{}.ToBytes(), {}},
        {"packed experiments", ServerRecordMetadata{.ExperimentIds = {1, 2}}.ToBytes(), {0x22, 0x02, 0x01, 0x02}},
    };
    // The name of the case is printed on failure, as the loop would otherwise not tell which
    // message differs.
    for (const Case& c : cases)
        EXPECT_EQ(c.encoded, c.expected) << c.what;

    const PreAgeGateMetadata launch{.MethodName = "APP_LAUNCH"};
    EXPECT_EQ(launch.ToBytes(), (Bytes{0x22, 0x0A, 'A', 'P', 'P', '_', 'L', 'A', 'U', 'N', 'C', 'H'}));
    EXPECT_EQ(StartupMeasurementProto{.NumStarts = 1}.ToBytes(), (Bytes{0x08, 0x01}));
    // Tags of field numbers from 16 on take two bytes, so each empty message costs three: two for
    // the tag and one for the length 0.
    const PreLoginMetadata nested{.ClientEnvironment = ClientEnvironmentProto{},
                                  .StartupMeasurement = StartupMeasurementProto{}};
    EXPECT_EQ(nested.ToBytes(), (Bytes{0xA2, 0x01, 0x00, 0xAA, 0x01, 0x00}));
    // Above the largest signed 64-bit value, so the round trip fails if the field is treated as
    // signed anywhere.
    const PreLoginMetadata late{.ClientTimestampMs = (uint64_t{1} << 63) + 5};
    EXPECT_EQ(PreLoginMetadata::Parse(late.ToBytes()), late);

    CommonTelemetryShopClick click{.FiatFormattedPrice = "$1"};
    EXPECT_THAT(click.ToBytes(), testing::ElementsAre(0x82, 0x01, 0x02, '$', '1'));
}

TEST(TelemetryMessagesTest, DecodesWhatOtherVersionsWrite)
{
    // An empty input is a valid message with every field at its default.
    EXPECT_EQ(ClientTelemetryResponseProto::Parse(Bytes{}).Status, ClientTelemetryResponseProto::Types::Status::UNSET);
    // A result status without a name survives a round trip.
    const auto result = ClientTelemetryRecordResult::Parse(Bytes{0x10, 0x01});
    EXPECT_EQ(result.ToBytes(), (Bytes{0x10, 0x01}));
    // Unpacked experiment ids, and an unknown field 7 of a record.
    EXPECT_THAT(ServerRecordMetadata::Parse(Bytes{0x20, 0x01, 0x20, 0x02}).ExperimentIds, testing::ElementsAre(1, 2));
    EXPECT_EQ(ClientTelemetryRecordProto::Parse(Bytes{0x38, 0x05, 0x0A, 0x01, 'r'}),
              ClientTelemetryRecordProto{.RecordId = "r"});
    // Settings that hold a NaN never equal their copy, so each download applies them again.
    const ClientTelemetryClientSettingsProto nan{.SamplingProbability = std::nan("")};
    const ClientTelemetryClientSettingsProto copy = nan;
    EXPECT_NE(copy, nan);
    // Fields are compared by value, and -0.0 equals 0.0 although the bits differ.
    EXPECT_EQ(ClientTelemetryClientSettingsProto{.PlayerHash = -0.0}, ClientTelemetryClientSettingsProto{});
}

TEST(TelemetryMessagesTest, UlidsAreCanonical)
{
    EXPECT_EQ(Ulid::Format(0, 0, 0), "00000000000000000000000000");
    // 26 characters of five bits hold 130 bits, but a ULID has 48 + 16 + 64 = 128. The first
    // character therefore carries only three bits and goes no higher than 7.
    EXPECT_EQ(Ulid::Format(0xFFFF'FFFF'FFFF, 0xFFFF, ~uint64_t{0}), "7ZZZZZZZZZZZZZZZZZZZZZZZZZ");
    // The first ten characters depend on the time alone, so the zeros passed for the rest don't
    // matter.
    EXPECT_EQ(Ulid::Format(1469918176385, 0, 0).substr(0, 10), "01ARYZ6S41"); // The published example's time.
    EXPECT_NE(Ulid::NewUlid(), Ulid::NewUlid());
}

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry
