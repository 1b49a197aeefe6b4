/*
 * Shows small scenes described in JSON and compares where layout components put things with
 * worked-out boxes, sizes and turns. ShowGroup makes a parent named Group with numbered children,
 * so a path such as Group/0 reaches the first. A changed safe area or destroyed children need
 * RunFrames before the result is read.
 */
#include "engine/input/Screen.h"
#include "tests/engine/ui/UiTest.h"
#include "ui/layout/FannedLayoutGroup.h"
#include "ui/layout/LayoutGroups.h"

namespace Tavro {

namespace {

class ArrangementTest : public UiTest {
protected:
    void ShowGroup(std::string_view components, int children)
    {
        std::string members;
        for (int i = 0; i < children; ++i)
            members += fmt::format(R"({}"{}": {{"RectTransform": {{"size": [10, 10]}}}})", i ? "," : "", i);
        Show(fmt::format(R"("Group": {{{}, "children": {{{}}}}})", components, members));
    }

    float TurnOf(std::string_view path) const { return Math::DeltaAngle(0, At(path).GetTransform().EulerAngles().z); }
};

TEST_F(ArrangementTest, PanelsKeepClearOfNotches)
{
    Screen::SetSafeArea({20, 48, 520, 816});
    Show(
        R"("Safe": {"RectTransform": {}, "SafeArea": {"m_conformX": false, "m_SafeScaler": "."}, "SafeScaler": {"m_ParentToScale": "Art"}},
        "Art": {},
        "Grown": {"RectTransform": {"size": [100, 100]}, "AdjustWithSafeArea": {"m_verticalAdjustment": "Both", "m_horizontalAdjustment": "Left"}},
        "Padded": {"ListLayout": {"padding": 1}, "UISafeAreaPaddings": {"m_shouldApplyTop": false}},
        "Simulation": {"SafeAreaSimulation": {"Device": "iPhoneX"}})");
    // Of the 960 units of height, 48 lie below the safe area and 960 - 48 - 816 = 96 above it; Box
    // counts from the top.
    EXPECT_EQ(Box("Safe"), (Rect{0, 96, 540, 816}));
    EXPECT_FLOAT_EQ(At("Art").GetTransform().LocalScale().x, 0.85f);
    // Left adds 20 to the width, and Both adds 48 + 96 = 144 to the height.
    EXPECT_EQ(Box("Grown").Size(), (Vector2{120, 244}));
    EXPECT_EQ(Get<LayoutGroup>("Padded").Padding(), (Insets{1, 1, 1, 57}));
    EXPECT_FALSE(m_root->GetTransform().Find("Simulation"));

    Screen::SetSafeArea({0, 0, 540, 960});
    RunFrames();
    EXPECT_EQ(Box("Safe"), (Rect{0, 0, 540, 960}));
    EXPECT_EQ(Box("Grown").Size(), (Vector2{100, 100}));
}

TEST_F(ArrangementTest, AHandOfCardsFansOutWithTheFirstOnTop)
{
    ShowGroup(R"("RectTransform": {})", 3);
    const auto hand = At("Group").AddComponent<FannedLayoutGroup<Transform>>();
    for (const Ref<Transform>& card : hand->GetTransform().Children())
        hand->AddElement(card);
    EXPECT_NEAR(TurnOf("Group/0"), 10, 1e-3f);
    EXPECT_NEAR(At("Group/2").GetTransform().LocalPosition().x, 19.696f, 1e-3f);
    EXPECT_EQ(hand->GetTransform().GetChild(2).ObjectName(), "0");

    hand->RemoveAt(0, true);
    // The first removal shifts the list, so index 0 is now card 1, and card 2 is the one left.
    hand->RemoveElement(hand->TryGetElement(0), true);
    RunFrames();
    EXPECT_EQ(hand->GetTransform().ChildCount(), 1);
    EXPECT_NEAR(TurnOf("Group/2"), 0, 1e-3f);
    hand->RemoveAt(0, false);
    EXPECT_THROW(hand->RemoveAt(0, false), OutOfRangeError);
}

TEST_F(ArrangementTest, ArcsWheelsAndGridsPlaceAnyNumberOfChildren)
{
    ShowGroup(R"("ArcLayoutGroup": {})", 3);
    // Child 1 is centred at (270, 380), 100 above the middle of the screen; child 0 is 34 to the
    // right and 94 up, again about 100 away.
    EXPECT_EQ(Box("Group/0"), (Rect{299, 381, 10, 10}));
    EXPECT_EQ(Box("Group/1"), (Rect{265, 375, 10, 10}));

    ShowGroup(R"("EvenlyFannedLayoutGroup": {})", 7);
    // -153 is three steps of 51, which is 360 / 7 without its fraction; exact steps would give
    // about -154.3.
    EXPECT_NEAR(TurnOf("Group/3"), -153, 1e-3f);
    for (const Ref<Transform>& child : At("Group").GetTransform().Children())
        Destroy(child->GetSceneObject());
    RunFrames(2);
    EXPECT_EQ(Get<EvenlyFannedLayoutGroup>("Group").NumCells(), 0);

    constexpr std::string_view GRID =
        R"("GridLayoutGroup": {"constraint": "FixedColumnCount", "count": 3, "align": "Top"})";
    ShowGroup(GRID, 7);
    EXPECT_EQ(Box("Group/3"), (Rect{120, 100, 100, 100}));
    // Child 6 is alone in its row and is centred there, at (540 - 100) / 2 = 220, while a full row
    // starts at (540 - 300) / 2 = 120.
    EXPECT_EQ(Box("Group/6"), (Rect{220, 200, 100, 100}));
    ShowGroup(GRID, 0);
}

} // namespace

} // namespace Tavro
