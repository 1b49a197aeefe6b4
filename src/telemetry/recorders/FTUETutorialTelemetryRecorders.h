/*
 * Declares five recorders for the first-time experience, each tied to one event of the telemetry
 * manager through OnTelemetryTriggered. They fall into two start and end pairs, one for the whole
 * experience and one for a single tutorial, and a recorder for player actions that stands alone.
 * In each pair only the end recorder holds state, the correlation id received through
 * UpdateCorrelationID. The two pairs draw their ids from different events, so they do not
 * overwrite each other.
 */
#pragma once

#include "telemetry/recorders/TelemetryRecorder.h"

namespace Tavro {

// The forward declaration is enough for the Ref member below; the source file includes the full
// interface to call it.
class IGlobalClientFtueVersionsSettings;

/// Sends the start of the first-time experience.
class FTUETutorialsInitializeTelemetryRecorder final
    : public TelemetryRecorder<Signals::Telemetry::FTUETutorialsInitializeTelemetryRecord> {
public:
    static void Describe(TypeBuilder<FTUETutorialsInitializeTelemetryRecorder>& type);
    void Record(const Signals::Telemetry::FTUETutorialsInitializeTelemetryRecord& record) override;
    void RecordTest(const Signals::Telemetry::FTUETutorialsInitializeTelemetryRecord& record) override;

private:
    Event<const Signals::Telemetry::FTUETutorialsInitializeTelemetryRecord&>& OnTelemetryTriggered() override
    {
        return m_telemetryManager->OnFTUETutorialsInitializeTriggered;
    }
};

/// Sends the end of the first-time experience, under the id of its start.
class FTUETutorialsCompleteTelemetryRecorder final
    : public TelemetryRecorder<Signals::Telemetry::FTUETutorialsCompleteTelemetryRecord> {
public:
    static void Describe(TypeBuilder<FTUETutorialsCompleteTelemetryRecorder>& type);
    void Record(const Signals::Telemetry::FTUETutorialsCompleteTelemetryRecord& record) override;
    void RecordTest(const Signals::Telemetry::FTUETutorialsCompleteTelemetryRecord& record) override;
    // Keeps only the newest id, so it has to be called for a start before the matching end is
    // recorded.
    void UpdateCorrelationID(int64_t id) override { m_correlationID = id; }

private:
    Event<const Signals::Telemetry::FTUETutorialsCompleteTelemetryRecord&>& OnTelemetryTriggered() override
    {
        return m_telemetryManager->OnFTUETutorialsCompleteTriggered;
    }
    // This is the event for the whole experience. Its name differs by one letter from the one for
    // single tutorials, and mixing them up would still compile, as both carry an int64_t.
    Event<int64_t>& CorrelationIDGenerated() override
    {
        return m_telemetryManager->OnFTUETutorialsCorrelationIdGenerated;
    }

    // Stays 0 until the first id arrives, and keeps its value after an end has been recorded.
    int64_t m_correlationID = 0;
};

/// Sends the start of one tutorial.
class FTUETutorialStartTelemetryRecorder final
    : public TelemetryRecorder<Signals::Telemetry::FTUETutorialStartTelemetryRecord> {
public:
    static void Describe(TypeBuilder<FTUETutorialStartTelemetryRecorder>& type);
    void Record(const Signals::Telemetry::FTUETutorialStartTelemetryRecord& record) override;
    void RecordTest(const Signals::Telemetry::FTUETutorialStartTelemetryRecord& record) override;

private:
    Event<const Signals::Telemetry::FTUETutorialStartTelemetryRecord&>& OnTelemetryTriggered() override
    {
        return m_telemetryManager->OnFTUETutorialStartTriggered;
    }
};

/// Sends the end of one tutorial, under the id of the last tutorial start.
class FTUETutorialEndTelemetryRecorder final
    : public TelemetryRecorder<Signals::Telemetry::FTUETutorialEndTelemetryRecord> {
public:
    static void Describe(TypeBuilder<FTUETutorialEndTelemetryRecorder>& type);
    void Record(const Signals::Telemetry::FTUETutorialEndTelemetryRecord& record) override;
    void RecordTest(const Signals::Telemetry::FTUETutorialEndTelemetryRecord& record) override;
    void UpdateCorrelationID(int64_t id) override { m_correlationID = id; }

private:
    Event<const Signals::Telemetry::FTUETutorialEndTelemetryRecord&>& OnTelemetryTriggered() override
    {
        return m_telemetryManager->OnFTUETutorialEndTriggered;
    }
    // The event for single tutorials, so a tutorial that starts midway leaves the id of the whole
    // experience untouched.
    Event<int64_t>& CorrelationIDGenerated() override
    {
        return m_telemetryManager->OnFTUETutorialCorrelationIdGenerated;
    }

    // Has room for one tutorial at a time: after ids 7 and 8, an end is sent under 8.
    int64_t m_correlationID = 0;
};

/// Sends one action of the player in a tutorial, with the tutorial's version.
class FTUETutorialPlayerActionTelemetryRecorder final
    : public TelemetryRecorder<Signals::Telemetry::FTUETutorialPlayerActionTelemetryRecord> {
public:
    static void Describe(TypeBuilder<FTUETutorialPlayerActionTelemetryRecorder>& type);
    void Record(const Signals::Telemetry::FTUETutorialPlayerActionTelemetryRecord& record) override;
    // Does nothing, so in a test run a player action leaves no log line, unlike the other four
    // records.
    void RecordTest(const Signals::Telemetry::FTUETutorialPlayerActionTelemetryRecord&) override {}

private:
    Event<const Signals::Telemetry::FTUETutorialPlayerActionTelemetryRecord&>& OnTelemetryTriggered() override
    {
        // The name breaks the pattern of the other events, which end in Triggered.
        return m_telemetryManager->OnFTUETutorialActionTaken;
    }

    // Has to be injected before the first action is recorded, since Record calls it each time.
    Ref<IGlobalClientFtueVersionsSettings> m_ftueVersions;
};

} // namespace Tavro
