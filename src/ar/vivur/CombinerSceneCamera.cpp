#include "ar/vivur/CombinerSceneCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void CombinerSceneCamera::Describe(TypeBuilder<CombinerSceneCamera>& type)
{
    type.NoMembers();
}

void CombinerSceneCamera::OnAwake()
{
    m_camera = GetComponent<Engine::Camera>();
}

} // namespace Tavro
