/*
 * Turns start-up records into telemetry. A component's first record opens a load entry and its
 * next one fills in the durations, while a record that is not a component sends a measurement with
 * the entries gathered so far. The entries stay in the dictionary, so later measurements carry
 * them again. Sending runs in a routine that waits for the service and the login.
 */
#include "telemetry/recorders/StartupMeasurementTelemetryRecorder.h"

#include "account/api/player/IPlayerManager.h"
#include "engine/runtime/Time.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"

namespace Tavro {

namespace {

using Protos::Telemetry::StartupMeasurementTelemetry;
using LoadDurations = StartupMeasurementTelemetry::Types::ComponentLoadDurations;

/// The device's clock, which differs from the server's estimate that the start time was taken from.
int64_t NowTicks()
{
    return Time::UtcNow().Ticks();
}

} // namespace

void StartupMeasurementTelemetryRecorder::Describe(TypeBuilder<StartupMeasurementTelemetryRecorder>& type)
{
    type.NoMembers();
}

void StartupMeasurementTelemetryRecorder::Record(const Signals::Telemetry::StartupMeasurementTelemetryRecord& record)
{
    if (!record.IsComponent)
        return SendMeasurement(record.StartupComponentType);
    const int64_t now = NowTicks();
    // A further record of the same component overwrites the durations, still counted from the
    // first one.
    if (ComponentLoadDurationsWrapper* open = m_loadDurationsDict.TryGet(record.StartupComponentType)) {
        open->ComponentLoadDurations->LoadDurationMs =
            (now - open->ComponentStartTimeTicks) / Duration::TICKS_PER_MILLISECOND;
        // With clocks that agree, a component opened 2000 ms after the game's start and closed at
        // 3500 ms gets a load duration of 1500 and an absolute one of 3500.
        open->ComponentLoadDurations->AbsoluteDurationMs =
            (now - open->GameStartTimeTicks) / Duration::TICKS_PER_MILLISECOND;
        return;
    }
    m_loadDurationsDict[record.StartupComponentType] = {
        std::make_shared<LoadDurations>(LoadDurations{.ComponentName = EnumName(record.StartupComponentType)}), now,
        m_telemetryManager->GameStartTime()};
}

void StartupMeasurementTelemetryRecorder::SendMeasurement(StartupComponentType type)
{
    auto measurement = std::make_shared<StartupMeasurementTelemetry>(StartupMeasurementTelemetry{
        .NumStarts = m_telemetryManager->GameNumStarts(),
        .Type = EnumName(type),
        .LoadToElapsedDurationMs = (NowTicks() - m_telemetryManager->GameStartTime()) / Duration::TICKS_PER_MILLISECOND,
        .System = GetSystemTelemetryData(),
    });
    // The entries are copied, so a component that closes during the wait does not change this
    // measurement. One still open goes out without its durations filled in.
    for (const auto& [opened, wrapper] : m_loadDurationsDict)
        measurement->LoadDurations.push_back(*wrapper.ComponentLoadDurations);
    StartRoutine(RecordWhenLoggedIn(std::move(measurement)));
}

Routine
StartupMeasurementTelemetryRecorder::RecordWhenLoggedIn(std::shared_ptr<const StartupMeasurementTelemetry> measurement)
{
    // The duration was fixed at the milestone; only the sending waits.
    co_await WaitUntil([this] { return m_telemetryService->IsRecording() && m_playerManager->IsLoggedIn(); });
    m_telemetryService->RecordEvent(*measurement);
    m_telemetryService->Flush();
}

} // namespace Tavro
