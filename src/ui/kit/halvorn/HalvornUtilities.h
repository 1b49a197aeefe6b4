#pragma once

#include "engine/math/Vector.h"

namespace Nerin {

class Halvorn;

/// Angles, and the places at which the 3-D views keep their scenes apart.
namespace HalvornUtilities {

/// From 0 to below 360.
float NormalizeAngle(float value);
Vector3 NormalizeRotation(Vector3 rotation);

/// The view's registered place, or else the next free one.
Vector3 GetTargetContainerPosition(const Halvorn& view);
/// Beyond the furthest that is registered; gaps are not reused.
Vector3 GetNextFreeTargetContainerPosition();
/// Leaves an existing entry as it is.
void RegisterTargetContainerPosition(const Halvorn& view, Vector3 position);
void UnRegisterTargetContainer(const Halvorn& view);

} // namespace HalvornUtilities

} // namespace Nerin
