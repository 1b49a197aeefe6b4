/*
 * Registers the loadable fields of shaders and shader collections, finds shaders by name through
 * the content loader, and marks a collection's shaders as compiled. The shader's strings are
 * mostly names, by which a material's values are looked up, not the values themselves.
 */
#include "engine/graphics/Shader.h"

#include "engine/content/Content.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Shader::Describe(TypeBuilder<Shader>& type)
{
    type.Field<&Shader::tags>()
        .Field<&Shader::keyedTexture>(Optional)
        .Field<&Shader::keyColor>(Optional)
        .Field<&Shader::keyTolerance>(Optional)
        .Field<&Shader::colorVector>(Optional)
        .Field<&Shader::tints>(Optional)
        .Field<&Shader::outlineOf>(Optional)
        .Field<&Shader::outlineColor>(Optional)
        .Field<&Shader::outlineThreshold>(Optional)
        .Field<&Shader::outlineBorder>(Optional)
        .Field<&Shader::outlineBorderSpeed>(Optional)
        .Field<&Shader::stateOf>(Optional)
        .Field<&Shader::coveredColor>(Optional)
        .Field<&Shader::visitedColor>(Optional)
        .Field<&Shader::revealedColor>(Optional)
        .Field<&Shader::claimedColor>(Optional)
        .Field<&Shader::isUnlit>("unlit")
        .Field<&Shader::isDoubleSided>("doubleSided");
}

Ref<Shader> Shader::Find(std::string_view name)
{
    // "Map/Outline" is loaded as "shaders/Map/Outline"; an empty name gives null without asking
    // the loader.
    return name.empty() ? nullptr : Content::Load<Shader>(std::string("shaders/").append(name));
}

void ShaderVariantCollection::Describe(TypeBuilder<ShaderVariantCollection>& type)
{
    type.Field<&ShaderVariantCollection::shaders>();
}

void ShaderVariantCollection::WarmUp()
{
    for (const Ref<Shader>& shader : shaders) {
        // The flag is set on the shader itself, so other users of the same shader see it too.
        if (shader)
            shader->isCompiled = true;
    }
    // Set even if the list is empty or holds null entries, which the loop skips.
    m_isWarmedUp = true;
}

} // namespace Engine
