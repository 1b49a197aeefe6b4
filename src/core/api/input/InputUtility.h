#pragma once

#include "engine/math/Vector.h"

#include <string_view>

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

/// The value of a named input axis in this frame: "Mouse ScrollWheel" is the wheel's notches away from the player,
/// and "OneFingerZoom" the pointer's upward travel in pixels while the primary button or a finger is held; other
/// names read 0.
float GetAxis(std::string_view axisName);

} // namespace Tavro::InputUtility
