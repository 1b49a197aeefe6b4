#pragma once

#include "engine/graphics/Texture.h"

namespace Engine {

/// A part of a texture, or a small picture of its own, or a stand-in for its namesake in an atlas that comes later.
class Sprite final : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    Sprite() = default;
    /// With no area, all of the texture.
    explicit Sprite(Ref<Texture> texture, std::optional<Rect> area = {});

    /// Empty while the atlas is missing; the first call asks for it.
    Ref<Texture> GetTexture() const;
    /// In the texture's pixels.
    Rect Area() const;
    Vector2 Size() const { return Area().Size(); }
    /// The area in texture coordinates, from 0 to 1.
    Rect UvRect() const;

    Vector4 border; ///< Left, bottom, right, top: the pixels that keep their size when the sprite is stretched.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

private:
    void MakeOwnTexture();
    const Sprite& Source() const;

    Ref<Texture> m_texture;
    std::optional<Rect> m_area;
    std::string m_atlasTag;
    Vector2Int m_size{64, 64};
    std::vector<Shape> m_shapes;
    std::unique_ptr<Texture> m_ownTexture;
};

} // namespace Engine
