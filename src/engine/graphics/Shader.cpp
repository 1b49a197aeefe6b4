#include "engine/graphics/Shader.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Shader::Describe(TypeBuilder<Shader>& type)
{
    type.Field("tags", &Shader::tags).Field("unlit", &Shader::isUnlit).Field("doubleSided", &Shader::isDoubleSided);
}

void ShaderVariantCollection::Describe(TypeBuilder<ShaderVariantCollection>& type)
{
    type.Field("shaders", &ShaderVariantCollection::shaders);
}

void ShaderVariantCollection::WarmUp()
{
    for (const Ref<Shader>& shader : shaders) {
        if (shader)
            shader->isCompiled = true;
    }
    m_isWarmedUp = true;
}

} // namespace Engine
