/*
 * Checks that the experience counts as active with its option on and its last tutorial not yet
 * completed, and that initializing it then sends the start event once and moves the game to its
 * map. With the option off or the tutorial done, neither happens. The rows share one signed-in
 * player, so what one row completes stays completed for the rows after it.
 */
#include "account/ftue/FTUEManager.h"
#include "tests/account/player/PlayerTest.h"
#include "tests/support/MockTelemetryManager.h"

namespace Tavro {

namespace {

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
        // Nothing here takes a completion back, so rows that need the tutorial open must stand
        // before this one.
        if (row.hasCompletedTheLast && !Manager().HasCompletedTutorial(m_manager->LastTutorial())) {
            Manager().CompleteTutorial(m_manager->LastTutorial());
            Settle();
        }
        Resolve<GameOptions>()->CurrentOptions().FTUEEnabled = row.isEnabled;
        EXPECT_EQ(m_manager->FTUEIsActive(), row.isActive);

        // Set back for each row; otherwise the map state left by the second row would still stand
        // in the third.
        states.state = GameState::Authentication;
        EXPECT_CALL(m_telemetry, FTUETutorialsInitializeTriggered()).Times(row.isActive ? 1 : 0);
        m_manager->InitializeFTUE();
        EXPECT_EQ(states.state, row.isActive ? GameState::FTUEMap : GameState::Authentication);
        testing::Mock::VerifyAndClearExpectations(&m_telemetry);
    }
}

} // namespace

} // namespace Tavro
