#include "engine/graphics/Shader.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Shader::Describe(TypeBuilder<Shader>& type)
{
    type.Field<&Shader::tags>()
        .Field<&Shader::keyedTexture>(Optional)
        .Field<&Shader::keyColor>(Optional)
        .Field<&Shader::keyTolerance>(Optional)
        .Field<&Shader::isUnlit>("unlit")
        .Field<&Shader::isDoubleSided>("doubleSided");
}

void ShaderVariantCollection::Describe(TypeBuilder<ShaderVariantCollection>& type)
{
    type.Field<&ShaderVariantCollection::shaders>();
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
