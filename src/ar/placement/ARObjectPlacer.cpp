/*
 * Waits for a session, then tests new touches until one hits a surface, and places a single copy
 * of the template there. The placed object doubles as the stop flag: once it is set, updates
 * return before testing.
 */
#include "ar/placement/ARObjectPlacer.h"

#include "ar/api/placement/ARTouchHitTest.h"
#include "ar/sdk/IARSession.h"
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
    // Removal names the same object and method as OnStart did, so the signal keeps no callback
    // into a destroyed component.
    if (m_inAnySessionDidInitialize)
        m_inAnySessionDidInitialize->RemoveListener({this, &ARObjectPlacer::OnAnySessionDidInitialize});
}

void ARObjectPlacer::OnUpdate()
{
    if (!m_session || m_placedObject)
        return;
    const std::optional<Vector3> hit = HitTestNewTouch(*m_session, *m_camera, m_hitTestResultType);
    // Without a template a hit is dropped, and a later touch can still place the object once
    // SetPrefab has supplied one.
    if (!hit || !m_prefabToPlace)
        return;
    m_placedObject = Instantiate(m_prefabToPlace, Placement{.position = *hit, .rotation = Quaternion::Identity()});
    m_outObjectDidPlace->Dispatch(m_placedObject);
}

} // namespace Tavro
