/*
 * Checks where rectangles end up, from plain anchors and margins to lists, grids and panels that
 * grow with their text. A scene is shown, perhaps changed, given frames or an explicit rebuild to
 * settle, and then read back. Box reports whole pixels from the top left, whereas offsets,
 * positions and ScreenRect count upwards from the bottom, so expected numbers differ between the
 * two. Tests of text measure the label first and build their expectations on that, which keeps
 * font metrics out of the numbers.
 */
#include "engine/input/Screen.h"
#include "engine/ui/layout/ListLayout.h"
#include "engine/ui/text/Label.h"
#include "tests/engine/ui/UiTest.h"

namespace Engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AuthoredRectanglesLandWhereTheySay)
{
    // Margins go left, top, right, bottom: 540 − 10 − 30 = 500 wide and 960 − 20 − 40 = 900 high.
    // A position counts upwards from the anchor, so -40 puts the 60 high box at 480 + 40 − 30 =
    // 490 from the top. In the last row the anchors span 270 pixels and the size of -20 is added
    // to that, leaving 250.
    const std::pair<const char*, Rect> cases[] = {
        {"", {0, 0, 540, 960}},
        {R"("margin": [10, 20, 30, 40])", {10, 20, 500, 900}},
        {R"("size": [200, 60], "position": [0, -40])", {170, 490, 200, 60}},
        {R"("anchor": "Top", "size": [0, 80], "margin": [16, 8])", {16, 8, 508, 80}},
        {R"("anchor": "BottomRight", "size": [64, 64], "margin": 16)", {460, 880, 64, 64}},
        {R"("anchorMin": [0.5, 0], "anchorMax": [1, 0], "pivot": [0, 0], "size": [-20, 50])", {270, 910, 250, 50}},
    };
    for (const auto& [fields, expected] : cases) {
        // The parent is authored without a RectTransform and must still hand the full canvas on to
        // its child.
        Show(fmt::format(R"("Bare": {{"children": {{"A": {{"RectTransform": {{{}}}}}}}}})", fields));
        EXPECT_EQ(Box("Bare/A"), expected) << fields;
    }
}

TEST_F(LayoutTest, AnInactiveRectangleKeepsItsGeometry)
{
    Show(R"("A": {"active": false})");
    RectTransform& rect = RectTransform::Of(At("A"));
    rect.SetPivot({0, 1});
    // The offsets are those of the lower left and upper right corners, so the top edge is 40 below
    // the parent's and the height is 960 − 20 − 40 = 900.
    rect.SetOffsets({10, 20}, {-30, -40});
    EXPECT_EQ(Box("A"), (Rect{10, 40, 500, 900}));
    // The pivot is at the top, so the box shrinks from below and its top stays at 40.
    rect.SetSize(Axis::Vertical, 100);
    EXPECT_EQ(Box("A"), (Rect{10, 40, 500, 100}));
    // The local position is that of the pivot seen from the parent's middle: 10 − 270 and 480 −
    // 40.
    EXPECT_EQ(rect.GetTransform().LocalPosition(), (Vector3{-260, 440, 0}));
}

TEST_F(LayoutTest, ANewScreenSizeRescalesTheCanvasAndReachesNestedLayouts)
{
    Show(R"("Bare": {"children": {"Row": {"ListLayout": {"axis": "Horizontal", "expand": true},
                                          "children": {"A": {}, "B": {}}}}})");
    int changes = 0;
    Get<RectTransform>("Bare/Row/B").SizeChanged += Unowned([&] { ++changes; });
    RunFrames(3);
    // Frames in which nothing changes must not report sizes.
    EXPECT_EQ(changes, 0);

    // The scale is the smaller of 1440 / 540 and 1920 / 960, which is 2. The canvas becomes 720 by
    // 960, and each of the two children gets 360 of its width, or 720 on the screen.
    Screen::SetSize(1440, 1920);
    RunFrames();
    // The new size must arrive in one step, without sizes in between being reported.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Get<RectTransform>("Bare/Row/B").Size(), (Vector2{360, 960}));
    EXPECT_EQ(Get<RectTransform>("Bare/Row/B").ScreenRect(), (Rect{720, 0, 720, 1920}));
}

TEST_F(LayoutTest, AListSharesItsRoomAndFollowsItsChildren)
{
    Show(R"("List": {"ListLayout": {"padding": 20, "spacing": 10, "align": "Top"}, "children": {
        "Bar": {"RectTransform": {"size": [0, 50]}},
        "Backdrop": {"LayoutElement": {"ignore": true}},
        "Body": {"LayoutElement": {"flexible": [-1, 1]}},
        "Ok": {"RectTransform": {"size": [100, 40]}}}})");
    EXPECT_EQ(Box("List/Bar"), (Rect{20, 20, 500, 50}));
    EXPECT_EQ(Box("List/Backdrop"), (Rect{0, 0, 540, 960}));
    // Body takes what is left: 960 less 40 of padding, 50 for Bar, 40 for Ok and two gaps of 10
    // makes 810. The ignored Backdrop uses up neither room nor a gap.
    EXPECT_EQ(Box("List/Body"), (Rect{20, 80, 500, 810}));
    EXPECT_EQ(Box("List/Ok"), (Rect{220, 900, 100, 40}));

    At("List/Bar").SetActive(false);
    RunFrames();
    // An inactive child gives back its gap along with its height, so Body gains 60.
    EXPECT_EQ(Box("List/Body"), (Rect{20, 20, 500, 870}));

    At("List/Bar").SetActive(true);
    Get<RectTransform>("List/Ok").SetSize(Axis::Vertical, 140);
    // Settles the list at once, with no frame run in between.
    Layouts::RebuildNow(Get<RectTransform>("List"));
    EXPECT_EQ(Box("List/Body"), (Rect{20, 80, 500, 710})) << "What it was given before is not what it asks for";
}

TEST_F(LayoutTest, WrappedTextGrowsThePanelsAroundIt)
{
    Show(
        R"("Panel": {"RectTransform": {"anchor": "Top", "size": [200, 0]}, "SizeFitter": {}, "ListLayout": {"padding": 10},
        "children": {"Inner": {"ListLayout": {}, "children": {"Text": {"Label": {"text": "One"}}}},
                     "Ok": {"RectTransform": {"size": [0, 40]}}}})");
    Label& label = Get<Label>("Panel/Inner/Text");
    const float line = label.PreferredHeight();
    // The 60 are two paddings of 10 and the 40 of Ok; the rest is one line of text.
    EXPECT_NEAR(Box("Panel").height, 60 + line, 1);

    label.SetText("Somewhat lengthier wording overflowing");
    // The text's new height has to pass through Inner to the list and on to the fitted panel.
    RunFrames();
    ASSERT_EQ(label.LineCount(), 3);
    EXPECT_NEAR(Box("Panel").height, 60 + 3 * line, 1);
    EXPECT_NEAR(Box("Panel/Ok").y, 10 + 3 * line, 1);
}

TEST_F(LayoutTest, ANegativeLineSpacingStacksLinesUpwardsFromTheBlocksTop)
{
    Show(R"("Text": {"RectTransform": {"anchor": "TopLeft", "size": [100, 200]}, "Label": {"text": "One two three"}})");
    Label& label = Get<Label>("Text");
    const TextBlock down = label.LayOut(label.GetText(), 100.f);
    label.SetLineSpacing(-1);
    const TextBlock up = label.LayOut(label.GetText(), 100.f);
    // With a single line, first and last would be the same and the checks below would prove
    // nothing.
    ASSERT_GE(up.Lines().size(), 2u);
    EXPECT_EQ(up.Size(), down.Size());
    EXPECT_FLOAT_EQ(up.Lines().front().top, down.Lines().back().top) << "the first line is the lowest";
    EXPECT_FLOAT_EQ(up.Lines().back().top, 0);
}

TEST_F(LayoutTest, LinesBreakBetweenWordsAndCutOnlyAWordThatFitsNoLine)
{
    Show(R"("Text": {"RectTransform": {"anchor": "TopLeft", "size": [100, 200]}, "Label": {"text": ""}})");
    const Label& label = Get<Label>("Text");
    // Room for two words and a pixel to spare, so that each text in the table has to wrap.
    const float width = label.LayOut("ID_NAME_", std::nullopt).Size().x + 1;
    const struct {
        const char* text;
        char breaksAfter; ///< What every line but the last ends with, unless a word is cut.
        bool cutsWords;
    } cases[] = {
        {"ID_NAME_ID_NAME_ID_NAME", '_', false},
        {"NAME-NAME-NAME-NAME", '-', false},
        {"NAME NAME NAME NAME", ' ', false},
        {"IDNAMEIDNAMEIDNAME", 0, true},
    };
    for (const auto& [text, breaksAfter, cutsWords] : cases) {
        const MarkedText marked = label.Mark(text);
        const TextBlock block = label.LayOut(text, width);
        ASSERT_GT(block.Lines().size(), 1u) << text;
        EXPECT_EQ(block.CutsWords(), cutsWords) << text;
        // A line's end is one past its last character, so end − 1 is what it breaks after; a space
        // at the break thus belongs to the line before it. The last line ends with the text and is
        // left out.
        for (const TextBlock::Line& line : block.Lines().first(block.Lines().size() - 1)) {
            if (!cutsWords)
                EXPECT_EQ(marked.characters[line.end - 1].code, char32_t(breaksAfter)) << text;
        }
    }
}

TEST_F(LayoutTest, AWordTooLongForItsLineShrinksToStayWhole)
{
    Show(R"("Text": {"RectTransform": {"anchor": "TopLeft", "size": [100, 200]}, "Label": {"text": ""}})");
    Label& label = Get<Label>("Text");
    // Measured with no width limit, so the word stands on one line at full size.
    const float wordWidth = label.LayOut("COMPANIONS", std::nullopt).Size().x;
    // A little too long shrinks whole; far too long for the smallest size is still cut, as before.
    const struct {
        float width;
        float minFontSize;
        bool cutsWords;
    } cases[] = {{wordWidth * 0.8f, 0, false}, {wordWidth * 0.8f, 10, false}, {wordWidth * 0.3f, 0, true}};
    for (const auto& [width, minFontSize, cutsWords] : cases) {
        RectTransform::Of(At("Text")).SetSize(Axis::Horizontal, width);
        label.SetMinFontSize(minFontSize);
        label.SetText("ID_MAP_COMPANIONS");
        EXPECT_EQ(label.CutsWords(), cutsWords) << width << " " << minFontSize;
        // The break falls after ID_MAP_, leaving the long word whole on a line of its own.
        if (!cutsWords)
            EXPECT_EQ(label.LineCount(), 2) << width << " " << minFontSize;
        label.SetText("");
    }
}

TEST_F(LayoutTest, GridsFillTheirLines)
{
    // Three columns fit, as 3 × 150 + 2 × 10 = 470 is within 540, so D opens the second row at y
    // 110. Centred, the 470 by 210 block starts at 35 and 375, which puts D at 485. Starting from
    // the lower right, D is the rightmost cell of the upper row.
    const std::pair<const char*, Vector2> fourthCell[] = {
        {R"("align": "TopLeft")", {0, 110}},
        {R"("align": "Center")", {35, 485}},
        {R"("constraint": "FixedColumnCount", "count": 2)", {160, 110}},
        {R"("constraint": "FixedRowCount", "count": 3, "startAxis": "Vertical")", {160, 0}},
        {R"("startCorner": "LowerRight")", {320, 0}},
    };
    for (const auto& [fields, corner] : fourthCell) {
        // Empty has no children, so a grid with nothing to place is laid out along with each row.
        Show(fmt::format(R"("Grid": {{"GridLayout": {{"cellSize": [150, 100], "spacing": [10, 10], {}}},
            "children": {{"A": {{}}, "B": {{}}, "C": {{}}, "D": {{}}}}}}, "Empty": {{"GridLayout": {{}}}})",
                         fields));
        EXPECT_EQ(Box("Grid/D"), (Rect{corner.x, corner.y, 150, 100})) << fields;
    }
}

} // namespace
} // namespace Engine
