#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/routine/Routine.h"
#include "telemetry/recorders/TelemetryRecorder.h"

#include <memory>

namespace Corvane::SharedProtos::Telemetry {
struct StartupMeasurementTelemetry;
struct StartupMeasurementTelemetry_ComponentLoadDurations;
} // namespace Corvane::SharedProtos::Telemetry

namespace Tavro {

/// Sends each start-up milestone once the player is logged in, with the time it took from the game's start.
class StartupMeasurementTelemetryRecorder final
    : public TelemetryRecorder<Signals::Telemetry::StartupMeasurementTelemetryRecord> {
public:
    /// One component's load, as it was opened and, maybe, closed.
    struct ComponentLoadDurationsWrapper {
        std::shared_ptr<Corvane::SharedProtos::Telemetry::StartupMeasurementTelemetry_ComponentLoadDurations>
            ComponentLoadDurations;
        int64_t ComponentStartTimeTicks = 0; ///< The device's UTC time.
        int64_t GameStartTimeTicks = 0;
    };

    static void Describe(TypeBuilder<StartupMeasurementTelemetryRecorder>& type);

    void Record(const Signals::Telemetry::StartupMeasurementTelemetryRecord& record) override;
    void RecordTest(const Signals::Telemetry::StartupMeasurementTelemetryRecord&) override {}

private:
    Event<const Signals::Telemetry::StartupMeasurementTelemetryRecord&>& OnTelemetryTriggered() override
    {
        return m_telemetryManager->OnStartupMeasurementTriggered;
    }

    void SendMeasurement(StartupComponentType type);
    Routine RecordWhenLoggedIn(
        std::shared_ptr<const Corvane::SharedProtos::Telemetry::StartupMeasurementTelemetry> measurement);

    OrderedMap<StartupComponentType, ComponentLoadDurationsWrapper> m_loadDurationsDict;
};

} // namespace Tavro
