/*
 * Turns the records of a story chat's choices into telemetry messages, one when a choice is shown
 * and one when it is answered. For each, Record sends the message through the telemetry service
 * and RecordTest only logs the values. The two messages can be matched by their timer correlation
 * id.
 */
#include "telemetry/recorders/ChatChoiceTelemetryRecorders.h"

#include "protocol/telemetry/CorvaneClientTelemetry.h"

namespace Tavro {

using namespace Signals::Telemetry;

void ChatChoiceStartTelemetryRecorder::Describe(TypeBuilder<ChatChoiceStartTelemetryRecorder>& type)
{
    // The services used below are not declared in this class but come from the base, so there is
    // nothing to inject here.
    type.NoMembers();
}

void ChatChoiceStartTelemetryRecorder::Record(const ChatChoiceStartTelemetryRecord& record)
{
    m_telemetryService->RecordEvent(Protos::Telemetry::ChatChoiceStartTelemetry{
        .ThreadId = record.ThreadID,
        .ThreadChoiceIndex = record.ThreadChoiceIndex,
        .ThreadTemplateId = record.ThreadTemplateID,
        .System = GetSystemTelemetryData(),
        .TimerCorrelationId = record.TimerCorrelationID,
        .TimerInterrupted = record.TimerInterrupted,
    });
}

void ChatChoiceStartTelemetryRecorder::RecordTest(const ChatChoiceStartTelemetryRecord& record)
{
    // Logs the record's own fields only; the system data that Record adds is left out.
    LogInfo("Chat Choice Start: \n Template ID:           {} \nThread ID:             {} \n"
            "Thread Choice Index:   {} \nTimer Correlation ID:  {} \nTimer Interrupted:     {} \n",
            record.ThreadTemplateID, record.ThreadID, record.ThreadChoiceIndex, record.TimerCorrelationID,
            record.TimerInterrupted ? "True" : "False");
}

void ChatChoiceEndTelemetryRecorder::Describe(TypeBuilder<ChatChoiceEndTelemetryRecorder>& type)
{
    type.NoMembers();
}

void ChatChoiceEndTelemetryRecorder::Record(const ChatChoiceEndTelemetryRecord& record)
{
    // Unlike the start record, this one supplies no correlation id. It comes from m_correlationID,
    // so UpdateCorrelationID has to run before the answer is recorded; until then the id is 0.
    m_telemetryService->RecordEvent(Protos::Telemetry::ChatChoiceEndTelemetry{
        .ThreadId = record.ThreadID,
        .ThreadChoiceIndex = record.ThreadChoiceIndex,
        .ChoiceSelectedIndex = record.ChoiceSelectedIndex,
        .ThreadTemplateId = record.ThreadTemplateID,
        .System = GetSystemTelemetryData(),
        .TimerCorrelationId = m_correlationID,
        .TimerInterrupted = record.TimerInterrupted,
    });
}

void ChatChoiceEndTelemetryRecorder::RecordTest(const ChatChoiceEndTelemetryRecord& record)
{
    LogInfo("Chat Choice End: \n Template ID:           {} \nThread ID:             {} \n"
            "Thread Choice Index:   {} \nChoice Selected Index: {} \nTimer Correlation ID:  {} \n"
            "Timer Interrupted:     {} \n",
            record.ThreadTemplateID, record.ThreadID, record.ThreadChoiceIndex, record.ChoiceSelectedIndex,
            m_correlationID, record.TimerInterrupted ? "True" : "False");
}

} // namespace Tavro
