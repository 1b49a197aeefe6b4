#include "core/rendering/ReplacementCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void ReplacementCamera::Describe(TypeBuilder<ReplacementCamera>& type)
{
    type.Field<&ReplacementCamera::m_replacementShader>().Field<&ReplacementCamera::m_shaderReplacementKey>();
}

void ReplacementCamera::OnAwake()
{
    m_replacementCamera = GetComponent<Camera>();
    if (m_replacementCamera)
        m_replacementCamera->SetReplacementShader(m_replacementShader, m_shaderReplacementKey);
}

} // namespace Tavro
