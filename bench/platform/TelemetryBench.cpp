#include "bench/support/Bounds.h"
#include "engine/runtime/Runtime.h"
#include "platform/telemetry/TelemetryFileManager.h"
#include "platform/telemetry/TelemetryRecorderUtilities.h"
#include "platform/telemetry/TelemetryUploader.h"
#include "protocol/platform/ClientTelemetryPlatform.h"

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

/// Records of a typical event's size.
constexpr size_t EVENT_BYTES = 60;

/// Adding to a batch of the given number of records; 2,000 such records come near the flush size of 200,000 bytes.
void TelemetryAddEvent(benchmark::State& state)
{
    Runtime runtime;
    TelemetryUploader uploader({}, {}, nullptr, {});
    const ClientTelemetryRecordProto record =
        TelemetryRecorderUtilities::CreateTelemetryRecordProto(Bytes(EVENT_BYTES, 7), 1);
    for (int64_t i = 0; i < state.range(); ++i)
        uploader.AddEvent(record, TelemetryScopeId::GAME);
    for (auto _ : state)
        uploader.AddEvent(record, TelemetryScopeId::GAME);
    benchmark::DoNotOptimize(uploader.TotalEnvelopeSize());
}
BENCHMARK(TelemetryAddEvent)->Arg(0)->Arg(2000);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("TelemetryAddEvent/2000", "TelemetryAddEvent/0", 1.2),
};

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry
