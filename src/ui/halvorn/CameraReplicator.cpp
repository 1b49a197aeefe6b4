#include "ui/halvorn/CameraReplicator.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void CameraReplicator::Describe(TypeBuilder<CameraReplicator>& type)
{
    type.Inject(&CameraReplicator::m_mainCamera);
}

void CameraReplicator::OnAwake()
{
    m_replicaCamera = GetComponent<Camera>();
    m_replicaCamera->PreRender += {this, &CameraReplicator::CopyLens};
}

void CameraReplicator::CopyLens()
{
    if (!IsActiveAndEnabled())
        return;
    m_replicaCamera->fieldOfView = m_mainCamera->fieldOfView;
    m_replicaCamera->nearClip = m_mainCamera->nearClip;
    m_replicaCamera->farClip = m_mainCamera->farClip;
}

} // namespace Tavro
