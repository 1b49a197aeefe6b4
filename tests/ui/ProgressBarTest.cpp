/*
 * Builds progress bars from inline content and checks fills, markers, colour states and segments
 * at chosen moments of their animations. Tell gives a callback that adds one letter to m_story, so
 * a single string shows which completions ran and in what order. A '-' marks a completion that
 * must never be reported, because its animation is overtaken or cut off.
 */
#include "tests/engine/ui/UiTest.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/progress/SegmentedProgressBarUIView.h"
#include "ui/progress/UIProgressBarView_V2.h"

namespace Tavro {

namespace {

class ProgressBarTest : public UiTest {
protected:
    float Fill(std::string_view path) const { return Get<Image>(path).FillAmount(); }
    Callback<> Tell(char letter)
    {
        return Unowned([this, letter] { m_story += letter; });
    }

    ProgressBarUIView& ShowBar()
    {
        Show(R"("Bar": {"RectTransform": {"size": [400, 20]},
            "ProgressBarUIView": {"m_progressImage": "Main", "m_pendingProgressImage": "Pending", "m_progressText": "Text",
                "m_animationDuration": 1, "m_markerParentTransform": "Markers", "m_horizontalLayoutGroup": "Markers",
                "m_markerPrefab": {"UIView": {}, "RectTransform": {"size": [2, 5]}}},
            "children": {"Main": {"Image": {}}, "Pending": {"Image": {}}, "Text": {"Label": {}, "UITextView": {}},
                         "Markers": {"RectTransform": {}, "ListLayout": {"axis": "Horizontal"}}}})");
        return Get<ProgressBarUIView>("Bar");
    }

    std::string m_story;
};

TEST_F(ProgressBarTest, ThePendingImageLeadsARiseAndTrailsAFall)
{
    ProgressBarUIView& bar = ShowBar();
    // Halfway through the one second animation the main image has 0.4 of its 0.8, while the
    // pending image is there from the start.
    bar.Set(8, 10, true, Tell('-'));
    EXPECT_EQ(Get<Nerin::UITextView>("Bar/Text").GetText(), "8 / 10");
    RunFrames(30);
    EXPECT_NEAR(Fill("Bar/Main"), 0.4f, 0.01f);
    EXPECT_EQ(Fill("Bar/Pending"), 0.8f);

    // On a fall the roles change: the main image drops to 0.3 at once and the pending one travels
    // from 0.8, being at 0.55 halfway. Both calls name the same target and both are reported, the
    // later first; the overtaken rise is not.
    bar.Set(3, 10, true, Tell('b'));
    bar.Set(3, 10, true, Tell('a'));
    RunFrames(30);
    EXPECT_EQ(Fill("Bar/Main"), 0.3f);
    EXPECT_NEAR(Fill("Bar/Pending"), 0.55f, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(Fill("Bar/Pending"), 0.3f);

    At("Bar").SetActive(false);
    // An inactive bar cannot animate, so it takes its value and reports at once. The ratio 7 / 5
    // stays 1.4, while the image's fill is capped at 1.
    bar.Set(7, 5, true, Tell('c'));
    EXPECT_EQ(bar.ProgressPct(), 1.4f);
    EXPECT_EQ(Fill("Bar/Main"), 1);
    EXPECT_EQ(m_story, "abc");
}

TEST_F(ProgressBarTest, MarkersAreReplacedAlsoWhileTheBarIsInactive)
{
    ProgressBarUIView& bar = ShowBar();
    bar.SetMaxValue(8);
    At("Bar").SetActive(false);
    bar.SetMaxValue(5);
    RunFrames();
    // A maximum of 5 has 4 inner divisions. Markers left over from the maximum of 8 would make the
    // number larger.
    EXPECT_EQ(At("Bar/Markers").ChildObjects().size(), 4u);

    At("Bar").SetActive(true);
    bar.SetManualMarkers({1, 4});
    RunFrames();
    ASSERT_EQ(At("Bar/Markers").ChildObjects().size(), 2u);
    EXPECT_EQ(bar.Markers()[1]->GetRectTransform().ScreenRect(), (Rect{389, 470, 2, 20}));
}

TEST_F(ProgressBarTest, ColourStatesSwapTheImageAndTweensQueueUp)
{
    Show(
        R"("Bar": {"UIProgressBarView_V2": {"m_progressBar": "Gold", "m_progressBarColor": "Green", "m_textObjects": "Texts",
            "m_states": [{"State": "Green", "ProgressBar": "Green", "UseTextObjects": true}, {"State": "Gold", "ProgressBar": "Gold"}]},
        "children": {"Green": {"active": false, "Image": {"fill": 0}}, "Gold": {"Image": {}}, "Texts": {}}})");
    UIProgressBarView_V2& bar = Get<UIProgressBarView_V2>("Bar");
    EXPECT_FALSE(At("Bar/Gold").IsActiveSelf());
    // The first argument is the value to reach, not an increment: the queued tween runs from 1 to
    // 0.5 and is at 0.75 halfway.
    bar.AddToProgressFillBar(1, 1, true, Tell('a'));
    bar.AddToProgressFillBar(0.5f, 1, true, Tell('-'));
    RunSeconds(1.5);
    EXPECT_NEAR(Fill("Bar/Green"), 0.75f, 0.02f);

    // Switching the object off drops the unfinished tween together with its '-'.
    At("Bar").SetActive(false);
    At("Bar").SetActive(true);
    bar.SetProgressBarColor(UIProgressBarColor::Gold);
    bar.AddToProgressFillBar(0.2f, 0.1f, true, Tell('b'));
    RunSeconds(0.2);
    EXPECT_EQ(m_story, "ab");
    EXPECT_EQ(Fill("Bar/Gold"), 0.2f);
    EXPECT_FALSE(At("Bar/Green").IsActiveSelf());
    EXPECT_FALSE(At("Bar/Texts").IsActiveSelf());
}

TEST_F(ProgressBarTest, SegmentsFollowTheMaximumAndFillFromTheChosenEnd)
{
    Show(R"("Bar": {"SegmentedProgressBarUIView": {"m_segmentParentTransform": ".", "m_fillDirection": "RightToLeft",
        "m_segmentPrefab": {"ProgressBarSegmentBase": {}}}, "children": {"Placeholder": {}}})");
    // Each child must carry a segment component, so the placeholder has to be gone after one
    // frame.
    const auto picture = [&](int current, int max) {
        Get<SegmentedProgressBarUIView>("Bar").Set(current, max);
        RunFrames();
        std::string segments;
        for (const auto& child : At("Bar").ChildObjects())
            segments += child->GetComponent<ProgressBarSegmentBase>()->IsActive() ? '#' : '.';
        return segments;
    };
    EXPECT_EQ(picture(3, 5), "..###");
    EXPECT_EQ(picture(1, 2), ".#");
    // A negative maximum gives no segments.
    EXPECT_EQ(picture(1, -1), "");
    // A maximum far beyond any ultimate's is shown with a bounded number of segments.
    EXPECT_EQ(picture(2, 2'000'000'000).size(), size_t(SegmentedProgressBarUIView::MOST_SEGMENTS));
}

} // namespace

} // namespace Tavro
