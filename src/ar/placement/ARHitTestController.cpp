#include "ar/placement/ARHitTestController.h"

#include "ar/sdk/IARSession.h"
#include "ar/sdk/PlatformAgnosticInput.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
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
    if (isEnabled == m_isEnabled)
        return;
    m_isEnabled = isEnabled;
    m_signalBus->Fire(ARHitTestDidToggleSignal{.IsEnabled = isEnabled, .TestType = m_hitTestType});
}

void ARHitTestController::OnUpdate()
{
    if (!m_session || !m_isEnabled)
        return;
    switch (m_hitTestType) {
    case ARHitTestType::Continuous:
        return HitTest({static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f});
    case ARHitTestType::OnInput: {
        if (PlatformAgnosticInput::TouchCount() < 1)
            return;
        const Touch touch = PlatformAgnosticInput::GetTouch(0);
        if (touch.phase == TouchPhase::Began && !PlatformAgnosticInput::IsTouchOverUIObject(touch))
            HitTest(touch.position);
        return;
    }
    }
}

void ARHitTestController::HitTest(Vector2 screenPoint)
{
    std::optional<Vector3> position;
    try {
        const std::shared_ptr<IARFrame> frame = m_session->CurrentFrame();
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
    m_signalBus->Fire(ARDidDetectHitTestSignal{.Position = *position});
}

} // namespace Tavro
