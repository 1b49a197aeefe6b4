/*
 * Draws shapes, text and modified drawers, and compares the lines they leave in the frame's list
 * as text. TakeLines writes out the current frame and moves on, so each comparison starts with an
 * empty list. The last tests cover colour scopes, which must put back what they found, and the
 * listener that passes on the GUI pass.
 */
#include "engine/debug/DebugLines.h"
#include "engine/graphics/Camera.h"
#include "engine/runtime/Time.h"
#include "foundation/tarrow/debug/DebugDrawModifiers.h"
#include "foundation/tarrow/debug/GUIColorScopes.h"
#include "foundation/tarrow/debug/GUIListener.h"
#include "foundation/tarrow/debug/TextDebugDrawer.h"
#include "tests/support/EngineTest.h"

namespace Tarrow {
namespace {

class DebugDrawingTest : public EngineTest {
protected:
    /// This frame's lines, to two decimals. Then goes on to the next frame.
    std::string TakeLines()
    {
        // Going through an integer also turns a tiny negative value into 0, which would otherwise
        // print as "-0".
        const auto round = [](float value) { return Math::RoundToInt(value * 100) / 100.0; };
        const auto point = [&](Vector3 p) { return fmt::format("{:g},{:g},{:g}", round(p.x), round(p.y), round(p.z)); };
        std::string text;
        for (const DebugLine& line : DebugLines::OfThisFrame())
            text += point(line.from) + ">" + point(line.to) + " ";
        RunFrames();
        return text;
    }

    std::string Drawn(IDebugDrawer&& drawer)
    {
        drawer.Draw();
        return TakeLines();
    }

    const Color red = Color::Red();
    const DebugDrawerPtr line = std::make_shared<LineDebugDrawer>(Vector3(), Vector3::Right(), red);
};

TEST_F(DebugDrawingTest, ShapesLieAroundTheOrigin)
{
    EXPECT_EQ(Drawn(CircleDebugDrawer(1, red, 4)), "1,0,0>0,1,0 0,1,0>-1,0,0 -1,0,0>0,-1,0 0,-1,0>1,0,0 ");
    // A negative count still ends, with one line of no length.
    EXPECT_EQ(Drawn(CircleDebugDrawer(1, red, -3)), "1,0,0>1,0,0 ");
    EXPECT_EQ(Drawn(CrossDebugDrawer(1, red)), "-0.71,-0.71,0>0.71,0.71,0 -0.71,0.71,0>0.71,-0.71,0 ");
    EXPECT_EQ(Drawn(RectangleDebugDrawer(4, 2, red)), "-2,1,0>2,1,0 2,1,0>2,-1,0 2,-1,0>-2,-1,0 -2,-1,0>-2,1,0 ");
    // The size is the full length of a stroke: half of 2.828 along a diagonal is 1 on each axis,
    // so the corners lie one unit from (1, 2). The z of 5 is not drawn.
    DebugExtensions::DrawX({1, 2, 5}, 2.828f);
    EXPECT_EQ(TakeLines(), "0,1,0>2,3,0 0,3,0>2,1,0 ");
}

TEST_F(DebugDrawingTest, GizmoCircleClosesAndEndsForAnyCount)
{
    // The axis need not have unit length. A line of no length at the start precedes the four
    // sides.
    GizmoUtility::DrawCircle({0, 0, 5}, 1, {0, 0, 2}, 4);
    EXPECT_EQ(TakeLines(), "1,0,5>1,0,5 1,0,5>0,-1,5 0,-1,5>-1,0,5 -1,0,5>0,1,5 0,1,5>1,0,5 ");
    GizmoUtility::DrawCircle({}, 1, Vector3::Up(), -4);
    EXPECT_EQ(TakeLines(), "1,0,0>1,0,0 1,0,0>1,0,0 ");
}

TEST_F(DebugDrawingTest, TextIsLaidOutFromItsAnchor)
{
    // Glyphs are 1.2 wide with gaps of 0.3, so three take 4.2; two rows of 2 with a gap of 0.3
    // take 4.3. The empty line takes no room, and the block's bottom right corner is the origin.
    EXPECT_EQ(Drawn(TextDebugDrawer("' .\r\n\n`", red, 2, AnchorPosition::BottomRight)),
              "-3.6,4.3,0>-3.6,3.3,0 -0.6,3.3,0>-0.6,2.3,0 -4.2,2,0>-3.6,1,0 ");
    EXPECT_EQ(Drawn(TextDebugDrawer("L", red, 1, AnchorPosition::Center)),
              "-0.3,-0.5,0>0.3,-0.5,0 -0.3,0.5,0>-0.3,0,0 -0.3,0,0>-0.3,-0.5,0 ");
    TextDebugDrawer("é", red, 1).Draw();
    EXPECT_EQ(DebugLines::OfThisFrame().size(), 6);
}

TEST_F(DebugDrawingTest, ModifiersPlaceAndFadeInRealTime)
{
    Time::SetScale(0);
    // The inner shift applies first: the line from x 1 to 2 is turned to y 1 to 2, then raised by
    // 5 to y 6 to 7.
    const auto drawer = Timed(Transformed(Transformed(line, {1, 0, 0}), {0, 5, 0}, Quaternion::Euler(0, 0, 90)), 2);
    RunSeconds(1);
    drawer->Draw();
    // Drawing the shared line directly shows that the modifiers left it as it was.
    line->Draw();

    EXPECT_NEAR(DebugLines::OfThisFrame()[0].color.a, 0.5, 0.02);
    EXPECT_EQ(TakeLines(), "0,6,0>0,7,0 0,0,0>1,0,0 ");
    EXPECT_FALSE(drawer->IsFinished());
    RunSeconds(1);
    EXPECT_TRUE(drawer->IsFinished());
}

TEST_F(DebugDrawingTest, BillboardFollowsItsCameraWhileThereIsOne)
{
    Billboarded(line, {})->Draw();
    EXPECT_EQ(TakeErrors("No main camera exists"), 1);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const auto billboard = Billboarded(line, {0, 1, 0}, camera);
    camera->GetTransform().SetEulerAngles({0, 180, 0});

    billboard->Draw();
    DestroyImmediate(camera);
    // With its camera destroyed the billboard adds nothing, hence the single line below, which
    // points to -x because the camera was turned by 180 degrees.
    billboard->Draw();

    EXPECT_EQ(TakeLines(), "0,1,0>-1,1,0 ");
}

TEST_F(DebugDrawingTest, ColorScopeRestoresItsOwnColorOnce)
{
    {
        GUIColorScope tint(red);
        const GUIContentColorScope content(red, false);
        // The false left the content tint white. Red is set by hand here, and the scope still puts
        // white back at its end.
        EXPECT_EQ(std::exchange(ImmediateGui::ContentTint(), red), Color::White());
        EXPECT_EQ(ImmediateGui::Tint(), red);
        tint.Dispose();
        // Blue is set after Dispose; a second restore at the end of the block would overwrite it
        // with white.
        EXPECT_EQ(std::exchange(ImmediateGui::Tint(), Color::Blue()), Color::White());
    }
    EXPECT_EQ(ImmediateGui::Tint(), Color::Blue());
    EXPECT_EQ(ImmediateGui::ContentTint(), Color::White());
}

TEST_F(DebugDrawingTest, ListenerHandsOnThePassWhileEnabled)
{
    int passes = 0;
    GUIListener::Instance().GUIRenderEvent += Unowned([&] { ++passes; });
    RunFrames(2);
    GUIListener::Instance().SetEnabled(false);
    RunFrames();

    EXPECT_EQ(passes, 2);
}

} // namespace
} // namespace Tarrow
