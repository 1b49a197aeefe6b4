#include "ar/vivur/space/ARGroundPlaneInput.h"

#include "ar/sdk/IARSession.h"
#include "ar/sdk/PlatformAgnosticInput.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

using namespace Veltrix::Ormek;

void ARGroundPlaneInput::Describe(TypeBuilder<ARGroundPlaneInput>& type)
{
    using Self = ARGroundPlaneInput;
    type.Field<&Self::m_hitTestResultType>(Optional).Field<&Self::m_camera>(Optional).Inject(
        &Self::m_inAnySessionDidInitialize);
}

ARGroundPlaneInput::ARGroundPlaneInput()
{
    m_handleGroundTap += {this, &ARGroundPlaneInput::Ignore};
}

void ARGroundPlaneInput::Initialize()
{
    GetSceneObject().SetActive(false);
}

void ARGroundPlaneInput::Activate()
{
    GetSceneObject().SetActive(true);
}

void ARGroundPlaneInput::OnStart()
{
    m_inAnySessionDidInitialize->AddListener({this, &ARGroundPlaneInput::OnAnySessionDidInitialize});
}

void ARGroundPlaneInput::OnDestroy()
{
    if (m_inAnySessionDidInitialize)
        m_inAnySessionDidInitialize->RemoveListener({this, &ARGroundPlaneInput::OnAnySessionDidInitialize});
}

void ARGroundPlaneInput::OnUpdate()
{
    if (!m_session || !m_camera || PlatformAgnosticInput::TouchCount() < 1)
        return;
    const Touch touch = PlatformAgnosticInput::GetTouch(0);
    if (touch.phase != TouchPhase::Began)
        return;
    const std::shared_ptr<IARFrame> frame = m_session->CurrentFrame();
    if (!frame)
        return;
    const Vector2 viewport = m_camera->PixelRect().Size();
    const HitTestResults results =
        frame->HitTest(static_cast<int>(viewport.x), static_cast<int>(viewport.y), touch.position, m_hitTestResultType);
    if (!results.empty())
        m_handleGroundTap(results.front()->WorldTransform().Position());
}

} // namespace Tavro
