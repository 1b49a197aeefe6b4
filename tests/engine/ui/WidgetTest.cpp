/*
 * Plays whole gestures and keystrokes on toggles, sliders, text fields, scroll rects and recycling
 * lists. Handlers subscribed at the start collect events into local lists, which are compared at
 * the end, so both a missing and a surplus notification fail. Input is queued and then played, and
 * where the order within one frame matters a test runs a single frame instead of draining the
 * queue. Touch points count from the bottom of the screen, the boxes compared against from the
 * top.
 */
#include "engine/ui/Selection.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/engine/ui/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using WidgetTest = UiTest;

TEST_F(WidgetTest, TogglesNotifyOnlyOfChangesAndKeepOneOfAGroupOn)
{
    Show(R"("Row": {"ListLayout": {"expand": true}, "ToggleGroup": {}, "children": {
        "A": {"Toggle": {"group": "..", "isOn": true}},
        "B": {"Toggle": {"group": "..", "mark": "Tick"}, "children": {"Tick": {}}}}})");
    std::vector<std::string> changes;
    for (const char* name : {"Row/A", "Row/B"})
        Get<Toggle>(name).ValueChanged +=
            Unowned([&changes, name](bool isOn) { changes.push_back(fmt::format("{} {}", name, isOn)); });
    EXPECT_FALSE(At("Row/B/Tick").IsActiveSelf());

    // Switching B on turns A off first, hence the order of the two events. The second tap would
    // leave the group with none on and is ignored, and setting B to what it already is reports
    // nothing.
    Tap("Row/B");
    Tap("Row/B");
    Get<Toggle>("Row/B").SetOn(true);
    EXPECT_TRUE(At("Row/B/Tick").IsActiveSelf());
    // Being silent covers the whole group: B goes off as well, and neither adds to the changes.
    Get<Toggle>("Row/A").SetOnSilently(true);
    EXPECT_FALSE(Get<Toggle>("Row/B").IsOn());
    EXPECT_THAT(changes, ElementsAre("Row/A false", "Row/B true"));
}

TEST_F(WidgetTest, ASliderFollowsTheFinger)
{
    Show(R"("S": {"RectTransform": {"size": [200, 40]}, "Slider": {"max": 10, "wholeNumbers": true, "fill": "Fill"},
        "children": {"Fill": {"RectTransform": {}}}})");
    std::vector<float> values;
    Get<Slider>("S").ValueChanged += Unowned([&](float value) { values.push_back(value); });
    // The slider runs from x 170 to 370, 20 pixels to a unit. The press at 212 is 2.1 and gives 2,
    // the step to 312 is 7.1 and gives 7, and 412 is held to 10. The last step changes nothing and
    // so sends no event.
    Drag({212, 480}, {100, 0}, 3);
    EXPECT_THAT(values, ElementsAre(2, 7, 10));
    Get<Slider>("S").SetValue(3);
    // A value of 3 out of 10 fills 60 of the 200 pixels.
    EXPECT_EQ(Box("S/Fill"), (Rect{170, 460, 60, 40}));
}

TEST_F(WidgetTest, AFieldTakesOnlyWhatItsTypeAndLimitAllow)
{
    // The limit counts UTF-16 units: a, an emoji and b make 1 + 2 + 1 = 4, and the next emoji no
    // longer fits. A minus is taken only at the front, and a point or an at sign only once. The
    // last row shows that typed tags stay text and that a line break is dropped.
    const std::array<const char*, 3> cases[] = {
        {R"("limit": 4)", "a😀b😀c", "a😀b"},
        {R"("contentType": "IntegerNumber")", "-1a-2.5", "-125"},
        {R"("contentType": "DecimalNumber")", "1.2.3", "1.23"},
        {R"("contentType": "EmailAddress")", "a b@c@.d", "ab@c.d"},
        {R"("contentType": "Pin")", "12x3", "•••"},
        {"", "<b>x\n", "<b>x"},
    };
    for (const auto& [fields, typed, shown] : cases) {
        Show(fmt::format(R"("F": {{"TextField": {{{}}}}})", fields));
        Tap("F");
        InputFeed::TypeText(typed);
        PlayInput();
        EXPECT_EQ(Get<TextField>("F").GetLabel().PlainText(), shown);
    }
}

TEST_F(WidgetTest, AFieldIsEditedWhileItHasTheKeyboard)
{
    Show(
        R"("F": {"RectTransform": {"size": [200, 40]}, "TextField": {"placeholder": "Hint"}, "children": {"Hint": {}}})");
    TextField& field = Get<TextField>("F");
    std::vector<std::string> events;
    field.Submitted += Unowned([&](const std::string& text) { events.push_back("submit " + text); });
    field.EditEnded += Unowned([&](const std::string& text) { events.push_back("end " + text); });

    // Left puts the caret before c, and Backspace removes the whole é although it takes two bytes;
    // b then goes in its place. Delete at the end has nothing to remove.
    Tap("F");
    InputFeed::TypeText("aéc");
    InputFeed::Strike(Key::Left);
    InputFeed::Strike(Key::Backspace);
    InputFeed::TypeText("b");
    InputFeed::Strike(Key::End);
    InputFeed::Strike(Key::Delete);
    InputFeed::Strike(Key::Enter);
    // Enter has already ended the editing, so this text must go nowhere.
    InputFeed::TypeText("unheard");
    PlayInput();
    EXPECT_FALSE(At("F/Hint").IsActiveSelf());

    Tap("F");
    // A tap outside the field ends the editing without submitting, which is why the second round
    // adds only an end event.
    InputFeed::Tap({1, 1});
    PlayInput();
    EXPECT_THAT(events, ElementsAre("submit abc", "end abc", "end abc"));
}

// A keyboard sends each key down, its text and its key up; a fast typist fits several keys into one frame.
TEST_F(WidgetTest, AFrameTakesAllThatWasTypedInOrderBeforeATapActs)
{
    Show(R"("F": {"RectTransform": {"position": [0, 100], "size": [200, 40]}, "TextField": {}},
        "Send": {"RectTransform": {"position": [0, -100], "size": [200, 40]}, "Button": {}})");
    TextField& field = Get<TextField>("F");
    std::vector<std::string> sent;
    Get<Button>("Send").Clicked += Unowned([&] { sent.push_back(field.GetText()); });
    Tap("F");

    for (const char typed : std::string_view("pasx")) {
        // Relies on the key codes of the letters following each other in alphabetical order.
        const Key key = static_cast<Key>(static_cast<int>(Key::A) + typed - 'a');
        InputFeed::KeyDown(key);
        InputFeed::TypeText(std::string(1, typed));
        InputFeed::KeyUp(key);
    }
    InputFeed::Strike(Key::Backspace);
    InputFeed::TypeText("s");
    // One frame only: the whole run of keys has to be taken in it, with x typed before Backspace
    // removes it and s after.
    RunFrames();
    EXPECT_EQ(field.GetText(), "pass");

    InputFeed::TypeText("word");
    // The tap stands between two pieces of text. The click must see the first, and the second must
    // not reach the field, which has lost the keyboard by then.
    InputFeed::Tap(Middle("Send"));
    InputFeed::TypeText(" after");
    PlayInput();
    EXPECT_THAT(sent, ElementsAre("password"));
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(WidgetTest, TabHandsTheKeyboardToTheNextFieldThatCanBeTapped)
{
    Show(R"("Name": {"RectTransform": {"position": [0, 200], "size": [200, 40]}, "TextField": {}},
        "Off": {"RectTransform": {"position": [0, 100], "size": [200, 40]}, "TextField": {"interactable": false}},
        "Password": {"RectTransform": {"size": [200, 40]}, "TextField": {"contentType": "Password"}},
        "Covered": {"RectTransform": {"position": [0, -100], "size": [200, 40]}, "TextField": {}},
        "Cover": {"RectTransform": {"position": [0, -100], "size": [300, 60]}, "Image": {}})");
    Tap("Name");
    InputFeed::TypeText("ada");
    InputFeed::Strike(Key::Tab);
    // Typed right behind the Tab, so the keyboard must have changed hands before this text is
    // handled. Off is passed over because it is not interactable.
    InputFeed::TypeText("secret");
    RunFrames();
    EXPECT_EQ(Get<TextField>("Name").GetText(), "ada");
    EXPECT_EQ(Get<TextField>("Password").GetText(), "secret");

    // From Password the search skips Covered, which lies under Cover, and wraps round to Name.
    // With Shift held it runs backwards from there and wraps the other way.
    InputFeed::Strike(Key::Tab);
    PlayInput();
    EXPECT_TRUE(Get<TextField>("Name").IsFocused());
    InputFeed::KeyDown(Key::LeftShift);
    InputFeed::Strike(Key::Tab);
    InputFeed::KeyUp(Key::LeftShift);
    PlayInput();
    EXPECT_TRUE(Get<TextField>("Password").IsFocused());
}

TEST_F(WidgetTest, TheSelectedElementIsTheFieldTypedInOrTheControlChosenInstead)
{
    Show(R"("Name": {"RectTransform": {"position": [0, 100], "size": [200, 40]}, "TextField": {}},
        "Details": {"RectTransform": {"size": [200, 40]}, "Button": {}})");
    Tap("Name");
    EXPECT_EQ(Selection::Current().Get(), &At("Name"));

    // Choosing a control in code takes the keyboard away as a tap elsewhere would.
    Selection::Set(&At("Details"));
    EXPECT_EQ(Selection::Current().Get(), &At("Details"));
    EXPECT_FALSE(Get<TextField>("Name").IsFocused()) << "the keyboard leaves the field";
    InputFeed::TypeText("ada");
    RunFrames();
    EXPECT_EQ(Get<TextField>("Name").GetText(), "");

    Tap("Name");
    // Tapping a button does not select it, so afterwards nothing is selected.
    Tap("Details");
    EXPECT_FALSE(Selection::Current()) << "a field that lost the keyboard is no longer selected";
}

TEST_F(WidgetTest, AScrollRectCoastsSpringsBackAndFollowsItsBar)
{
    Show(R"("Scroll": {"ScrollRect": {"verticalBar": "Bar"},
                       "children": {"Content": {"RectTransform": {"anchor": "Top", "size": [0, 3840]}}}},
        "Bar": {"RectTransform": {"anchor": "Right", "size": [20, 0]}, "Scrollbar": {"axis": "Vertical", "handle": "Handle"},
                "children": {"Handle": {"RectTransform": {}}}})");
    ScrollRect& scroll = Get<ScrollRect>("Scroll");
    // The view shows 960 of 3840, a quarter, so the handle takes a quarter of the bar.
    EXPECT_EQ(Box("Bar/Handle"), (Rect{520, 0, 20, 240}));

    // The finger pulls the content 450 pixels down from its top, where there is nothing more to
    // show. The offset goes negative, but by less than half of the pull.
    Drag({270, 800}, {0, -50}, 9);
    EXPECT_THAT(scroll.Offset().y, testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
    Lift();
    RunSeconds(2);
    // Let go, the content springs back to its edge.
    EXPECT_NEAR(scroll.Offset().y, 0, 0.01);

    Drag({270, 100}, {5, 20}, 11);
    // The finger travels 220 pixels up, but only 200 of them scroll, since the first step goes by
    // before the drag takes hold. The sideways part is ignored.
    EXPECT_NEAR(scroll.Offset().y, 200, 0.01);
    Lift();
    RunSeconds(5);
    // The content went on after the finger left, and has come to rest by now.
    EXPECT_GT(scroll.Offset().y, 400);
    EXPECT_EQ(scroll.Offset().x, 0);
    EXPECT_EQ(scroll.Velocity(), Vector2());

    scroll.SetVelocity({0, 900});
    // A mere touch stops content in motion.
    Tap("Scroll");
    EXPECT_EQ(scroll.Velocity(), Vector2());

    // The handle has 960 − 240 = 720 pixels to travel and is pulled 900, so it stops at the end. A
    // normalized y of 0 is the bottom and 1 the top.
    Drag(Middle("Bar/Handle"), {0, -100}, 9);
    Lift();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-4);
    // The wheel acts on what is under the pointer, which the drag left on the bar.
    InputFeed::MouseMove({270, 480});
    InputFeed::Wheel({0, 100});
    PlayInput();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 1e-4);
}

// Feeds the list with rows of two kinds: even ones 50 high and odd ones 130, each kind with its
// own template. With a spacing of 10, a pair takes up 200 pixels.
struct Rows : IRecyclingSource {
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int dataIndex) override { return dataIndex % 2 ? 130 : 50; }
    Ref<RecycledCell> GetCellView(RecyclingList& list, int dataIndex, int) override
    {
        const auto cell = list.ObtainCell(templates[dataIndex % 2]);
        // Naming the cell after its row lets tests find it by path, and a reused cell must take
        // its new number.
        cell->GetSceneObject().SetName(std::to_string(dataIndex));
        // A cell handed out again must come from the template asked for, or it would have the
        // wrong tag.
        EXPECT_EQ(cell->GetSceneObject().Tag(), dataIndex % 2 ? "odd" : "even");
        return cell;
    }

    int count = 10'000;
    Ref<RecycledCell> templates[2] = {Content::Parse<RecycledCell>(R"({"tag": "even", "RecycledCell": {}})"),
                                      Content::Parse<RecycledCell>(R"({"tag": "odd", "RecycledCell": {}})")};
};

TEST_F(WidgetTest, ARecyclingListKeepsOnlyWhatIsInView)
{
    Show(R"("List": {"active": false, "RecyclingList": {"spacing": 10, "padding": 20}})");
    RecyclingList& list = Get<RecyclingList>("List");
    Rows rows;
    int made = 0;
    int shown = 0;
    list.CellInstantiated += Unowned([&](RecyclingList&, RecycledCell&) { ++made; });
    // Keeps a balance, adding one for a cell shown and taking one for a cell hidden, so it equals
    // the number in view as long as these events come in pairs.
    list.CellVisibilityChanged += Unowned([&](RecycledCell& cell) { shown += cell.IsShown() ? 1 : -1; });
    // Source and data are set while the list is still inactive; it has to show them once it is
    // switched on.
    list.SetSource(rows);
    list.ReloadData();
    At("List").SetActive(true);
    RunFrames();
    // Row 1 starts after 20 of padding, 50 for row 0 and a gap of 10.
    EXPECT_EQ(Box("List/Content/1"), (Rect{20, 80, 500, 130}));
    // Row 9 starts at 20 + 4 × 200 + 60 = 880, still within 960, while row 10 would start at 1020.
    EXPECT_EQ(shown, 10);

    Drag({270, 100}, {0, 80}, 10);
    Lift();
    RunSeconds(1);
    EXPECT_FALSE(list.CellAt(9));
    list.JumpTo(5000);
    // The row jumped to stands 20 below the top of the view, as the first row does at the start.
    EXPECT_EQ(Box("List/Content/" + list.CellAt(5000)->ObjectName()), (Rect{20, 20, 500, 50}));
    // The argument is where to stand after reloading, from 0 for the start to 1 for the end.
    list.ReloadData(1);
    EXPECT_TRUE(list.CellAt(9999));
    // Ten cells fill the view, so after thousands of rows have gone by, at most two more may have
    // been made.
    EXPECT_LE(made, 12);

    // A reload gives each item in view the cell that showed it, so that nothing it shows has to be made again.
    std::vector<const RecycledCell*> before;
    for (int index = 9990; index < 10'000; ++index)
        before.push_back(list.CellAt(index).Get());
    list.ReloadData(1);
    RunFrames();
    // Cells are compared by address: row 9993 must have the very cell kept in slot 3.
    for (int index = 9990; index < 10'000; ++index)
        EXPECT_EQ(list.CellAt(index).Get(), before[size_t(index - 9990)]) << index;

    rows.count = 0;
    list.ReloadData();
    RunFrames();
    // The balance comes back to zero only if each cell that was shown has also been reported
    // hidden.
    EXPECT_EQ(shown, 0);
}

TEST_F(WidgetTest, ARecyclingListReadToItsEndStaysThereWhenItsViewShrinksOrGrows)
{
    Show(R"("List": {"RectTransform": {"anchor": "Top", "size": [0, 600]}, "RecyclingList": {"spacing": 10}})");
    RecyclingList& list = Get<RecyclingList>("List");
    Rows rows;
    rows.count = 40;
    list.SetSource(rows);
    list.ReloadData(1);
    RunFrames();
    // The range is the furthest the list can scroll, so standing at it means being read to the
    // end.
    const float end = Along(list.GetScrollRect().Range(), Axis::Vertical);
    ASSERT_GT(end, 0);
    ASSERT_NEAR(list.ScrollPosition(), end, 0.5f);

    Get<RectTransform>("List").SetSize(Axis::Vertical, 540);
    RunFrames();
    // A view 60 shorter can scroll 60 further, and the list has to follow to keep its last row in
    // view.
    EXPECT_NEAR(list.ScrollPosition(), end + 60, 0.5f);
    EXPECT_TRUE(list.CellAt(39));

    // Grown again, it stands at its end at once instead of springing back to it.
    Get<RectTransform>("List").SetSize(Axis::Vertical, 600);
    RunFrames();
    EXPECT_NEAR(list.ScrollPosition(), end, 0.5f);
    // A speed left over here would mean that the list is still on its way.
    EXPECT_EQ(list.GetScrollRect().Velocity(), Vector2());

    // One scrolled back keeps its place.
    list.SetScrollPosition(100);
    Get<RectTransform>("List").SetSize(Axis::Vertical, 480);
    RunFrames();
    // Away from the end, the distance from the top is what counts, whatever the height of the
    // view.
    EXPECT_NEAR(list.ScrollPosition(), 100, 0.5f);
}

} // namespace
} // namespace Engine
