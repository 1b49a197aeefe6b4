/*
 * Plays fingers, mouse and keys through InputFeed and checks which object a pointer reaches and
 * what a button makes of it. Events are queued first and take effect only as frames run, so checks
 * follow RunFrames or PlayInput, which runs until the queue is drained. Points are screen pixels
 * from the bottom left, with the middle of the canvas at 270, 480.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/ui/UiTest.h"

namespace Engine {
namespace {

class PointerTest : public UiTest {
protected:
    void CountClicksOf(std::string_view path)
    {
        // Clicks add up over the whole test, so later checks state running totals.
        Get<Button>(path).Clicked += Unowned([this] { ++m_clicks; });
    }

    static std::string NameAt(Vector2 point)
    {
        const auto hit = Pointers::HitAt(point);
        return hit ? hit->Name() : "";
    }

    int m_clicks = 0;
};

TEST_F(PointerTest, QuickPressesAreSeenInAFrameOfTheirOwn)
{
    // Everything is queued before the first frame runs, so the feed itself has to spread the
    // presses out.
    InputFeed::Strike(Key::Escape);
    InputFeed::Tap({5, 6});
    InputFeed::Tap({7, 8});
    std::vector<std::string> frames;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        std::string& seen = frames.emplace_back();
        seen += Input::WasPressed(Key::Escape) ? "key down " : Input::WasReleased(Key::Escape) ? "key up " : "";
        for (const Touch& touch : Input::Touches()) {
            // The x coordinate tells the two taps apart.
            seen += fmt::format("{} at {}", touch.IsOver() ? "up" : "down", Input::MousePosition().x);
            // The mouse button follows the touch and is already up in the frame that reports the
            // touch as over.
            EXPECT_EQ(Input::IsHeld(MouseButton::Left), !touch.IsOver());
        }
    }
    // A press may follow a key in its frame, since keys are handled first; its release waits for a frame.
    EXPECT_THAT(frames, testing::ElementsAre("key down down at 5", "key up up at 5", "down at 7", "up at 7", "", ""));
}

TEST_F(PointerTest, HitsFollowOrderMasksAndRotation)
{
    Show(R"("Popup": {"RectTransform": {"size": [20, 20]}, "Canvas": {"overrideOrder": true, "order": 1}, "Image": {}},
        "Back": {"Image": {}},
        "Window": {"RectTransform": {"size": [100, 100]}, "Mask": {},
                   "children": {"Bar": {"rotation": [0, 0, 90], "RectTransform": {"size": [400, 40]}, "Image": {}}}},
        "Caption": {"Label": {"text": "Lets pointers pass"}},
        "Ghost": {"CanvasGroup": {"blocksInput": false}, "children": {"Sheet": {"Image": {}}}})");
    // Popup comes first among its siblings but is raised by its own order. Caption and Ghost's
    // sheet come last and cover the point too, yet let it through.
    EXPECT_EQ(NameAt({270, 480}), "Popup");
    EXPECT_EQ(NameAt({270, 520}), "Bar");
    // Turned upright, Bar covers only x 250 to 290; lying flat it would have been hit here.
    EXPECT_EQ(NameAt({310, 480}), "Back");
    // Bar reaches up to y 680, but the mask cuts it off at 530.
    EXPECT_EQ(NameAt({270, 540}), "Back");
    Get<Canvas>("Popup").SetEnabled(false);
    EXPECT_EQ(NameAt({270, 480}), "Bar");
}

TEST_F(PointerTest, AWorldCanvasIsHitThroughTheCamera)
{
    Instantiate(Content::Parse(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {}})"));
    const auto sign =
        Instantiate(Content::Parse(R"({"name": "Sign", "position": [1, 2, 0], "Canvas": {"space": "World"},
        "RectTransform": {"size": [1, 1]}, "Image": {}})"));
    // The sign covers x 0.5 to 1.5 and y 1.5 to 2.5, so this point is just inside and the next
    // one, at x 1.6, just outside.
    EXPECT_EQ(Pointers::HitAt(Camera::Main()->WorldToScreenPoint({1.4f, 2.4f, 0}).XY()), sign);
    EXPECT_FALSE(Pointers::HitAt(Camera::Main()->WorldToScreenPoint({1.6f, 2, 0}).XY()));
}

TEST_F(PointerTest, AButtonClicksOnlyWhenReleasedOnItAndAllowed)
{
    Show(R"("Group": {"CanvasGroup": {}, "children": {"Ok": {"RectTransform": {"size": [100, 100]},
        "Button": {"onClick": [{"target": "Text", "method": "SetText", "argument": "Done"}]},
        "children": {"Icon": {"Image": {}}, "Text": {"Label": {}}}}}})");
    CountClicksOf("Group/Ok");
    // The button ends at x 320 and the finger at 370. The button stays pressed meanwhile, but a
    // release out there is no click.
    Drag(Middle("Group/Ok"), {100, 0}, 1);
    EXPECT_TRUE(Get<Button>("Group/Ok").IsPressed());
    Lift();
    Drag(Middle("Group/Ok"), {}, 1);
    // A cancelled touch ends the press without a click, even though the finger is still on the
    // button.
    InputFeed::TouchCancel();
    PlayInput();
    Get<CanvasGroup>("Group").SetInteractable(false);
    Tap("Group/Ok");
    EXPECT_EQ(m_clicks, 0);

    Get<CanvasGroup>("Group").SetInteractable(true);
    Tap("Group/Ok");
    // The mouse is given no position and clicks where the tap before it left the pointer.
    InputFeed::MouseDown();
    InputFeed::MouseUp();
    PlayInput();
    EXPECT_EQ(m_clicks, 2);
    EXPECT_EQ(Get<Label>("Group/Ok/Text").GetText(), "Done");

    // The handler destroys the button in the middle of its own click, which the dispatch has to
    // survive.
    Get<Button>("Group/Ok").Clicked += Unowned([this] { DestroyImmediate(m_root); });
    Tap("Group/Ok");
    EXPECT_FALSE(m_root);
}

TEST_F(PointerTest, ADragTakesThePressFromAButton)
{
    Show(
        R"("Scroll": {"ScrollRect": {}, "children": {"Row": {"RectTransform": {"anchor": "Top", "size": [0, 2000]}, "Button": {}}}})");
    CountClicksOf("Scroll/Row");
    // Sixty pixels of travel hand the press to the scroll rect; the six of the second drag below
    // do not.
    Drag({270, 300}, {0, 20}, 3);
    EXPECT_FALSE(Get<Button>("Scroll/Row").IsPressed());
    Lift();
    EXPECT_EQ(m_clicks, 0);
    Drag({270, 300}, {0, 2}, 3);
    Lift();
    EXPECT_EQ(m_clicks, 1) << "A trembling finger still taps";
}

TEST_F(PointerTest, ASurveyTellsWhatCanBeReadAndTapped)
{
    Show(R"("Old": {"RectTransform": {"size": [100, 40]}, "Button": {}, "Label": {"text": "Old"}},
        "Faded": {"CanvasGroup": {"alpha": 0, "blocksInput": false}, "Button": {}, "Label": {"text": "Faded"}},
        "Scrim": {"Image": {}, "Button": {}, "children": {
            "Ok": {"RectTransform": {"size": [100, 40]}, "Button": {}, "children": {"Text": {"Label": {"text": "<b>OK</b>"}}}}}})");
    const UiSurvey survey = UiSurvey::Take();
    // Faded is invisible and missing from both lists. The remaining texts are Old, which lies
    // under Scrim, and OK.
    ASSERT_EQ(survey.texts.size(), 2u);
    EXPECT_TRUE(survey.texts[0].isCovered);
    EXPECT_FALSE(survey.texts[1].isCovered);
    ASSERT_EQ(survey.widgets.size(), 3u);
    EXPECT_FALSE(survey.widgets[0].tapPoint);
    // Ok covers the middle of Scrim, so the tap point has to be one where Scrim itself is hit.
    EXPECT_EQ(NameAt(survey.widgets[1].tapPoint.value()), "Scrim");
    EXPECT_EQ(survey.widgets[2].caption, "OK");

    const UiSurvey unreached = UiSurvey::TakeWithoutReach();
    ASSERT_EQ(unreached.widgets.size(), survey.widgets.size());
    for (size_t i = 0; i < survey.widgets.size(); ++i) {
        EXPECT_FALSE(unreached.widgets[i].tapPoint) << i;
        // Reach worked out later for a single widget must agree with the full survey.
        EXPECT_EQ(unreached.ReachOf(unreached.widgets[i]), survey.widgets[i].tapPoint) << i;
    }
}

} // namespace
} // namespace Engine
