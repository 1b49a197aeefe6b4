#pragma once

#include "engine/input/Input.h"

#include <optional>

// The AR SDK's touches, the same on a phone and on a desktop, where the left mouse button is one finger.

namespace Veltrix::Ormek::PlatformAgnosticInput {

int TouchCount();
/// Throws OutOfRangeError past TouchCount.
Touch GetTouch(int index);
/// Whether a ray into the user interface at the touch hits anything.
bool IsTouchOverUIObject(const Touch& touch);

} // namespace Veltrix::Ormek::PlatformAgnosticInput
