/*
 * Drives the missions screen through tab taps and late replies, and checks that a reply builds
 * rows only for the tab still open. The mocks keep each callback instead of calling it, so a
 * request stays open until AnswerContacts or AnswerStreaks releases it. The fixture binds mocks
 * and settings, starts the container and sets the mocks' behaviour before it presents the screen,
 * so that requests made on opening are caught too. The test then counts the cells under the screen
 * after each step.
 */
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "missions/api/narrative/ContactDataDetails.h"
#include "missions/api/streaks/GetStreaksResult.h"
#include "missions/narrative/NarrativeSettings.h"
#include "missions/screens/MissionsViewController.h"
#include "missions/streaks/StreakScreens.h"
#include "protocol/settings/GlobalSettings.h"
#include "tests/support/MockNarrativeManager.h"
#include "tests/support/MockStreaksManager.h"
#include "tests/ui/StageTest.h"
#include "ui/tabs/MenuTabButton.h"

namespace Tavro {
namespace {

using Character = Protos::Common::Character;
using testing::_;
using testing::NiceMock;
using testing::Return;

/// The missions screen over a narrative hub and a streaks service that answer only when the test lets them, in the
/// order they were asked.
class MissionsScreenTest : public StageTest {
protected:
    static constexpr Character DAILY_HOST = Character::CHARACTER_SENTRIX;
    static constexpr Character WITH_A_MISSION = Character::CHARACTER_TORVIK;
    // Positions among the MenuTabButtons found under "Tabs", so they depend on the order of the
    // buttons there; at() in SelectTab throws on an index past them.
    static constexpr int DAILIES = 0;
    static constexpr int MISSIONS = 1;

    MissionsScreenTest()
    {
        Container& container = GetContainer();
        container.BindInstance<INarrativeManager>(m_narrative);
        container.BindInstance<IStreaksManager>(m_streaks);
        container
            .BindInstance(Content::Parse<NarrativeSettings>(
                R"({"$type": "NarrativeSettings", "m_dailyMissionCharacter": "CHARACTER_SENTRIX"})"))
            .AsOwnClass();
        StartContainer();
        // Daily missions open at the first level.
        Resolve<IGlobalGameFeatureGateSettings>()->Update({.DailyMissionsMinLevel = 1});
        ON_CALL(m_narrative, GetAllContactDataDetails(_)).WillByDefault([this](const auto& callback) {
            m_contactAnswers.push_back(callback);
        });
        ON_CALL(m_narrative, CharacterHasActiveMission(_)).WillByDefault([](Character character) {
            return character == WITH_A_MISSION;
        });
        // A call without a callback is dropped, since AnswerStreaks calls whatever is stored.
        ON_CALL(m_streaks, GetStreaks(_)).WillByDefault([this](const auto& callback) {
            if (callback)
                m_streakAnswers.push_back(callback);
        });
        m_contacts.emplace_back(DAILY_HOST, nullptr, std::vector<ContactThreadDetailsPtr>{});
        m_contacts.emplace_back(WITH_A_MISSION, nullptr, std::vector<ContactThreadDetailsPtr>{});
        m_screen = Window().Present<MissionsViewController>(true);
        RunSeconds(FADE_SECONDS);
    }

    ~MissionsScreenTest() override { TakeErrors("sprite: No asset template exists"); } // The tabs' icons.

    /// The player taps the tab.
    void SelectTab(int tab) { Tap(*Find(*m_screen, "Tabs")->GetComponentsInChildren<MenuTabButton>().at(tab)); }

    void AnswerContacts()
    {
        // The exchange empties the member before the first callback runs, so a request made from
        // inside a callback waits for the next AnswerContacts instead of growing the vector being
        // looped over.
        for (const auto& answer : std::exchange(m_contactAnswers, {}))
            answer(m_contacts);
        RunFrames();
    }

    void AnswerStreaks()
    {
        for (const auto& answer : std::exchange(m_streakAnswers, {}))
            answer(GetStreaksResult{});
        RunFrames();
    }

    // Counted afresh from the scene on each call, so a row built twice or left behind shows in the
    // number.
    size_t Rows() const { return m_screen->GetComponentsInChildren<MissionThreadCell>().size(); }
    size_t StreakRows() const { return m_screen->GetComponentsInChildren<StreakMissionsCell>().size(); }

    NiceMock<MockNarrativeManager> m_narrative;
    NiceMock<MockStreaksManager> m_streaks;
    std::vector<ContactDataDetails> m_contacts;
    std::vector<Callback<void(const std::vector<ContactDataDetails>&)>> m_contactAnswers;
    std::vector<Callback<void(const GetStreaksResult&)>> m_streakAnswers;
    Ref<MissionsViewController> m_screen;
};

TEST_F(MissionsScreenTest, AnAnswerForATabLeftBeforeItArrivedBuildsNothing)
{
    // Releases whatever was asked since the screen opened, for either tab. Of the two contacts
    // only CHARACTER_TORVIK has an active mission, hence one row.
    SelectTab(MISSIONS);
    AnswerContacts();
    EXPECT_EQ(Rows(), 1u) << "the missions tab's one row, once";

    // Daily, then missions before the streaks arrive, then daily again before they arrive.
    SelectTab(DAILIES);
    AnswerContacts();
    EXPECT_EQ(Rows(), 1u) << "the daily host's row";
    SelectTab(MISSIONS);
    AnswerContacts();
    // AnswerContacts leaves streak callbacks alone, so one asked on the daily tab is released only
    // here, after that tab was left.
    AnswerStreaks();
    EXPECT_EQ(StreakRows(), 0u) << "no streak row on the missions tab";
    SelectTab(DAILIES);
    AnswerContacts();
    SelectTab(MISSIONS);
    SelectTab(DAILIES);
    AnswerContacts();
    // Streak requests from both daily visits can be waiting here; a row for each would make 2.
    AnswerStreaks();
    EXPECT_EQ(StreakRows(), 1u);
    EXPECT_EQ(Rows(), 1u);
    SelectTab(MISSIONS);
    AnswerContacts();
    EXPECT_EQ(StreakRows(), 0u) << "none left behind";
}

} // namespace
} // namespace Tavro
