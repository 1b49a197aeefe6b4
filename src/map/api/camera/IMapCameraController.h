#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "map/api/selection/SelectableType.h"

namespace Engine {
class CameraBlender;
class Transform;
} // namespace Engine

namespace Tavro {

/// The map's camera rig, as the screens over the map use it: they focus it on an object, and wait for its blends.
class IMapCameraController : public virtual Object {
public:
    /// What blends the rig's virtual cameras.
    virtual const Ref<Engine::CameraBlender>& CameraBrain() const = 0;
    /// Focuses the camera on the object; none releases the focus.
    virtual void UpdateMapSelectableTransform(const Ref<Engine::Transform>& selectable, SelectableType type) = 0;
};

} // namespace Tavro
