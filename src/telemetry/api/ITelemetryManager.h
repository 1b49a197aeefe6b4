#pragma once

#include "engine/object/Event.h"
#include "telemetry/api/TelemetryRecords.h"

namespace Tavro {

/// Where features report their telemetry moments. Every trigger does nothing while the player's switch is off.
/// The two enumerations are in "protocol/telemetry/CorvaneClientTelemetry.h".
class ITelemetryManager : public virtual Object {
public:
    // A correlation id ties a start to its end, and is announced before the start.
    Event<const Signals::Telemetry::ChatChoiceStartTelemetryRecord&> OnChatChoiceStartTriggered;
    Event<const Signals::Telemetry::ChatChoiceEndTelemetryRecord&> OnChatChoiceEndTriggered;
    Event<int64_t> OnChatChoiceCorrelationIdGenerated;
    Event<const Signals::Telemetry::FTUETutorialStartTelemetryRecord&> OnFTUETutorialStartTriggered;
    Event<const Signals::Telemetry::FTUETutorialEndTelemetryRecord&> OnFTUETutorialEndTriggered;
    Event<int64_t> OnFTUETutorialCorrelationIdGenerated;
    Event<const Signals::Telemetry::FTUETutorialsInitializeTelemetryRecord&> OnFTUETutorialsInitializeTriggered;
    Event<const Signals::Telemetry::FTUETutorialsCompleteTelemetryRecord&> OnFTUETutorialsCompleteTriggered;
    Event<int64_t> OnFTUETutorialsCorrelationIdGenerated;
    Event<const Signals::Telemetry::FTUETutorialPlayerActionTelemetryRecord&> OnFTUETutorialActionTaken;
    Event<const Signals::Telemetry::StartupMeasurementTelemetryRecord&> OnStartupMeasurementTriggered;
    Event<const Signals::Telemetry::StatusHeartbeatTelemetryRecord&> OnStatusHeartbeatTriggered;

    /// In ticks. Setting it counts one start.
    virtual int64_t GameStartTime() const = 0;
    virtual void SetGameStartTime(int64_t ticks) = 0;
    virtual int64_t GameNumStarts() const = 0;
    virtual bool FtueActive() const = 0;
    virtual void SetFtueActive(bool isActive) = 0;

    virtual void ChatChoiceStartTriggered(const std::string& threadTemplateID, int64_t threadID,
                                          int32_t threadChoiceIndex, bool timerInterrupted) = 0;
    virtual void ChatChoiceEndTriggered(const std::string& threadTemplateID, int64_t threadID,
                                        int32_t threadChoiceIndex, int32_t choiceSelectedIndex,
                                        bool timerInterrupted) = 0;
    virtual void FTUETutorialStartTriggered(PlayerTutorialType tutorialType) = 0;
    virtual void FTUETutorialEndTriggered(PlayerTutorialType tutorialType, bool tutorialSkipped) = 0;
    virtual void FTUETutorialsInitializeTriggered() = 0;
    virtual void FTUETutorialsCompleteTriggered(bool tutorialSkipped) = 0;
    virtual void FTUETutorialActionTaken(PlayerTutorialType tutorialType, TutorialTelemetryStep tutorialAction,
                                         const std::string& optionalData = {}) = 0;
    /// Each type gets through once in a run.
    virtual void TrySendStartupMeasurementEvent(StartupComponentType type, bool isComponent) = 0;
};

} // namespace Tavro
