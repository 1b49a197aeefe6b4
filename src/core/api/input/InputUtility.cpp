/*
 * Answers pointer questions from touches or, failing that, from the mouse. The three state queries
 * share one helper, which takes the touch phases and the button test that mean the same thing.
 */
#include "core/api/input/InputUtility.h"

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/input/Input.h"

namespace Tavro::InputUtility {

namespace {

bool Test(int index, std::initializer_list<TouchPhase> phases, bool (*testButton)(MouseButton))
{
    // A valid touch decides alone: when its phase does not match, the result is false and the
    // mouse is not asked.
    if (IsTouchValid(index))
        return std::ranges::find(phases, At(Input::Touches(), index).phase) != phases.end();
    const auto button = static_cast<MouseButton>(index);
    // An index that matches no button ends here as false and never reaches the button test.
    return IsDefined(button) && testButton(button);
}

} // namespace

int TouchCount()
{
    return static_cast<int>(Input::Touches().size());
}

bool IsTouchValid(int touchIndex)
{
    return Input::IsTouchSupported() && touchIndex >= 0 && touchIndex < TouchCount();
}

Vector3 GetTouchPosition(int touchIndex)
{
    return Vector3::FromXY(IsTouchValid(touchIndex) ? At(Input::Touches(), touchIndex).position
                                                    : Input::MousePosition());
}

Vector3 GetAverageTouchPosition()
{
    Vector2 sum;
    for (const Touch& touch : Input::Touches())
        sum += touch.position;
    // The divisor is at least 1, so no touches give 0 / 1 and not a division by zero.
    return Vector3::FromXY(sum / static_cast<float>(std::max(TouchCount(), 1)));
}

bool IsTouchTriggered(int touchIndex)
{
    return Test(touchIndex, {TouchPhase::Began}, &Input::WasPressed);
}

bool IsTouchReleased(int touchIndex)
{
    return Test(touchIndex, {TouchPhase::Ended}, &Input::WasReleased);
}

bool IsTouchHeld(int touchIndex)
{
    return Test(touchIndex, {TouchPhase::Moved, TouchPhase::Stationary}, &Input::IsHeld);
}

float GetAxis(std::string_view axisName)
{
    if (axisName == "Mouse ScrollWheel")
        return Input::WheelDelta().y;
    // A touch in its Began phase does not count as held, so this axis reads 0 in that frame.
    if (axisName == "OneFingerZoom")
        return IsTouchHeld(0) ? Input::MouseDelta().y : 0;
    return 0;
}

} // namespace Tavro::InputUtility
