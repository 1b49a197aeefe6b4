/*
 * Turns the records of the first-time experience into telemetry messages: its start and end as a
 * whole, the start and end of single tutorials, and the player's actions within them. Start
 * records bring their own timer correlation id, while the end recorders use the id last given to
 * them, which lets an end be matched to its start. Record sends through the telemetry service, and
 * the RecordTest methods here log the same main values without the system data.
 */
#include "telemetry/recorders/FTUETutorialTelemetryRecorders.h"

#include "account/api/ftue/IGlobalClientFtueVersionsSettings.h"
#include "account/api/ftue/PlayerTutorial.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"

namespace Tavro {

using namespace Signals::Telemetry;

namespace {

// Spells the value out, so the log shows "True" or "False" whatever the formatter does with a
// bool.
std::string Flag(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void FTUETutorialsInitializeTelemetryRecorder::Describe(TypeBuilder<FTUETutorialsInitializeTelemetryRecorder>& type)
{
    type.NoMembers();
}

void FTUETutorialsInitializeTelemetryRecorder::Record(const FTUETutorialsInitializeTelemetryRecord& record)
{
    m_telemetryService->RecordEvent(Protos::Telemetry::FTUETutorialsInitializeTelemetry{
        .System = GetSystemTelemetryData(),
        .TimerCorrelationId = record.TimerCorrelationID,
    });
}

void FTUETutorialsInitializeTelemetryRecorder::RecordTest(const FTUETutorialsInitializeTelemetryRecord& record)
{
    LogInfo("FTUE Tutorials Initialize: Timer Correlation ID:{}", record.TimerCorrelationID);
}

void FTUETutorialsCompleteTelemetryRecorder::Describe(TypeBuilder<FTUETutorialsCompleteTelemetryRecorder>& type)
{
    type.NoMembers();
}

void FTUETutorialsCompleteTelemetryRecorder::Record(const FTUETutorialsCompleteTelemetryRecord& record)
{
    // The id is not part of the end record. It was stored by UpdateCorrelationID, which has to run
    // first, or the message goes out with the initial 0.
    m_telemetryService->RecordEvent(Protos::Telemetry::FTUETutorialsCompleteTelemetry{
        .FtueSkipped = record.FTUESkipped,
        .System = GetSystemTelemetryData(),
        .TimerCorrelationId = m_correlationID,
    });
}

void FTUETutorialsCompleteTelemetryRecorder::RecordTest(const FTUETutorialsCompleteTelemetryRecord& record)
{
    LogInfo("FTUE Tutorials Complete: FTUE Skipped:{} Timer Correlation ID:{}", Flag(record.FTUESkipped),
            m_correlationID);
}

void FTUETutorialStartTelemetryRecorder::Describe(TypeBuilder<FTUETutorialStartTelemetryRecorder>& type)
{
    type.NoMembers();
}

void FTUETutorialStartTelemetryRecorder::Record(const FTUETutorialStartTelemetryRecord& record)
{
    // The tutorial is sent both as a number and as a name, taken from the same enum value.
    // Renumbering or renaming an entry of that enum therefore changes what is sent.
    m_telemetryService->RecordEvent(Protos::Telemetry::FTUETutorialStartTelemetry{
        .PlayerTutorialTypeIndex = static_cast<int32_t>(record.PlayerTutorialType),
        .PlayerTutorialTypeName = EnumName(record.PlayerTutorialType),
        .System = GetSystemTelemetryData(),
        .TimerCorrelationId = record.TimerCorrelationID,
    });
}

void FTUETutorialStartTelemetryRecorder::RecordTest(const FTUETutorialStartTelemetryRecord& record)
{
    LogInfo("FTUE Tutorial Start: Player Tutorial Type Num:{} Player Tutorial Type Name:{} Timer Correlation ID:{}",
            static_cast<int32_t>(record.PlayerTutorialType), EnumName(record.PlayerTutorialType),
            record.TimerCorrelationID);
}

void FTUETutorialEndTelemetryRecorder::Describe(TypeBuilder<FTUETutorialEndTelemetryRecorder>& type)
{
    type.NoMembers();
}

void FTUETutorialEndTelemetryRecorder::Record(const FTUETutorialEndTelemetryRecord& record)
{
    // FtueSkipped comes with this record, but the id is the one held since the last tutorial
    // start. If another start replaces it before this end is recorded, the newer id is sent.
    m_telemetryService->RecordEvent(Protos::Telemetry::FTUETutorialEndTelemetry{
        .PlayerTutorialTypeIndex = static_cast<int32_t>(record.PlayerTutorialType),
        .PlayerTutorialTypeName = EnumName(record.PlayerTutorialType),
        .FtueSkipped = record.FTUESkipped,
        .System = GetSystemTelemetryData(),
        .TimerCorrelationId = m_correlationID,
    });
}

void FTUETutorialEndTelemetryRecorder::RecordTest(const FTUETutorialEndTelemetryRecord& record)
{
    LogInfo("FTUE Tutorial End: Player Tutorial Type Num:{} Player Tutorial Type Name:{} FTUE Skipped:{} "
            "Timer Correlation ID:{}",
            static_cast<int32_t>(record.PlayerTutorialType), EnumName(record.PlayerTutorialType),
            Flag(record.FTUESkipped), m_correlationID);
}

void FTUETutorialPlayerActionTelemetryRecorder::Describe(TypeBuilder<FTUETutorialPlayerActionTelemetryRecorder>& type)
{
    // The one recorder here with a dependency of its own, which Record needs to look up the
    // tutorial's version.
    type.Inject(&FTUETutorialPlayerActionTelemetryRecorder::m_ftueVersions);
}

void FTUETutorialPlayerActionTelemetryRecorder::Record(const FTUETutorialPlayerActionTelemetryRecord& record)
{
    // The version is looked up at the time of recording, by tutorial type. The cast to the
    // protocol's enum keeps the number and not the name, so both enums have to give each tutorial
    // the same value. No correlation id is sent with an action.
    m_telemetryService->RecordEvent(Protos::Telemetry::FTUETutorialPlayerActionTelemetry{
        .TutorialVersion = m_ftueVersions->GetVersion(record.PlayerTutorialType),
        .PlayerTutorialType = static_cast<Protos::Tutorial::Tutorial>(record.PlayerTutorialType),
        .TutorialStep = record.TutorialEventStep,
        .OptionalData = record.OptionalData,
        .System = GetSystemTelemetryData(),
    });
}

} // namespace Tavro
