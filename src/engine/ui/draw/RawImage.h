#pragma once

#include "engine/graphics/Texture.h"
#include "engine/ui/draw/Drawable.h"

namespace Engine {

/// A texture as it is, such as what a camera drew; with none, a plain colour.
class RawImage : public Drawable {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const Ref<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Ref<Texture> texture) { m_texture = std::move(texture); }
    Rect UvRect() const { return m_uv; }
    void SetUvRect(Rect uv) { m_uv = uv; }

    void Paint(Painter& painter, Rect rect) override;

private:
    Ref<Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
};

} // namespace Engine
