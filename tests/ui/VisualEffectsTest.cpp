/*
 * Runs pulses, wiggles, bounces, skews, fitters, thumbnails and text helpers on small JSON scenes.
 * Each test moves time by frames or seconds, or calls the view directly, and compares the outcome
 * with numbers that follow from the fields in its scene.
 */
#include "engine/graphics/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/layout/AspectFitter.h"
#include "sandbox/content/DefaultViews.h"
#include "tests/engine/ui/UiTest.h"
#include "ui/api/util/ColorExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/DebugImageBounce.h"
#include "ui/images/RawImageView.h"
#include "ui/images/ThumbnailHandler.h"
#include "ui/kit/UITextView.h"
#include "ui/views/CountUIView.h"

namespace Tavro {

namespace {

using VisualEffectsTest = UiTest;

TEST_F(VisualEffectsTest, APulseRisesAndFallsWithinItsRange)
{
    // The alpha starts at 0.2 and needs m_periodSeconds, 2 s, for one way. After 1, 2, 3 and 4 s
    // it is at 0.5, 0.8, 0.5 and 0.2, so rising and falling together take 4 s. The tolerance
    // allows for the length of a frame.
    Show(
        R"("Glow": {"Image": {}, "PulseUIAlpha": {"m_periodSeconds": 2, "m_pulseRange": {"m_minValue": 0.2, "m_maxValue": 0.8}}})");
    for (const float alpha : {0.5f, 0.8f, 0.5f, 0.2f}) {
        RunSeconds(1);
        EXPECT_NEAR(Get<Image>("Glow").Alpha(), alpha, 0.03f);
    }
}

TEST_F(VisualEffectsTest, ATapStartsAWiggleThatEndsInTheIdlePose)
{
    // The box idles at 5 degrees rather than 0, so a wiggle that ended in no rotation at all would
    // fail. The idle pose has to be read before the tap.
    Show(R"("Box": {"rotation": [0, 0, 5], "UIWiggleOnTap": {"m_targetTransform": ".", "m_wiggleAxis": [0, 0, 1]}})");
    const Transform& box = At("Box").GetTransform();
    const Quaternion idle = box.Rotation();
    Tap("Box");
    RunFrames();
    EXPECT_NEAR(Angle(box.Rotation(), idle), 29.5f, 0.1f);
    RunSeconds(1.1);
    EXPECT_TRUE(Approximately(box.Rotation(), idle));
}

TEST_F(VisualEffectsTest, APointerBouncesBetweenItsTurningPointsUntilStopped)
{
    Show(
        R"("Hint": {"DebugImageBounce": {"m_bounceTransform": "Hand", "m_bouncerImage": "Hand", "m_confirmImage": "Tick",
        "m_bounceHeight": 30, "m_bounceSpeed": 60}, "children": {"Hand": {"Image": {}}, "Tick": {"active": false, "Image": {}}}})");
    RunFrames(40);
    Get<DebugImageBounce>("Hint").SetBounceState(DebugImageBounce::DebugBounceState::Stopped);
    // Ten more frames after the stop give a hand that was still bouncing time to leave the
    // expected height. Stopping also swaps the images: the hand goes and the tick appears.
    RunFrames(10);
    EXPECT_NEAR(At("Hint/Hand").GetTransform().LocalPosition().y, 20.5f, 1);
    EXPECT_FALSE(At("Hint/Hand").IsActiveSelf());
    EXPECT_TRUE(At("Hint/Tick").IsActiveSelf());
}

TEST_F(VisualEffectsTest, ASkewMovesTheTopEdgeByTheHeight)
{
    // The tangent of 45 degrees is 1, so a vertex moves right by its own height. The top corners
    // go from (0, 50) and (100, 50) to (50, 50) and (150, 50), and x - y stays 0 or 100.
    Show(
        R"("Slant": {"RectTransform": {"anchor": "BottomLeft", "size": [100, 50]}, "UISkewableImage": {"Skew": [45, 0]}})");
    DrawList list;
    list.Build();
    // With no vertices the loop below would check nothing and pass.
    ASSERT_FALSE(list.Vertices().empty());
    // std::remainder maps both 0 and 100 to 0, and a value just under 100 to a small negative
    // number instead of nearly 100.
    for (const UiVertex& vertex : list.Vertices())
        EXPECT_NEAR(std::remainder(vertex.position.x - vertex.position.y, 100), 0, 1e-3);
}

TEST_F(VisualEffectsTest, ARawImageGivesItsFitterTheRatioThatItsModeReads)
{
    Show(R"("None": {"RawImage": {}, "RawImageView": {}, "AspectFitter": {"mode": "None", "ratio": 3}},
        "Wide": {"RawImage": {}, "RawImageView": {}, "AspectFitter": {"mode": "WidthControlsHeight"}},
        "Tall": {"RawImage": {}, "RawImageView": {}, "AspectFitter": {"mode": "HeightControlsWidth"}},
        "Fit": {"RawImage": {}, "RawImageView": {}, "AspectFitter": {"mode": "FitInParent", "ratio": 3}},
        "Cover": {"RawImage": {}, "RawImageView": {}, "AspectFitter": {"mode": "EnvelopeParent"}},
        "Kept": {"RawImage": {}, "RawImageView": {}, "AspectFitter": {"mode": "WidthControlsHeight", "ratio": 3}})");
    const Ref<Texture> texture = CreateAsset<Texture>(200, 100);
    // The texture is 200 by 100. WidthControlsHeight and EnvelopeParent take width over height, 2,
    // while HeightControlsWidth takes height over width, 0.5. None and FitInParent get 1, even
    // where the ratio was 3 before. The first entry spells out std::pair so that the type of the
    // others follows from it.
    for (const auto& [path, ratio] :
         {std::pair{"None", 1.f}, {"Wide", 2.f}, {"Tall", 0.5f}, {"Fit", 1.f}, {"Cover", 2.f}}) {
        Get<RawImageView>(path).SetTexture(texture);
        EXPECT_EQ(Get<AspectFitter>(path).Ratio(), ratio) << path;
    }
    // Passing false keeps the authored ratio of 3, and so does a null texture, which has no size
    // to take a ratio from.
    Get<RawImageView>("Kept").SetTexture(texture, false);
    Get<RawImageView>("Kept").SetTexture(nullptr);
    EXPECT_EQ(Get<AspectFitter>("Kept").Ratio(), 3);
    EXPECT_FALSE(Get<RawImageView>("Kept").Raw().GetTexture());
}

TEST_F(VisualEffectsTest, ACountFollowsItsFormatAndAColourBecomesSixHexDigits)
{
    Show(
        R"("Count": {"CountUIView": {"m_textView": "Label"}, "children": {"Label": {"Label": {}, "UITextView": {}}}})");
    Get<CountUIView>("Count").SetCount(12);
    EXPECT_EQ(Get<Nerin::UITextView>("Count/Label").GetText(), "<size=80%>x</size>12");

    // The alpha of 0.5 is dropped: six digits hold red, green and blue.
    EXPECT_EQ(ColorExtensions::ToHex(Color{1, 0, 0, 0.5f}), "#FF0000");
    // Components are held to 0 to 1 first, so 1.5 gives FF and -0.2 gives 00. 0.5 * 255 = 127.5
    // rounds up to 128, which is 80. Passing false leaves out the number sign.
    EXPECT_EQ(ColorExtensions::ToHex(Color{1.5f, -0.2f, 0.5f, 1}, false), "FF0080");
}

TEST_F(VisualEffectsTest, ABillboardStaysUprightAndAFollowerKeepsUp)
{
    Show(R"("Eye": {"position": [-5, 9, 0], "Camera": {}}, "Sign": {"BillboardUIView": {"m_camera": "Eye"}},
        "Tag": {"FollowTargetUIView": {"Target": "Eye"}})");
    // The eye is 9 up as well as 5 to the left. The sign's forward comes out as plain right, away
    // from the eye, so the height has no part in the turn.
    EXPECT_LT(Distance(At("Sign").GetTransform().Forward(), Vector3::Right()), 1e-4f);
    EXPECT_EQ(At("Tag").GetTransform().Position(), At("Eye").GetTransform().Position());
}

TEST_F(VisualEffectsTest, AThumbnailIsCutToItsLimitAndExpandsOnATap)
{
    Sandbox::DefaultViews::Install();
    Show(
        R"("News": {"ThumbnailHandler": {"m_thumbnailImage": "Small", "m_expandedImage": "Large", "m_maskRect": "Window"}},
        "Window": {"RectTransform": {"size": [400, 10]}, "children": {
            "Small": {"RawImageView": {}, "AspectFitter": {"mode": "WidthControlsHeight"}, "RectTransform": {"size": [0, 1]}}}},
        "Large": {"RawImageView": {}, "AspectFitter": {"mode": "EnvelopeParent"}})");
    ThumbnailHandler& handler = Get<ThumbnailHandler>("News");
    // Showing without a texture logs one error, and the continue button must still be able to
    // close the large image.
    handler.ForceShow();
    EXPECT_EQ(TakeErrors("Please ensure the thumbnail handler has a valid texture"), 1);
    Get<UIButton>("News/m_continueButton").OnTap()();
    EXPECT_FALSE(At("Large").IsActiveSelf());

    // The window is 400 wide. A 4 by 9 texture would need 400 * 9 / 4 = 900 and is cut to 600,
    // while 4 by 3 needs 300 and is left alone.
    handler.SetTexture(CreateAsset<Texture>(4, 9));
    EXPECT_EQ(Box("Window").height, 600);
    handler.SetTexture(CreateAsset<Texture>(4, 3));
    EXPECT_EQ(Box("Window").height, 300);
    Get<UIButton>("News/m_thumbnailButton").OnTap()();
    // The large image covers the 540 by 960 screen at a ratio of 4 / 3: 960 high makes it 1280
    // wide, and centring puts its left edge at (540 - 1280) / 2 = -370.
    EXPECT_EQ(Box("Large"), (Rect{-370, 0, 1280, 960}));
}

} // namespace

} // namespace Tavro
