#pragma once

#include "engine/object/Ref.h"

namespace Engine {

class SceneObject;

/// The one element of the UI that the keyboard speaks to: the field being typed in, or a control that the game
/// chose.
namespace Selection {

Ref<SceneObject> Current();
/// Takes the keyboard from a field that had it, unless the field is the element; none selects nothing.
void Set(const Ref<SceneObject>& element);

} // namespace Selection

} // namespace Engine
