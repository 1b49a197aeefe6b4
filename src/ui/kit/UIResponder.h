#pragma once

#include "engine/scene/SceneObject.h"

namespace Nerin {

/// The base of view controllers and windows.
class UIResponder : public Component {};

} // namespace Nerin
