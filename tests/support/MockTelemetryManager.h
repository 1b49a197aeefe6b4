/*
 * Turns each telemetry call into a gmock call that a test can count, order and match by argument.
 * Nothing is stored or sent: with no action set, the void methods do nothing and the getters
 * return gmock's default for their type. Setters and getters are not linked, so a test that needs
 * a value back must script it.
 */
#pragma once

#include "telemetry/api/ITelemetryManager.h"

#include <gmock/gmock.h>

namespace Tavro {

/// Counts the calls. The real manager batches its events for upload, so the server would see neither how often one was
/// recorded nor when.
class MockTelemetryManager : public ITelemetryManager {
public:
    // Gives 0 until a test sets an action.
    MOCK_METHOD(int64_t, GameStartTime, (), (const, override));
    MOCK_METHOD(void, SetGameStartTime, (int64_t ticks), (override));
    MOCK_METHOD(int64_t, GameNumStarts, (), (const, override));
    MOCK_METHOD(bool, FtueActive, (), (const, override));
    // Does not affect FtueActive: after SetFtueActive(true) that still returns false unless the
    // test scripts it.
    MOCK_METHOD(void, SetFtueActive, (bool isActive), (override));
    MOCK_METHOD(void, ChatChoiceStartTriggered,
                (const std::string& threadTemplateID, int64_t threadID, int32_t threadChoiceIndex,
                 bool timerInterrupted),
                (override));
    MOCK_METHOD(void, ChatChoiceEndTriggered,
                (const std::string& threadTemplateID, int64_t threadID, int32_t threadChoiceIndex,
                 int32_t choiceSelectedIndex, bool timerInterrupted),
                (override));
    MOCK_METHOD(void, FTUETutorialStartTriggered, (PlayerTutorialType tutorialType), (override));
    MOCK_METHOD(void, FTUETutorialEndTriggered, (PlayerTutorialType tutorialType, bool tutorialSkipped), (override));
    MOCK_METHOD(void, FTUETutorialsInitializeTriggered, (), (override));
    MOCK_METHOD(void, FTUETutorialsCompleteTriggered, (bool tutorialSkipped), (override));
    MOCK_METHOD(void, FTUETutorialActionTaken,
                (PlayerTutorialType tutorialType, TutorialTelemetryStep tutorialAction,
                 const std::string& optionalData),
                (override));
    MOCK_METHOD(void, TrySendStartupMeasurementEvent, (StartupComponentType type, bool isComponent), (override));
};

} // namespace Tavro
