#include "ar/placement/ARObjectPlacer.h"

#include "ar/sdk/IARSession.h"
#include "ar/sdk/PlatformAgnosticInput.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

using namespace Veltrix::Ormek;

void ARObjectPlacer::Describe(TypeBuilder<ARObjectPlacer>& type)
{
    using Self = ARObjectPlacer;
    type.Field<&Self::m_hitTestResultType>(Optional)
        .Field<&Self::m_prefabToPlace>(Optional)
        .Inject(&Self::m_camera, InjectId{"AR"})
        .Inject(&Self::m_inAnySessionDidInitialize)
        .Inject(&Self::m_outObjectDidPlace);
}

void ARObjectPlacer::OnStart()
{
    m_inAnySessionDidInitialize->AddListener({this, &ARObjectPlacer::OnAnySessionDidInitialize});
}

void ARObjectPlacer::OnDestroy()
{
    if (m_inAnySessionDidInitialize)
        m_inAnySessionDidInitialize->RemoveListener({this, &ARObjectPlacer::OnAnySessionDidInitialize});
}

void ARObjectPlacer::OnUpdate()
{
    if (!m_session || m_placedObject || PlatformAgnosticInput::TouchCount() < 1)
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
    if (results.empty() || !m_prefabToPlace)
        return;
    m_placedObject = Instantiate(m_prefabToPlace, Placement{.position = results.front()->WorldTransform().Position(),
                                                            .rotation = Quaternion::Identity()});
    m_outObjectDidPlace->Dispatch(m_placedObject);
}

} // namespace Tavro
