/*
 * Turns new touches into points on the ground. OnStart subscribes to the session signal, whose
 * handler stores the session that OnUpdate needs for its hit test. A hit raises the tap event with
 * its position.
 */
#include "ar/vivur/space/ARGroundPlaneInput.h"

#include "ar/api/placement/ARTouchHitTest.h"
#include "ar/sdk/IARSession.h"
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
    // OnUpdate raises the event without checking for listeners, so this empty handler must be
    // there from construction.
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
    // Names the same object and method as OnStart, so that the signal keeps no callback into a
    // destroyed component.
    if (m_inAnySessionDidInitialize)
        m_inAnySessionDidInitialize->RemoveListener({this, &ARGroundPlaneInput::OnAnySessionDidInitialize});
}

void ARGroundPlaneInput::OnUpdate()
{
    // Taps are dropped until both a session and a camera are present.
    if (!m_session || !m_camera)
        return;
    if (const std::optional<Vector3> hit = HitTestNewTouch(*m_session, *m_camera, m_hitTestResultType))
        m_handleGroundTap(*hit);
}

} // namespace Tavro
