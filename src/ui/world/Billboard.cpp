/*
 * Turns the object towards the main camera's position on every update, and leaves its rotation
 * alone while the proxy holds no camera.
 */
#include "ui/world/Billboard.h"

#include "core/rendering/MainCameraProxy.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void Billboard::Describe(TypeBuilder<Billboard>& type)
{
    type.Inject(&Billboard::m_camera);
}

void Billboard::OnUpdate()
{
    if (m_camera->HasValue())
        GetTransform().LookAt(m_camera->Value()->GetTransform().Position());
}

} // namespace Tavro
