/*
 * Turns a fresh touch into a point in the room, giving up at the first step that has nothing to
 * offer.
 */
#include "ar/api/placement/ARTouchHitTest.h"

#include "ar/sdk/IARSession.h"
#include "ar/sdk/PlatformAgnosticInput.h"
#include "engine/graphics/Camera.h"

namespace Tavro {

using namespace Veltrix::Ormek;

std::optional<Vector3> HitTestNewTouch(const IARSession& session, const Engine::Camera& camera,
                                       ARHitTestResultType types)
{
    if (PlatformAgnosticInput::TouchCount() < 1)
        return std::nullopt;
    const Touch touch = PlatformAgnosticInput::GetTouch(0);
    // A held or dragged finger is past this phase, so one tap does not place something again on
    // each frame.
    if (touch.phase != TouchPhase::Began)
        return std::nullopt;
    const std::shared_ptr<IARFrame> frame = session.CurrentFrame();
    if (!frame)
        return std::nullopt;
    const Vector2 viewport = camera.PixelRect().Size();
    const HitTestResults results =
        frame->HitTest(static_cast<int>(viewport.x), static_cast<int>(viewport.y), touch.position, types);
    // front() needs at least one element, so an empty result has to leave here.
    if (results.empty())
        return std::nullopt;
    return results.front()->WorldTransform().Position();
}

} // namespace Tavro
