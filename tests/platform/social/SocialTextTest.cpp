/*
 * Checks the text and paging helpers of the social screens: detection and shaping of right-to-left
 * text, cutting text to a label's width, quiet toggles and tabs. The shaping tests work on plain
 * strings, while the others build a small scene and use its real layout and scrolling. Shaped text
 * is stored in display order, with the first word to be read at the end of the string, and the
 * cutting helper depends on this when it decides which end to keep. Expected cuts are mostly given
 * as properties, such as a common prefix or a width, because exact positions depend on the font.
 */
#include "engine/base/Text.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "platform/social/screens/Indicators.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/TabViewController.h"
#include "platform/social/screens/TruncateTextUtil.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// The helpers under test take UTF-8, where a Hebrew or Arabic letter is several bytes. Comparing
// code points makes one index one character, as the substr calls below need.
std::u32string Codes(const std::string& text)
{
    return Text::ToCodePoints(text);
}

std::string Utf8(std::u32string_view codes)
{
    return Text::FromCodePoints(codes);
}

TEST(SocialRtlTest, RightToLeftIsAnyHebrewOrArabicCharacter)
{
    const std::pair<std::u32string, bool> cases[] = {
        {U"Plain Latin", false}, {U"Кириллица", false}, {U"漢字かな", false}, {U"", false},
        {U"name \u05D0", true},  {U"42 \u0645", true},  {U"\uFB50", true},    {U"x\uFEFC", true},
        {U"\u05FF", true},       {U"\u0700", false},    {U"\uFE6F", false},   {U"\uFF01", false},
    };
    for (const auto& [text, rtl] : cases)
        EXPECT_EQ(RtlExt::IsRtl(Utf8(text)), rtl) << Utf8(text);
}

TEST(SocialRtlTest, ShapingGivesContextualFormsInDisplayOrder)
{
    // Beh, yeh, teh: initial, medial, final forms; reversed for display.
    std::string word = Utf8(U"\u0628\u064A\u062A");
    // Beh is first in the word and so gets its initial form, U+FE91, which the reversal puts last.
    EXPECT_EQ(Codes(RtlExt::RtlFix(word)), (U"\uFE96\uFEF4\uFE91"));

    // A final yeh becomes a final alef maksura; a Farsi yeh is taken for an Arabic one first.
    for (const char32_t yeh : {U'\u064A', U'\u06CC'}) {
        std::string text = Utf8(std::u32string{U'\u0628', yeh});
        EXPECT_EQ(Codes(RtlExt::RtlFix(text)), (U"\uFEF0\uFE91")) << int(yeh);
        // Alone, or after an alef, which joins nothing after it, a yeh is an alef maksura.
        std::string alone = Utf8(std::u32string{yeh});
        // A yeh that joins nothing becomes the plain letter U+0649, not one of the presentation
        // forms.
        EXPECT_EQ(Codes(RtlExt::RtlFix(alone)), (U"\u0649")) << int(yeh);
        std::string afterAlef = Utf8(std::u32string{U'\u0627', yeh});
        EXPECT_EQ(Codes(RtlExt::RtlFix(afterAlef)).front(), U'\u0649') << int(yeh);
    }

    // Lines keep their order and each is reversed; digits keep theirs.
    std::string lines = Utf8(U"\u0645\u0646 12\r\n\u0647\u0648");
    const std::u32string shaped = Codes(RtlExt::RtlFix(lines));
    // The seven characters are "12", a space, the two shaped letters, CR and LF. The number moves
    // to the front of its line but does not become "21", and the line break stays at the end.
    EXPECT_EQ(shaped.substr(0, 7), (U"12 \uFEE6\uFEE3\r\n"));
    EXPECT_EQ(shaped.substr(7), (U"\uFEEE\uFEEB"));

    std::string empty;
    EXPECT_EQ(RtlExt::RtlFix(empty), "");
}

/// A label of a given width and the text helpers on it.
class SocialTextTest : public UiTest {
protected:
    SocialTextTest() { CapturePlatformLog(); }

    // The extra fields are pasted directly behind "markup": false, so a text passed for them has
    // to begin with a comma.
    Label& ShowLabel(float width, std::string_view fields = "")
    {
        Show(fmt::format(R"("Text": {{"RectTransform": {{"anchor": "TopLeft", "size": [{}, 40]}},
                                       "Label": {{"size": 20, "markup": false{}}}}})",
                         width, fields));
        return Get<Label>("Text");
    }

    /// How wide the text is, set on one line.
    float WidthOf(const Label& label, std::string_view text) { return label.LayOut(text, std::nullopt).Size().x; }
};

TEST_F(SocialTextTest, LeftToRightTextIsCutOnItsLastLineWithinTheWidth)
{
    Label& label = ShowLabel(200);
    EXPECT_EQ(TruncateTextUtil::GetText(label, "Word"), "Word");
    // GetText does more than return the text: it also leaves it on the label.
    EXPECT_EQ(label.GetText(), "Word");

    const std::string longText = "A rather long sentence that runs well past a single line of the label";
    for (const int lines : {1, 2}) {
        const std::string cut = TruncateTextUtil::GetText(label, longText, std::nullopt, lines);
        ASSERT_THAT(cut, EndsWith("...")) << lines;
        const std::string kept = cut.substr(0, cut.size() - 3);
        EXPECT_THAT(longText, StartsWith(kept));
        EXPECT_EQ(label.LayOut(cut, 200.f).Lines().size(), size_t(lines)) << cut;
        // The kept part of the last line and the suffix stay narrower than the label.
        const TextBlock block = label.LayOut(cut, 200.f);
        // The end of a line is one past its last character, so end - 1 is the last dot of the
        // suffix, and its x plus its advance is the right edge of the text.
        const TextBlock::Line last = block.Lines().back();
        EXPECT_LT(block.Places()[last.end - 1].x + block.Places()[last.end - 1].advance, 200.f) << cut;
        // One character more would still fit or touch: the cut is close, not a word early.
        EXPECT_GT(WidthOf(label, longText.substr(0, kept.size() + 3) + "..."), 200.f - 3 * 20.f) << cut;
    }
    EXPECT_EQ(TruncateTextUtil::GetText(label, longText, std::string("~"), 1).back(), '~');
    // Zero lines can hold no text, not even the suffix, so this is an error of the caller and not
    // an empty result.
    EXPECT_THROW(TruncateTextUtil::GetText(label, longText, std::nullopt, 0), ArgumentError);
}

TEST_F(SocialTextTest, ACutOnALineBreakDropsTheLineFeedAndKeepsACarriageReturn)
{
    Label& label = ShowLabel(400);
    // Both lines are short enough for the label; it is the break that ends the one permitted line.
    // Only the line feed is removed, so the carriage return of a CR LF pair stays in front of the
    // suffix.
    EXPECT_EQ(TruncateTextUtil::GetText(label, "Short\nnext"), "Short...");
    EXPECT_EQ(TruncateTextUtil::GetText(label, "Short\r\nnext"), "Short\r...");
}

TEST_F(SocialTextTest, RightToLeftTextKeepsTheLastWordsAfterTheSuffix)
{
    Label& label = ShowLabel(140);
    // Shaped text in display order: the sentence starts with the last word of the string.
    std::string sentence =
        Utf8(U"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643 \u0641\u064A \u0627\u0644\u0644\u0639\u0628"
             U"\u0629 \u0645\u0639 \u0627\u0644\u0623\u0635\u062F\u0642\u0627\u0621 2026 12");
    // RtlFix rewrites the string it is given, so from here on sentence holds the shaped text that
    // the cuts are compared with.
    RtlExt::RtlFix(sentence);
    // Makes sure that the text is too long for one line; otherwise nothing would be cut and the
    // checks below would prove nothing.
    ASSERT_GT(label.LayOut(sentence, 140.f).Lines().size(), 1u);
    label.SetLineSpacing(1.5f);
    const std::string cut = TruncateTextUtil::GetText(label, sentence);
    ASSERT_THAT(cut, StartsWith("..."));
    // The end of the string is the start of the sentence, so the cut drops characters from the
    // front and puts the suffix there.
    EXPECT_THAT(sentence, EndsWith(cut.substr(3)));
    EXPECT_EQ(label.LayOut(cut, 140.f).Lines().size(), 1u);
    EXPECT_FLOAT_EQ(label.LineSpacing(), -1.5f) << "right-to-left lines stack upwards";
    // The sign follows from the direction of the text and is not flipped on each call: -1.5 stays
    // -1.5, and left-to-right text brings back 1.5.
    TruncateTextUtil::GetText(label, sentence);
    EXPECT_FLOAT_EQ(label.LineSpacing(), -1.5f) << "a second measure keeps the sign";
    TruncateTextUtil::GetText(label, "left to right");
    EXPECT_FLOAT_EQ(label.LineSpacing(), 1.5f);

    // A first word wider than the label leaves the suffix alone.
    const std::string wide = Utf8(U"\u0645 ") + Utf8(std::u32string(30, U'\uFE8E'));
    EXPECT_EQ(TruncateTextUtil::GetText(label, wide), "...");
}

TEST_F(SocialTextTest, NeighbouringLeftToRightWordsStayTogether)
{
    Label& label = ShowLabel(140);
    // "12 345" may not be split: it goes whole or not at all.
    const std::string text = Utf8(U"\u0645\u0645\u0645\u0645\u0645\u0645\u0645\u0645\u0645\u0645 12 345");
    const std::string cut = TruncateTextUtil::GetText(label, text);
    // The font decides whether the pair fits into the label, so both outcomes are accepted. What
    // must not appear is "...345", which would separate the two numbers.
    EXPECT_TRUE(cut == "...12 345" || cut == "...") << cut;
}

TEST_F(SocialTextTest, AToggleSetQuietlyRaisesNothing)
{
    Show(R"("Switch": {"Toggle": {}})");
    Toggle& toggle = Get<Toggle>("Switch");
    int heard = 0;
    toggle.ValueChanged += Unowned([&](bool) { ++heard; });
    UiExt::SetValueWithoutInvokingOnValueChange(toggle, true);
    EXPECT_TRUE(toggle.IsOn());
    // An ordinary change after the quiet one. A count of 1 shows that the quiet change was not
    // heard and that the listener was not lost to keep it silent.
    toggle.SetOn(false);
    EXPECT_EQ(heard, 1) << "its listeners stay";
}

TEST_F(SocialTextTest, TabsFillTheirPagesAndTheIndicatorFollowsThePageTheListRestsOn)
{
    // Dot and Page are inactive because they serve as templates: the indicator makes one dot for
    // each tab, and the list makes its cells from the page.
    Show(R"("Tabs": {"RectTransform": {"anchor": "TopLeft", "size": [300, 200]},
                     "ScrollRect": {"horizontal": true, "vertical": false}, "RecyclingList": {},
                     "TabViewController": {"scroller": ".", "selectedTabIndicator": "Dots"},
                     "children": {"Content": {}}},
            "Dots": {"SelectedTabIndicator": {"m_progressImagePrefab": "Dot", "m_progressImagesParent": ".",
                                              "m_backButton": "Back", "m_nextButton": "Next"},
                     "children": {"Back": {}, "Next": {}}},
            "Dot": {"active": false, "Image": {}, "ToggleableImage": {"m_currentImage": "."}},
            "Page": {"active": false, "RecycledCell": {}})");
    TabViewController& tabs = Get<TabViewController>("Tabs");
    const Ref<RecycledCell> page = Get<RecycledCell>("Page");
    std::vector<std::string> filled;
    const auto fill = [&](const Ref<RecycledCell>& cell) { filled.push_back(cell->ObjectName()); };
    // Three tabs made from the same template, starting at 0 and each 300 wide, so page n rests at
    // an offset of n * 300.
    tabs.Initialize({{page, fill}, {page, fill}, {page, fill}}, 0, 300);
    RunFrames(2);
    const auto& indicator = Get<SelectedTabIndicator>("Dots");
    EXPECT_EQ(indicator.DotCount(), 3u);
    EXPECT_EQ(indicator.CurrentIndex(), 0);
    EXPECT_FALSE(At("Dots/Back").IsActiveSelf());
    EXPECT_TRUE(At("Dots/Next").IsActiveSelf());
    // Only the page in view has been filled; the others wait until they are scrolled to.
    EXPECT_EQ(filled, (std::vector<std::string>{"Cell 0"}));

    Drag(Middle("Tabs"), {-5, 0}, 4); // slow and short: the page stays
    // Proves that the list did follow the finger, so that the return to 0 after lifting is a real
    // snap back.
    EXPECT_GE(Get<ScrollRect>("Tabs").Offset().x, 10);
    Lift();
    RunSeconds(1);
    EXPECT_NEAR(Get<ScrollRect>("Tabs").Offset().x, 0, 0.01);
    EXPECT_EQ(indicator.CurrentIndex(), 0);

    tabs.Next();
    // Called while the first turn is still under way. It has to count from the page being turned
    // to, which gives 2 * 300 = 600 and not 300.
    tabs.Next();
    RunSeconds(1);
    EXPECT_NEAR(Get<ScrollRect>("Tabs").Offset().x, 600, 0.01);
    EXPECT_EQ(indicator.CurrentIndex(), 2);
    EXPECT_TRUE(At("Dots/Back").IsActiveSelf());
    EXPECT_FALSE(At("Dots/Next").IsActiveSelf());
    EXPECT_EQ(filled.back(), "Cell 2");

    Drag(Middle("Tabs"), {40, 0}, 5); // a flick back turns one page, however far it would coast
    Lift();
    RunSeconds(1);
    EXPECT_NEAR(Get<ScrollRect>("Tabs").Offset().x, 300, 0.01);
    EXPECT_EQ(indicator.CurrentIndex(), 1);

    // The page must be kept, not the offset: page 1 moves from 1 * 300 to 1 * 400, whereas an
    // unchanged 300 would rest between two pages.
    tabs.OnScreenResize(400);
    RunFrames(2);
    EXPECT_FLOAT_EQ(tabs.GetCellViewSize(Get<RecyclingList>("Tabs"), 0), 400);
    RunSeconds(1);
    EXPECT_NEAR(Get<ScrollRect>("Tabs").Offset().x, 400, 0.01) << "the same page, now wider";
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial
