#include "account/ftue/FTUEManager.h"
#include "telemetry/ITelemetryManager.h"
#include "tests/account/player/PlayerTest.h"

namespace Tavro {

namespace {

/// Counts the calls. The real manager batches its events for upload, so the server would see neither how often one was
/// recorded nor when.
class MockTelemetryManager : public ITelemetryManager {
public:
    MOCK_METHOD(int64_t, GameStartTime, (), (const, override));
    MOCK_METHOD(void, SetGameStartTime, (int64_t ticks), (override));
    MOCK_METHOD(int64_t, GameNumStarts, (), (const, override));
    MOCK_METHOD(bool, FtueActive, (), (const, override));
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

/// The player's completed tutorials come from the server's record.
class FTUEManagerTest : public PlayerTest {
protected:
    FTUEManagerTest()
    {
        GetContainer().BindInstance<ITelemetryManager>(m_telemetry);
        m_manager = Instantiate(Content::Parse<FTUEManager>(R"({"FTUEManager": {"m_ftueTutorials": ["Intro"]}})"));
        SignInToTheGame();
    }

    testing::StrictMock<MockTelemetryManager> m_telemetry;
    Ref<FTUEManager> m_manager;
};

TEST_F(FTUEManagerTest, OnlyAnActiveExperienceRecordsItsStartAndLoadsItsMap)
{
    struct Case {
        bool isEnabled;
        bool hasCompletedTheLast;
        bool isActive;
    };
    TestGameStates& states = *Resolve<TestGameStates>();
    for (const Case& row : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        if (row.hasCompletedTheLast && !Manager().HasCompletedTutorial(m_manager->LastTutorial())) {
            Manager().CompleteTutorial(m_manager->LastTutorial());
            Settle();
        }
        Resolve<GameOptions>()->CurrentOptions().FTUEEnabled = row.isEnabled;
        EXPECT_EQ(m_manager->FTUEIsActive(), row.isActive);

        states.state = GameState::Authentication;
        EXPECT_CALL(m_telemetry, FTUETutorialsInitializeTriggered()).Times(row.isActive ? 1 : 0);
        m_manager->InitializeFTUE();
        EXPECT_EQ(states.state, row.isActive ? GameState::FTUEMap : GameState::Authentication);
        testing::Mock::VerifyAndClearExpectations(&m_telemetry);
    }
}

} // namespace

} // namespace Tavro
