#pragma once

#include "engine/math/Vector.h"

namespace Tavro::InputUtility {

// Each takes the touch of that index or, where there is none, the mouse and its button of that index.

int TouchCount();
bool IsTouchValid(int touchIndex);
Vector3 GetTouchPosition(int touchIndex);
/// Zero with no touches.
Vector3 GetAverageTouchPosition();
bool IsTouchTriggered(int touchIndex);
bool IsTouchReleased(int touchIndex);
bool IsTouchHeld(int touchIndex);

} // namespace Tavro::InputUtility
