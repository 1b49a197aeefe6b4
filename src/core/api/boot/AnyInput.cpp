/*
 * Tests the keys and then the mouse buttons, stopping at the first hit.
 */
#include "core/api/boot/AnyInput.h"

#include "engine/base/Enum.h"
#include "engine/input/Input.h"

namespace Tavro::AnyInput {

namespace {

bool Any(bool (*testKey)(Key), bool (*testButton)(MouseButton))
{
    return std::ranges::any_of(EnumValues<Key>(), testKey)
           || std::ranges::any_of(EnumValues<MouseButton>(), testButton);
}

} // namespace

bool WasPressed()
{
    // The parameter types of Any select the key overload first and the button overload second.
    return Any(&Input::WasPressed, &Input::WasPressed);
}

bool IsHeld()
{
    return Any(&Input::IsHeld, &Input::IsHeld);
}

} // namespace Tavro::AnyInput
