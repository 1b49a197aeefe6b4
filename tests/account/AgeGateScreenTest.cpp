/*
 * Drives the age gate screen on a stage with the clock fixed at noon on 28 December 2026, so the
 * year list and the age limit have known values. The tests pick entries by index in the month, day
 * and year dropdowns, then read back the shown value or tap Continue. The screen reports each
 * submitted date through a pass or a fail event, which the fixture collects in two vectors.
 */
#include "account/agegate/FTUEAgeGateViewController.h"
#include "engine/ports/HostSettings.h"
#include "engine/runtime/Time.h"
#include "platform/plugin/native/QxEntryPoints.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"
#include "ui/dropdowns/UIDropdownView.h"

namespace Tavro {
namespace {

using testing::ElementsAre;

class AgeGateScreenTest : public StageTest {
protected:
    AgeGateScreenTest()
    {
        // The platform's age gate asks the phone for its country.
        HostSettings::Set(Veltrix::Quarnix::QxEntryPoints::LIBRARY_SETTING,
                          std::filesystem::read_symlink("/proc/self/exe").replace_filename("libVeltrixLabsPlugin.so"));
        // The clock is set before the screen is presented, because the year list counts back from
        // the current year.
        Time::SetUtcNow(DateTime(2026, 12, 28, 12));
        m_screen = Window().Present<FTUEAgeGateViewController>(false);
        RunSeconds(FADE_SECONDS);
        m_screen->OnAgeGateDidPass += Unowned([this](DateTime date) { m_passed.push_back(date); });
        m_screen->OnAgeGateDidFail += Unowned([this](DateTime date) { m_failed.push_back(date); });
    }

    Ref<UIDropdownView> Dropdown(std::string_view name) const
    {
        return Find(*m_screen, name)->GetComponent<UIDropdownView>();
    }
    Ref<UIDropdownView> Month() const { return Dropdown("Month"); }
    Ref<UIDropdownView> Day() const { return Dropdown("Day"); }
    Ref<UIDropdownView> Year() const { return Dropdown("Year"); }

    /// Chooses as the player does, through the dropdown's own event.
    static void Choose(UIDropdownView& dropdown, int index)
    {
        // The index is set before the event is raised, so a handler that reads the dropdown finds
        // the new choice.
        dropdown.SetSelectedIndex(index);
        dropdown.DidSelect(index);
    }

    Ref<FTUEAgeGateViewController> m_screen;
    std::vector<DateTime> m_passed;
    std::vector<DateTime> m_failed;
};

TEST_F(AgeGateScreenTest, ListsStartAtTheSecondEntryAndTheDaysAreThoseOfTheMonthShown)
{
    ASSERT_TRUE(m_screen);
    EXPECT_EQ(Month()->SelectedValue(), "2");
    EXPECT_EQ(Day()->SelectedValue(), "2");
    EXPECT_EQ(Year()->SelectedValue(), "2025");
    EXPECT_EQ(Year()->SelectedIndex(), 1);

    // February of 2025 has 28 days, whatever today's month.
    Choose(*Day(), 27);
    EXPECT_EQ(Day()->SelectedValue(), "28");
    // Index 28 would be the 29th, so the throw shows that the list holds exactly 28 days.
    EXPECT_THROW(Day()->SetSelectedIndex(28), OutOfRangeError);
}

TEST_F(AgeGateScreenTest, TheChosenDayStaysWithinTheMonth)
{
    struct Case {
        int yearIndex;
        int month;
        const char* day;
    };
    // From the 31st of January to February of a leap year, of a common year, then to April.
    Choose(*Month(), 0);
    // January must be chosen first: index 30 does not exist in the February list the screen opens
    // with.
    Choose(*Day(), 30);
    // The steps build on each other. The 31st is cut to 29 in February 2024 and to 28 in February
    // 2025, and April does not bring the old choice back.
    for (const Case& step : {Case{2, 2, "29"}, Case{1, 2, "28"}, Case{1, 4, "28"}}) {
        Choose(*Year(), step.yearIndex);
        Choose(*Month(), step.month - 1);
        EXPECT_EQ(Day()->SelectedValue(), step.day) << Year()->SelectedValue().value_or("") << "-" << step.month;
    }
}

TEST_F(AgeGateScreenTest, TheYearsEndWithThisOneAndGoBackAHundred)
{
    // Index 0 is 2026, so index 99 is 2026 - 99 = 1927, the last of a hundred entries.
    Year()->SetSelectedIndex(99);
    EXPECT_EQ(Year()->SelectedValue(), "1927");
    EXPECT_THROW(Year()->SetSelectedIndex(100), OutOfRangeError);
}

TEST_F(AgeGateScreenTest, SubmittingJudgesTheDateByTheMinimumAge)
{
    // The default minimum age is 13; the 28th of December 2013 is that birthday today.
    const int thirteenYearsAgo = 13;
    // The age serves as the index, since entry n lies n years before 2026: entry 13 is 2013.
    Choose(*Year(), thirteenYearsAgo);
    Choose(*Month(), 11);
    Choose(*Day(), 27);
    Tap(*Find(*m_screen, "Continue"));
    Choose(*Day(), 28);
    Tap(*Find(*m_screen, "Continue"));

    EXPECT_THAT(m_passed, ElementsAre(DateTime(2013, 12, 28)));
    EXPECT_THAT(m_failed, ElementsAre(DateTime(2013, 12, 29)));
}

TEST_F(AgeGateScreenTest, ReopeningRebuildsTheLists)
{
    Choose(*Month(), 0);
    Choose(*Year(), 5);
    m_screen->GetSceneObject().SetActive(false);
    m_screen->GetSceneObject().SetActive(true);
    EXPECT_EQ(Month()->SelectedValue(), "2");
    EXPECT_EQ(Year()->SelectedValue(), "2025");
    // Twelve months fit and a thirteenth does not, so reopening replaced the entries instead of
    // appending to them.
    Month()->SetSelectedIndex(11);
    EXPECT_THROW(Month()->SetSelectedIndex(12), OutOfRangeError);
}

} // namespace
} // namespace Tavro
