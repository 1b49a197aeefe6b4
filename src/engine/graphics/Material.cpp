/*
 * Stores shader values in one table per kind, keyed by name, and describes materials, which carry
 * such tables beside their own fields. The getters go through a lookup that supplies a fallback
 * and adds no entry for a missing name. One further set of values is shared by the whole process.
 */
#include "engine/graphics/Material.h"

#include "engine/base/ProcessWide.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

namespace {

ProcessWide<ShaderProperties> s_global;

template <class Table>
Table::mapped_type Read(const Table& table, std::string_view name, typename Table::mapped_type unset = {})
{
    const auto found = table.find(name);
    return found != table.end() ? found->second : unset;
}

} // namespace

void ShaderProperties::Describe(TypeBuilder<ShaderProperties>& type)
{
    // Vector arrays are not registered, so they come only from SetVectorArray.
    type.Field<&ShaderProperties::m_floats>("floats")
        .Field<&ShaderProperties::m_colors>("colors")
        .Field<&ShaderProperties::m_vectors>("vectors")
        .Field<&ShaderProperties::m_textures>("textures")
        .Field<&ShaderProperties::m_keywords>("keywords");
}

ShaderProperties& ShaderProperties::Global()
{
    return *s_global;
}

bool ShaderProperties::HasProperty(std::string_view name) const
{
    // The same name may stand in several tables, and one is enough. Keywords do not count as
    // properties.
    return m_floats.contains(name) || m_colors.contains(name) || m_vectors.contains(name) || m_textures.contains(name)
           || m_vectorArrays.contains(name);
}

float ShaderProperties::GetFloat(std::string_view name) const
{
    return Read(m_floats, name);
}

Color ShaderProperties::GetColor(std::string_view name) const
{
    return Read(m_colors, name, Color::Clear());
}

Vector4 ShaderProperties::GetVector(std::string_view name) const
{
    return Read(m_vectors, name);
}

std::span<const Vector4> ShaderProperties::GetVectorArray(std::string_view name) const
{
    // Not done through Read, which returns by value: a span over its temporary copy would dangle.
    const auto found = m_vectorArrays.find(name);
    return found == m_vectorArrays.end() ? std::span<const Vector4>() : std::span<const Vector4>(found->second);
}

void ShaderProperties::SetVectorArray(std::string_view name, std::span<const Vector4> values)
{
    auto found = m_vectorArrays.find(name);
    // Only the first call sizes the array. If it gives 4 values, a later call with 2 sets those
    // and zeroes the other two, and one with 6 has its last two dropped. Later calls overwrite in
    // place, so spans already handed out see the new values.
    if (found == m_vectorArrays.end())
        found = m_vectorArrays.emplace(std::string(name), std::vector<Vector4>(values.size())).first;
    std::vector<Vector4>& array = found->second;
    const size_t count = std::min(array.size(), values.size());
    std::copy_n(values.begin(), count, array.begin());
    std::fill(array.begin() + static_cast<std::ptrdiff_t>(count), array.end(), Vector4::Zero());
}

Ref<Texture> ShaderProperties::GetTexture(std::string_view name) const
{
    return Read(m_textures, name);
}

void ShaderProperties::SetKeyword(std::string_view keyword, bool isOn)
{
    if (isOn)
        m_keywords.emplace(keyword);
    else
        m_keywords.erase(std::string(keyword));
}

void Material::Describe(TypeBuilder<Material>& type)
{
    type.Field<&Material::shader>(Optional)
        .Field<&Material::color>()
        .Field<&Material::texture>(Optional)
        .Field<&Material::textureScale>()
        .Field<&Material::textureOffset>()
        .Field<&Material::queue>()
        .Field<&Material::isUnlit>("unlit")
        .Field<&Material::isDoubleSided>("doubleSided")
        .Field<&Material::drawsOver>("drawsOver");
}

Ref<Material> Material::Clone() const
{
    // Copies the fields and the property tables, so changing a value on the clone leaves this
    // material alone; the shader and textures are still the same objects.
    return CreateAsset<Material>(*this);
}

} // namespace Engine
