#pragma once

#include "ar/sdk/ARTypes.h"
#include "engine/math/Vector.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Veltrix::Ormek {
class IARSession;
}

namespace Tavro {

/// Where a first touch that has just begun meets the room as the session's current frame knows it: the position of
/// the first hit, over the camera's viewport. None without such a touch, a frame or a hit.
std::optional<Vector3> HitTestNewTouch(const Veltrix::Ormek::IARSession& session, const Engine::Camera& camera,
                                       Veltrix::Ormek::ARHitTestResultType types);

} // namespace Tavro
