/*
 * Guards the two camera slots: a null camera changes neither of them, and a scene camera can't
 * replace one that is present.
 */
#include "core/rendering/MainCameraProxy.h"

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"

namespace Tavro {

void MainCameraProxy::Set(const Ref<Camera>& camera)
{
    if (!camera)
        return;
    if (HasValue()) {
        // Value() can't be null here, so its name can be logged.
        LogError("Attempting to set main camera to {}, but it's already set to {}", camera->ObjectName(),
                 Value()->ObjectName());
        return;
    }
    m_camera = camera;
}

void MainCameraProxy::SetOverride(const Ref<Camera>& camera)
{
    if (camera)
        m_cameraOverride = camera;
}

} // namespace Tavro
