#pragma once

#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

#include <set>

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
    void SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }
    void SetColor(std::string_view name, Color value) { m_colors[std::string(name)] = value; }
    void SetVector(std::string_view name, Vector4 value) { m_vectors[std::string(name)] = value; }
    void SetTexture(std::string_view name, Ref<Texture> value) { m_textures[std::string(name)] = std::move(value); }

    bool HasKeyword(std::string_view keyword) const { return m_keywords.contains(std::string(keyword)); }
    void SetKeyword(std::string_view keyword, bool isOn);

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Table<float> m_floats;
    Table<Color> m_colors;
    Table<Vector4> m_vectors;
    Table<Ref<Texture>> m_textures;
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
};

} // namespace Engine
