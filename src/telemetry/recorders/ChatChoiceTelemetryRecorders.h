/*
 * Declares the two recorders for chat choices. Each ties one event of the telemetry manager to the
 * methods that send or log its record. The end recorder also keeps state between events: the
 * correlation id that it puts into the next answer.
 */
#pragma once

#include "telemetry/recorders/TelemetryRecorder.h"

namespace Tavro {

/// Sends a story chat's choice as it is shown.
class ChatChoiceStartTelemetryRecorder final
    : public TelemetryRecorder<Signals::Telemetry::ChatChoiceStartTelemetryRecord> {
public:
    static void Describe(TypeBuilder<ChatChoiceStartTelemetryRecorder>& type);

    void Record(const Signals::Telemetry::ChatChoiceStartTelemetryRecord& record) override;
    void RecordTest(const Signals::Telemetry::ChatChoiceStartTelemetryRecord& record) override;

private:
    Event<const Signals::Telemetry::ChatChoiceStartTelemetryRecord&>& OnTelemetryTriggered() override
    {
        return m_telemetryManager->OnChatChoiceStartTriggered;
    }
};

/// Sends the player's answer, under the correlation id of the last choice shown.
class ChatChoiceEndTelemetryRecorder final
    : public TelemetryRecorder<Signals::Telemetry::ChatChoiceEndTelemetryRecord> {
public:
    static void Describe(TypeBuilder<ChatChoiceEndTelemetryRecorder>& type);

    void Record(const Signals::Telemetry::ChatChoiceEndTelemetryRecord& record) override;
    void RecordTest(const Signals::Telemetry::ChatChoiceEndTelemetryRecord& record) override;
    // Overwrites the id before it, so only the latest choice can be matched to an answer.
    void UpdateCorrelationID(int64_t id) override { m_correlationID = id; }

private:
    Event<const Signals::Telemetry::ChatChoiceEndTelemetryRecord&>& OnTelemetryTriggered() override
    {
        return m_telemetryManager->OnChatChoiceEndTriggered;
    }
    // Ids arrive by an event of their own, apart from the one that carries the answer.
    Event<int64_t>& CorrelationIDGenerated() override { return m_telemetryManager->OnChatChoiceCorrelationIdGenerated; }

    int64_t m_correlationID = 0;
};

} // namespace Tavro
