/*
 * Turns touches or the screen's centre into surface positions and fires them as signals. Each
 * update first draws the fading debug ray, then, if enabled and given a session, picks a screen
 * point according to the test type. HitTest sends that point either to a made-up floor, when the
 * session is a mock, or to the session's current frame. Both paths end in the same signal, so
 * listeners need not know which one answered.
 */
#include "ar/placement/ARHitTestController.h"

#include "ar/sdk/IARSession.h"
#include "ar/sdk/PlatformAgnosticInput.h"
#include "engine/base/Random.h"
#include "engine/debug/DebugLines.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "signals/SignalBus.h"

namespace Tavro {

using namespace Veltrix::Ormek;

void ARHitTestController::Describe(TypeBuilder<ARHitTestController>& type)
{
    using Self = ARHitTestController;
    type.Field<&Self::m_hitTestType>(Optional)
        .Field<&Self::m_hitTestResultType>(Optional)
        .Inject(&Self::m_camera, InjectId{"AR"})
        .Inject(&Self::m_signalBus);
}

void ARHitTestController::Toggle(bool isEnabled)
{
    // The signal marks a real change, so repeated calls with the same value stay silent.
    if (isEnabled == m_isEnabled)
        return;
    m_isEnabled = isEnabled;
    m_signalBus->Fire(ARHitTestDidToggleSignal{.IsEnabled = isEnabled, .TestType = m_hitTestType});
}

namespace {

constexpr float MOCK_RAY_SECONDS = 2;
constexpr float MOCK_SQUARE_HALF_SIZE = 1;

} // namespace

void ARHitTestController::OnAwake()
{
    // The mock floor's height is drawn once, between 4 and 1 units below the world's origin, and
    // then holds for later tests.
    m_editorPlanePosition = SharedRandom().Range(-4.0f, -1.0f);
}

void ARHitTestController::OnUpdate()
{
    // This comes before the checks so that a ray already cast goes on fading after the controller
    // is disabled.
    DrawMockRay();
    if (!m_session || !m_isEnabled)
        return;
    switch (m_hitTestType) {
    case ARHitTestType::Continuous:
        return HitTest({static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f});
    case ARHitTestType::OnInput: {
        if (PlatformAgnosticInput::TouchCount() < 1)
            return;
        const Touch touch = PlatformAgnosticInput::GetTouch(0);
        // Only the first frame of a touch counts, so holding or dragging a finger does not test
        // again. Touches on the interface are left to it.
        if (touch.phase == TouchPhase::Began && !PlatformAgnosticInput::IsTouchOverUIObject(touch))
            HitTest(touch.position);
        return;
    }
    }
}

std::optional<Vector3> ARHitTestController::MockHitTest(Vector2 screenPoint)
{
    const Ray ray = m_camera->ScreenPointToRay(screenPoint);
    // A ray that points up, or along the floor, never meets it.
    if (ray.direction.y >= 0)
        return std::nullopt;
    // Solves origin.y + direction.y * distance = floor height. From height 1.5 with direction.y
    // -0.5 and the floor at -2.5, the distance is -4 / -0.5 = 8. The check above also rules out
    // dividing by zero.
    const float distance = (m_editorPlanePosition - ray.origin.y) / ray.direction.y;
    m_updatedRayCastParams =
        RayCastParams{.origin = ray.origin, .direction = ray.direction, .distance = distance, .time = Time::Now()};
    return ray.GetPoint(distance);
}

void ARHitTestController::DrawMockRay() const
{
    if (!m_updatedRayCastParams)
        return;
    const RayCastParams& ray = *m_updatedRayCastParams;
    // Age is a share of the ray's lifetime: 0.5 seconds after the cast it is 0.25, so a quarter of
    // the fade is done. Past 1 nothing is drawn, though the values stay readable.
    const float age = (Time::Now() - ray.time) / MOCK_RAY_SECONDS;
    if (age > 1)
        return;
    const Color color = Lerp(Color::Green(), Color::Green().WithAlpha(0), age);
    const Vector3 hit = ray.origin + ray.direction * ray.distance;
    DebugLines::Draw(ray.origin, hit, color);
    const Vector3 x{MOCK_SQUARE_HALF_SIZE, 0, 0};
    const Vector3 z{0, 0, MOCK_SQUARE_HALF_SIZE};
    const Vector3 corners[] = {hit - x - z, hit + x - z, hit + x + z, hit - x + z};
    // The remainder joins the last corner back to the first, closing the square.
    for (size_t corner = 0; corner < std::size(corners); ++corner)
        DebugLines::Draw(corners[corner], corners[(corner + 1) % std::size(corners)], color);
}

void ARHitTestController::HitTest(Vector2 screenPoint)
{
    if (m_session->Environment() == RuntimeEnvironment::Mock) {
        if (const std::optional<Vector3> hit = MockHitTest(screenPoint))
            m_signalBus->Fire(ARDidDetectHitTestSignal{.Position = *hit});
        return;
    }
    std::optional<Vector3> position;
    try {
        const std::shared_ptr<IARFrame> frame = m_session->CurrentFrame();
        // No frame and no results are ordinary outcomes: they end the test without a signal or a
        // warning.
        if (!frame)
            return;
        const Vector2 viewport = m_camera->PixelRect().Size();
        const HitTestResults results = frame->HitTest(static_cast<int>(viewport.x), static_cast<int>(viewport.y),
                                                      screenPoint, m_hitTestResultType);
        if (results.empty())
            return;
        position = results.front()->WorldTransform().Position();
    } catch (const std::exception&) {
        LogWarning("Failed while detecting AR hit test results.");
        return;
    }
    // Fired outside the try block, so an exception thrown by a listener is not mistaken for a
    // failed hit test. The position is set by now, as the other paths have returned.
    m_signalBus->Fire(ARDidDetectHitTestSignal{.Position = *position});
}

} // namespace Tavro
