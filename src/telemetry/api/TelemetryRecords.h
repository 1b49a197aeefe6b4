/*
 * Plain value records that the telemetry manager's events pass by const reference to their
 * listeners. They hold no behaviour, and every field without a constructor of its own has an
 * initializer, so a record that is only partly filled in still has defined values.
 */
#pragma once

#include "protocol/Protos.h"

#include <cstdint>
#include <string>

namespace Corvane::SharedProtos::Telemetry {
// An enumeration declared with its underlying type is complete, so the records can hold it by
// value without the header that lists its enumerators.
enum class StartupComponentType : int32_t;
enum class TutorialTelemetryStep : int32_t;
} // namespace Corvane::SharedProtos::Telemetry

namespace Tavro {
enum class PlayerTutorialType : int32_t;
using Protos::Telemetry::StartupComponentType;
using Protos::Telemetry::TutorialTelemetryStep;
} // namespace Tavro

namespace Tavro::Signals::Telemetry {

// What the telemetry manager hands to its recorders.

struct ChatChoiceStartTelemetryRecord {
    std::string ThreadTemplateID;
    int64_t ThreadID = 0;
    int32_t ThreadChoiceIndex = 0;
    // Carried by the start record only; ChatChoiceEndTelemetryRecord has no such field.
    int64_t TimerCorrelationID = 0;
    bool TimerInterrupted = false;
};

struct ChatChoiceEndTelemetryRecord {
    std::string ThreadTemplateID;
    int64_t ThreadID = 0;
    int32_t ThreadChoiceIndex = 0;
    int32_t ChoiceSelectedIndex = 0;
    bool TimerInterrupted = false;
};

struct FTUETutorialStartTelemetryRecord {
    // The type is qualified because the member has the same name, which hides the type inside the
    // struct.
    Tavro::PlayerTutorialType PlayerTutorialType{};
    int64_t TimerCorrelationID = 0;
};

struct FTUETutorialEndTelemetryRecord {
    Tavro::PlayerTutorialType PlayerTutorialType{};
    bool FTUESkipped = false;
};

struct FTUETutorialPlayerActionTelemetryRecord {
    Tavro::PlayerTutorialType PlayerTutorialType{};
    TutorialTelemetryStep TutorialEventStep{};
    std::string OptionalData;
};

struct FTUETutorialsInitializeTelemetryRecord {
    int64_t TimerCorrelationID = 0;
};

struct FTUETutorialsCompleteTelemetryRecord {
    bool FTUESkipped = false;
};

struct StartupMeasurementTelemetryRecord {
    Tavro::StartupComponentType StartupComponentType{};
    bool IsComponent = false;
};

struct StatusHeartbeatTelemetryRecord {
    float BatteryStatus = 0;
    float MemoryUsage = 0; ///< The installed memory in megabytes, not what is in use.
};

} // namespace Tavro::Signals::Telemetry
