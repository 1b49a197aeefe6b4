/*
 * Presents the left mouse button as touch 0 where touch is unsupported, and passes the real
 * touches through otherwise. TouchCount and GetTouch read the input anew at each call and store
 * nothing.
 */
#include "ar/sdk/PlatformAgnosticInput.h"

#include "engine/ui/Pointers.h"

namespace Veltrix::Ormek::PlatformAgnosticInput {

namespace {

std::optional<Touch> MouseTouch()
{
    const bool pressed = Input::WasPressed(MouseButton::Left);
    const bool released = Input::WasReleased(MouseButton::Left);
    // The release is tested too, so that Ended is reported even when the button no longer counts
    // as held.
    if (!pressed && !released && !Input::IsHeld(MouseButton::Left))
        return std::nullopt;
    const TouchPhase phase = pressed ? TouchPhase::Began : released ? TouchPhase::Ended : TouchPhase::Moved;
    return Touch{.fingerId = 0, .phase = phase, .position = Input::MousePosition(), .delta = Input::MouseDelta()};
}

} // namespace

int TouchCount()
{
    if (Input::IsTouchSupported())
        return static_cast<int>(Input::Touches().size());
    return MouseTouch() ? 1 : 0;
}

Touch GetTouch(int index)
{
    if (index < 0 || index >= TouchCount())
        throw OutOfRangeError("No touch {} of {}.", index, TouchCount());
    if (Input::IsTouchSupported())
        return Input::Touches()[static_cast<size_t>(index)];
    // The range check has just found a mouse touch, so the optional holds a value.
    return *MouseTouch();
}

bool IsTouchOverUIObject(const Touch& touch)
{
    return !Pointers::AllHitsAt(touch.position).empty();
}

} // namespace Veltrix::Ormek::PlatformAgnosticInput
