/*
 * Checks two parts of the settings: the choice of speaker icon for a volume, and the paging of the
 * licences screen. The icon comes from a static function, so that test needs no stage. The paging
 * tests present the real screen over a generated notice or over the authored ones, turn its pages
 * and read its labels and buttons.
 */
#include "account/settings/LicensesViewController.h"
#include "account/settings/SettingsViewController.h"
#include "engine/ui/text/Label.h"
#include "tests/ui/StageTest.h"
#include "ui/api/icons/UIIconType.h"
#include "ui/controls/UIButton.h"

#include <nlohmann/json.hpp>

namespace Tavro {
namespace {

// The values sit on both sides of each bound: only 0 is mute, 0.33 is the first middle volume and
// 0.66 the first high one.
TEST(SettingsScreen, TheSpeakerFollowsTheVolumeInFourSteps)
{
    const std::pair<float, UIIconType> CASES[] = {
        {0.0f, UIIconType::VolumeMute}, {0.01f, UIIconType::VolumeLow}, {0.32f, UIIconType::VolumeLow},
        {0.33f, UIIconType::VolumeMid}, {0.65f, UIIconType::VolumeMid}, {0.66f, UIIconType::VolumeHigh},
        {1.0f, UIIconType::VolumeHigh},
    };
    for (const auto& [volume, icon] : CASES)
        EXPECT_EQ(SettingsViewController::VolumeIcon(volume), icon) << volume;
}

class LicencesTest : public StageTest {
protected:
    LicencesTest() { StartContainer(); }

    /// The screen over a notice of that many numbered lines, fifty to a page.
    Ref<LicensesViewController> Open(int lines)
    {
        std::string text;
        // Numbered from 1 and each ended by a line break, so the first line of a page tells where
        // the page was cut.
        for (int line = 1; line <= lines; ++line)
            text += "line " + std::to_string(line) + "\n";
        // Dumping the text as JSON adds the quotes and escapes the line breaks, which a JSON
        // string may not hold as they are.
        const std::string json =
            R"({"from": "@builtin/account/settings/Licenses", "LicensesViewController": {"m_pageLineCount": 50,
            "m_totalLicensesString": )"
            + nlohmann::json(text).dump() + "}}";
        const auto screen = Window().Present(Content::Parse<LicensesViewController>(json), false);
        // The labels are read only after the screen has had frames to fill them.
        RunFrames(2);
        return screen;
    }

    static std::string TextOf(const Component& screen, std::string_view name)
    {
        return Find(screen, name)->GetComponent<Label>()->GetText();
    }
    static bool IsDisabled(const Component& screen, std::string_view name)
    {
        return Find(screen, name)->GetComponent<UIButton>()->Disabled();
    }
};

TEST_F(LicencesTest, PagesOfFiftyLinesCountAndCloseTheirEnds)
{
    const auto screen = Open(120);
    EXPECT_EQ(TextOf(*screen, "Page"), "1/3");
    EXPECT_TRUE(IsDisabled(*screen, "Back"));
    EXPECT_FALSE(IsDisabled(*screen, "Forward"));

    screen->PageForward();
    screen->PageForward();
    EXPECT_EQ(TextOf(*screen, "Page"), "3/3");
    EXPECT_TRUE(IsDisabled(*screen, "Forward"));
    const std::string last = TextOf(*screen, "Text");
    EXPECT_TRUE(last.starts_with("line 101\n")) << last;
    EXPECT_TRUE(last.ends_with("line 120\n")) << last;

    screen->PageBackward();
    EXPECT_EQ(TextOf(*screen, "Page"), "2/3");
    EXPECT_TRUE(TextOf(*screen, "Text").starts_with("line 51\n"));
}

// Seven lines still make one page, with both buttons off. No text at all makes zero pages, an
// empty label and one logged error.
TEST_F(LicencesTest, AShortNoticeIsOnePageAndAnEmptyOneIsAnError)
{
    const auto shortOne = Open(7);
    EXPECT_EQ(TextOf(*shortOne, "Page"), "1/1");
    EXPECT_TRUE(IsDisabled(*shortOne, "Back"));
    EXPECT_TRUE(IsDisabled(*shortOne, "Forward"));
    // The first screen is dismissed and given frames to go before the second one opens.
    shortOne->Dismiss(false);
    RunFrames(2);

    const auto empty = Open(0);
    EXPECT_EQ(TakeErrors("we don't have valid page number for our legal text"), 1);
    EXPECT_EQ(TextOf(*empty, "Text"), "");
    EXPECT_EQ(empty->TotalPages(), 0);
}

TEST_F(LicencesTest, TheAuthoredNoticesArePagedWholeWithNoNoticeSplitAcrossTwoPages)
{
    const auto screen = Window().Present(
        Content::Parse<LicensesViewController>(R"({"from": "@builtin/account/settings/Licenses"})"), false);
    RunFrames(2);
    // With a single page the check of a page's end against the next one's start would never run.
    ASSERT_GE(screen->TotalPages(), 2);
    std::string previous;
    for (int32_t page = 1; page <= screen->TotalPages(); ++page) {
        const std::string text = TextOf(*screen, "Text");
        // A page opens on a notice's name and the page before it ended on the blank line after a notice.
        EXPECT_FALSE(text.empty() || text.starts_with('\n')) << "page " << page << ":\n" << text;
        if (page > 1)
            EXPECT_TRUE(previous.ends_with("\n\n")) << "page " << page - 1 << " ends inside a notice:\n" << previous;
        // Kept so that the next round can check how this page ended, once it is known that another
        // page follows.
        previous = text;
        screen->PageForward();
    }
}

} // namespace
} // namespace Tavro
