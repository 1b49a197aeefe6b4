/*
 * Draws a texture, or a plain colour, over the whole rectangle or over the largest centred part
 * that has the aspect of the visible piece of the texture.
 */
#include "engine/ui/draw/RawImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Painter.h"

namespace Engine {

void RawImage::Describe(TypeBuilder<RawImage>& type)
{
    type.Field<&RawImage::m_texture>("texture", Optional)
        .Field<&RawImage::m_uv>("uv")
        .Field<&RawImage::m_keepsAspect>("keepAspect")
        .Field<&RawImage::m_stretches>("stretches");
}

void RawImage::Paint(Painter& painter, Rect rect)
{
    painter.Quad(FitAspect(rect), GetColor(), m_texture.Get(), m_uv);
}

std::optional<float> RawImage::Stretch(Rect rect) const
{
    if (m_stretches || !m_texture)
        return {};
    // Only the part inside the uv rectangle counts. A 200 by 100 texture shown whole in a 100 by
    // 100 rectangle gives 1 / 2 = 0.5.
    const Vector2 shown = Scale(m_texture->Size().ToVector2(), m_uv.Size());
    rect = FitAspect(rect);
    if (shown.x <= 0 || shown.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return {};
    return rect.width / rect.height / (shown.x / shown.y);
}

Rect RawImage::FitAspect(Rect rect) const
{
    const Vector2 shown = m_keepsAspect && m_texture ? Scale(m_texture->Size().ToVector2(), m_uv.Size()) : Vector2();
    if (shown.x <= 0 || shown.y <= 0)
        return rect;
    // The smaller scale wins, so neither side overflows: 200 by 100 in 100 by 100 scales by 0.5,
    // to 100 by 50.
    const Vector2 half = shown * std::min(rect.width / shown.x, rect.height / shown.y) / 2;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

} // namespace Engine
