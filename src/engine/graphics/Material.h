#pragma once

#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

#include <set>
#include <span>
#include <vector>

namespace Engine {

/// Named values for a shader. One that was never set reads as zero, clear or empty.
class ShaderProperties {
public:
    static void Describe(TypeBuilder<ShaderProperties>& type);
    /// The values that all shaders see.
    static ShaderProperties& Global();

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;
    // A value set again under the same name allocates nothing.
    void SetFloat(std::string_view name, float value) { Set(m_floats, name, value); }
    void SetColor(std::string_view name, Color value) { Set(m_colors, name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(m_vectors, name, value); }
    void SetTexture(std::string_view name, Ref<Texture> value) { Set(m_textures, name, std::move(value)); }
    /// Empty when never set.
    std::span<const Vector4> GetVectorArray(std::string_view name) const;
    /// No longer than the first array set under the name, which fixes its length, as a shader's array would.
    void SetVectorArray(std::string_view name, std::span<const Vector4> values);

    bool HasKeyword(std::string_view keyword) const { return m_keywords.contains(std::string(keyword)); }
    void SetKeyword(std::string_view keyword, bool isOn);

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    template <class T, class V>
    static void Set(Table<T>& table, std::string_view name, V&& value)
    {
        if (const auto found = table.find(name); found != table.end())
            found->second = std::forward<V>(value);
        else
            table.emplace(std::string(name), std::forward<V>(value));
    }

    Table<float> m_floats;
    Table<Color> m_colors;
    Table<Vector4> m_vectors;
    Table<Ref<Texture>> m_textures;
    Table<std::vector<Vector4>> m_vectorArrays;
    std::set<std::string> m_keywords;
};

/// The look of a surface. The viewer draws the main colour and texture; the rest is there to be read.
class Material final : public Asset, public ShaderProperties {
public:
    static void Describe(TypeBuilder<Material>& type);

    Material() = default;
    explicit Material(Color color)
        : color(color)
    {
    }

    Ref<Material> Clone() const;
    bool IsUnlit() const { return isUnlit || (shader && shader->isUnlit); }
    bool IsDoubleSided() const { return isDoubleSided || (shader && shader->isDoubleSided); }

    Ref<Shader> shader;
    Color color = Color::White();
    Ref<Texture> texture;
    Vector2 textureScale = Vector2::One();
    Vector2 textureOffset;
    int queue = 0; ///< Lower queues are drawn first; of two surfaces in one plane the later one shows.
    bool isUnlit = false;
    bool isDoubleSided = false;
    /// Drawn over whatever stands in front of it, in the order of its queue, for what must never be hidden, such as
    /// the player's figure behind the map's buildings. Its surfaces hide nothing drawn after them.
    bool drawsOver = false;
};

} // namespace Engine
