/*
 * Gives the container the scene's camera and sets up an eagerly created copy of the touch input
 * prefab, each only when its field is set, so a scene may leave either of them out.
 */
#include "map/camera/MapCameraInstaller.h"

#include "di/Binder.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void MapCameraInstaller::Describe(TypeBuilder<MapCameraInstaller>& type)
{
    type.Field<&MapCameraInstaller::m_camera>(Optional)
        .Field<&MapCameraInstaller::m_mobileInputPrefab>(Optional)
        .Field<&MapCameraInstaller::m_editorInputPrefab>(Optional);
}

void MapCameraInstaller::InstallBindings(Container& container)
{
    if (m_camera)
        container.BindInstance(m_camera);
    if (m_mobileInputPrefab)
        container.BindCopyOf(m_mobileInputPrefab, GetTransform()).AsOwnClass().Eager();
}

} // namespace Tavro
