#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class Camera;
}

namespace Nerin {
class Halvorn;
}

/// These point a 3-D view at a model and show it at once. The caller runs the routine that shows it again once the
/// view has rebuilt its scene.
namespace Tavro::ComponentExtensions {

void ConfigureHalvorn(Component& caller, Nerin::Halvorn& view, const Ref<Transform>& prefab);
void ConfigureHalvorn(Component& caller, Nerin::Halvorn& view, const Ref<SceneObject>& instance,
                      const Ref<Camera>& camera = nullptr);

} // namespace Tavro::ComponentExtensions
