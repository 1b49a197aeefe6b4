#include "account/ftue/FTUEManager.h"
#include "core/options/GameOptions.h"
#include "core/state/IGameStateManager.h"
#include "engine/ports/Folders.h"
#include "telemetry/ITelemetryManager.h"
#include "tests/support/ContainerTest.h"
#include "tests/support/MockPlayerManager.h"

namespace Tavro {

namespace {

using testing::_;
using testing::Return;

class MockGameStateManager : public IGameStateManager {
public:
    MOCK_METHOD(GameState, CurrentState, (), (const, override));
    MOCK_METHOD(GameState, PreviousState, (), (const, override));
    MOCK_METHOD(void, SetState, (GameState state), (override));
    MOCK_METHOD(void, RevertToPreviousState, (), (override));
    MOCK_METHOD(void, CommitCurrentState, (), (override));
    MOCK_METHOD(void, ResetToMap, (), (override));
};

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

class FTUEManagerTest : public ContainerTest {
protected:
    FTUEManagerTest()
    {
        Ports::Provide<HostFolders>(
            std::make_shared<HostFolders>(HostFolders{Folder() / "data", Folder() / "cache", {}}));
        m_options = CreateComponent<GameOptions>();
        GetContainer().BindInstance(m_options);
        GetContainer().BindInstance<IPlayerManager>(m_player);
        GetContainer().BindInstance<IGameStateManager>(m_states);
        GetContainer().BindInstance<ITelemetryManager>(m_telemetry);
        StartContainer();
        m_manager = CreateComponent<FTUEManager>();
    }

    Ref<GameOptions> m_options;
    testing::NiceMock<MockPlayerManager> m_player;
    testing::StrictMock<MockGameStateManager> m_states;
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
    for (const Case& row : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        m_options->CurrentOptions().FTUEEnabled = row.isEnabled;
        ON_CALL(m_player, HasCompletedTutorial(_)).WillByDefault(Return(row.hasCompletedTheLast));
        EXPECT_EQ(m_manager->FTUEIsActive(), row.isActive);

        const int times = row.isActive ? 1 : 0;
        EXPECT_CALL(m_telemetry, FTUETutorialsInitializeTriggered()).Times(times);
        EXPECT_CALL(m_states, SetState(GameState::FTUEMap)).Times(times);
        m_manager->InitializeFTUE();
        testing::Mock::VerifyAndClearExpectations(&m_telemetry);
        testing::Mock::VerifyAndClearExpectations(&m_states);
    }
}

} // namespace

} // namespace Tavro
