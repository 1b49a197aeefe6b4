/*
 * Checks the layout component on a 400 by 200 panel holding one 100 by 40 box: first its frames in
 * several coordinate systems, then its animations. Writes made inside an action passed to Animate
 * become tweens, which later frames play out. The finish callback from Done adds to one counter,
 * so the expected counts within a test are running totals.
 */
#include "ui/kit/layout/UILayout.h"
#include "engine/runtime/Time.h"
#include "tests/engine/ui/UiTest.h"

namespace Nerin {

namespace {

class UILayoutTest : public UiTest {
protected:
    UILayoutTest()
    {
        Show(R"("Panel": {"RectTransform": {"size": [400, 200]}, "UILayout": {"OriginTopLeft": true}, "children": {
            "Box": {"RectTransform": {"size": [100, 40], "position": [0, 30]}, "Image": {}, "UILayout": {}}}})");
        m_box = Get<UILayout>("Panel/Box");
    }

    Callback<> Done()
    {
        return Unowned([this] { ++m_done; });
    }

    Ref<UILayout> m_box;
    int m_done = 0;
};

TEST_F(UILayoutTest, FramesCountFromTheParentsEdges)
{
    // The box is centred 30 above the panel's middle, so its left edge is 200 - 50 = 150 and its
    // bottom 100 + 30 - 20 = 110. In the panel's own top-left system, that y becomes 200 - 110 -
    // 40 = 50.
    EXPECT_EQ(m_box->GetRect(), (Rect{150, 110, 100, 40}));
    EXPECT_EQ(m_box->ParentRect(), (Rect{70, 380, 400, 200}));
    EXPECT_EQ(m_box->ConvertPositionToTarget({}), (Vector2{220, 490}));
    EXPECT_EQ(m_box->ConvertRectToTarget(m_box->LocalRect(), m_box->Parent()), (Rect{150, 50, 100, 40}));

    int changes = 0;
    m_box->OnRectChange += Unowned([&](UILayout&) { ++changes; });
    m_box->SetSize({200, 60});
    EXPECT_EQ(Box("Panel/Box"), (Rect{220, 410, 200, 60}));
    // One SetSize call that alters both width and height reports two changes.
    EXPECT_EQ(changes, 2);

    m_box->OriginTopLeft = true;
    EXPECT_EQ(m_box->BottomY(), 90);
    m_box->SetRect({0, 10, 50, 20});
    EXPECT_EQ(Box("Panel/Box"), (Rect{70, 390, 50, 20}));

    m_box->SetGroupAlpha(0);
    EXPECT_EQ(m_box->GroupAlpha(), 1);
}

TEST_F(UILayoutTest, WritesInAnActionArePlayedOnUnscaledTimeWithTheirOwnDelays)
{
    Time::SetScale(0);
    const auto action = [&] {
        // The second write to the same property makes the first its starting value: x jumps to 10
        // at once and then runs to 20. Rotation goes the short way, from 0 back to 350, so halfway
        // it reads 355.
        m_box->SetX(10);
        m_box->SetX(20);
        m_box->SetRotation(350);
        UILayout::AddDelay(0.5f);
        m_box->SetWidth(300);
    };
    m_box->Animate(1, Unowned(action), Done());
    EXPECT_EQ(m_box->GetRect(), (Rect{10, 110, 100, 40}));
    EXPECT_EQ(m_box->TargetRightX(), 320);

    RunFrames(30);
    EXPECT_NEAR(m_box->X(), 15, 0.01f);
    EXPECT_NEAR(m_box->Rotation(), 355, 0.01f);
    EXPECT_NEAR(m_box->Width(), 100, 0.01f);
    // The delayed width ends at 0.5 + 1 = 1.5 s, or frame 90. Frame 88 is thus too early for the
    // callback, and frame 91 is past it.
    RunFrames(58);
    EXPECT_EQ(m_done, 0);
    RunFrames(3);
    EXPECT_EQ(m_done, 1);
    EXPECT_NEAR(m_box->RightX(), 320, 0.01f);
    EXPECT_FALSE(m_box->IsAnimating());
}

TEST_F(UILayoutTest, AnimationsCanBeInstantTakenOverCancelledAndCompleted)
{
    m_box->Animate(0, Unowned([&] { m_box->SetX(0); }), Done());
    m_box->After(0, Done());
    EXPECT_EQ(m_done, 2);
    EXPECT_FALSE(m_box->IsAnimating());

    m_box->Animate(1, Unowned([&] { m_box->SetPosition({100, 0}); }), Done());
    // The later animation takes over x alone; the earlier one still finishes y and calls back.
    m_box->Animate(0.1f, Unowned([&] { m_box->SetX(-50); }));
    RunSeconds(1.1);
    EXPECT_EQ(m_box->Position(), (Vector2{-50, 0}));
    EXPECT_EQ(m_done, 3);

    m_box->Animate(1, Unowned([&] { m_box->SetAlpha(0); }), Done());
    RunFrames(30);
    m_box->CancelAnimations();
    RunSeconds(1);
    EXPECT_NEAR(m_box->TargetAlpha(), 0.5f, 0.01f);
    EXPECT_EQ(m_done, 3);

    float custom = 0;
    m_box->Animate(1, Unowned([&] { UILayout::Animatable(0, 10, Unowned([&](float value) { custom = value; })); }),
                   Done());
    m_box->CompleteAnimations();
    m_box->CompleteAnimations();
    EXPECT_EQ(custom, 10);
    EXPECT_EQ(m_done, 4);
}

TEST_F(UILayoutTest, ACurveCarriesNumbersBeyondTheEndButNotColoursAndLongFramesAreCapped)
{
    const auto action = [&] {
        m_box->SetScale(2);
        m_box->SetAlpha(0.5f);
    };
    m_box->Animate(1, 0, Curve::Linear(0, 0, 1, 30), Unowned(action));
    // The curve climbs to 30 at its end, so a scale of 3, two steps above 1, means a progress of 2
    // / 30. The 0.3 s frame therefore counted as 1/15 s; uncapped, the scale would reach 10.
    GetRuntime().RunFrame(0.3);
    EXPECT_NEAR(m_box->Scale(), 3, 0.01f);
    EXPECT_EQ(m_box->Alpha(), 0.5f);
}

TEST_F(UILayoutTest, AnAnimationSurvivesItsOwnCancellationAndEndsWithItsLayout)
{
    m_box->AnimateCustom(0.01f, Unowned([&](float) { m_box->CancelAnimations(); }), Done());
    RunFrames();

    m_box->Animate(1, Unowned([&] { m_box->SetX(0); }), Done());
    m_box->After(0.5f, Done());
    Get<UILayout>("Panel").After(0.5f, Done());
    // Both callbacks on the box go with it, so the single one counted is the panel's.
    DestroyImmediate(m_box->GetSceneObject());
    RunSeconds(2);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "<b>UILayout</b> animation error: "), 1);
    EXPECT_EQ(m_done, 1);
}

} // namespace

} // namespace Nerin
