#pragma once

#include "engine/graphics/Texture.h"
#include "engine/ui/draw/Drawable.h"

namespace Engine {

/// A texture as it is, such as what a camera drew; with none, a plain colour. One that keeps its aspect is drawn as
/// large as fits in the middle of its rectangle.
class RawImage : public Drawable {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const Ref<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Ref<Texture> texture) { m_texture = std::move(texture); }
    Rect UvRect() const { return m_uv; }
    void SetUvRect(Rect uv) { m_uv = uv; }
    void SetKeepsAspect(bool keepsAspect) { m_keepsAspect = keepsAspect; }

    void Paint(Painter& painter, Rect rect) override;
    std::optional<float> Stretch(Rect rect) const override;

private:
    Rect FitAspect(Rect rect) const;

    Ref<Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
    bool m_keepsAspect = false;
    bool m_stretches = false;
};

} // namespace Engine
