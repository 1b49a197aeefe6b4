#include "debug/location/VirtualJoystick.h"
#include "tests/ui/StageTest.h"

#include <gtest/gtest.h>

namespace Tavro {

TEST(VirtualJoystickTest, TheValueFollowsTheFingerOnTheGround)
{
    // A camera that looks north and down: its up leans forward, and only the level part counts.
    const Vector3 right = Vector3::Right();
    const Vector3 up = Vector3(0, 0.6f, 0.8f);
    const struct {
        Vector2 offset;
        Vector2 value;
    } cases[] = {
        {{0, 0}, {0, 0}},         {{5, 0}, {0.5f, 0}}, // halfway to the edge
        {{0, 10}, {0, 1}},                             // at the edge
        {{0, -40}, {0, -1}},                           // beyond it, still of length 1
        {{30, 40}, {0.6f, 0.8f}},
    };
    for (const auto& row : cases) {
        const Vector2 value = VirtualJoystickView::ValueFor(row.offset, 10, right, up);
        EXPECT_NEAR(value.x, row.value.x, 1e-5f) << row.offset.x << "," << row.offset.y;
        EXPECT_NEAR(value.y, row.value.y, 1e-5f) << row.offset.x << "," << row.offset.y;
    }
}

class JoystickScreenTest : public StageTest {
protected:
    JoystickScreenTest() { StartContainer(); }
};

TEST_F(JoystickScreenTest, WithoutASimulatedPositionTheScreenRemovesItself)
{
    const auto screen = Place<DebugMapJoystickViewController>(R"({"from": "@builtin/debug/DebugMapJoystick"})");
    EXPECT_FALSE(screen);
    EXPECT_FALSE(Window().RootView()->GetComponentInChildren<VirtualJoystickView>(true));
}

} // namespace Tavro
