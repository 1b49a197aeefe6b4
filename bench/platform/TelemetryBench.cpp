#include "bench/support/Bounds.h"
#include "engine/runtime/Runtime.h"
#include "platform/telemetry/TelemetryFileManager.h"
#include "platform/telemetry/TelemetryRecorderUtilities.h"
#include "platform/telemetry/TelemetryUploader.h"
#include "protocol/platform/ClientTelemetryPlatform.h"

#include <chrono>

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

/// Records of a typical event's size.
constexpr size_t EVENT_BYTES = 60;

/// Records added in one timed stretch.
constexpr int64_t ADDED_PER_ITERATION = 250;

/// The size past which the batches are flushed with the default settings.
constexpr int64_t FLUSH_SIZE = 200'000;

/// Adding records to a batch that already holds the given number; with 1,500 such records the additions end just
/// below the flush size. Each iteration starts from a fresh batch of that size, so that the figure is always that of
/// the same fill, and only the additions are timed.
void TelemetryAddEvent(benchmark::State& state)
{
    Runtime runtime;
    const ClientTelemetryRecordProto record =
        TelemetryRecorderUtilities::CreateTelemetryRecordProto(Bytes(EVENT_BYTES, 7), 1);
    for (auto _ : state) {
        TelemetryUploader uploader({}, {}, nullptr, {});
        for (int64_t i = 0; i < state.range(); ++i)
            uploader.AddEvent(record, TelemetryScopeId::GAME);
        const auto start = std::chrono::steady_clock::now();
        for (int64_t i = 0; i < ADDED_PER_ITERATION; ++i)
            uploader.AddEvent(record, TelemetryScopeId::GAME);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (uploader.TotalEnvelopeSize() > FLUSH_SIZE)
            return state.SkipWithError("A batch this full would have been flushed.");
    }
}
BENCHMARK(TelemetryAddEvent)->Arg(0)->Arg(1500)->UseManualTime();

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("TelemetryAddEvent/1500", "TelemetryAddEvent/0", 1.2),
};

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry
