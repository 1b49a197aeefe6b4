/*
 * Paints a sprite or a plain colour into a rectangle, whole or in part. Paint fits the aspect
 * first and then chooses by fill: a full image goes straight to PaintShape, while a partial one
 * first sets cuts on the painter and then paints the same whole shape. A fill therefore does not
 * disturb the slices or their texture coordinates.
 */
#include "engine/ui/draw/Image.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Painter.h"

namespace Engine {

namespace {

/// The four edges of three slices, with the outer two shrunk if they do not fit.
std::array<float, 4> SliceEdges(float start, float length, float lower, float upper)
{
    // Borders of 20 and 40 in a length of 30 are halved, which gives the edges 0, 10, 10 and 30
    // with an empty middle.
    const float scale = lower + upper > length ? length / (lower + upper) : 1;
    return {start, start + lower * scale, start + length - upper * scale, start + length};
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type)
{
    type.Field<&Image::m_sprite>("sprite", Optional)
        .Field<&Image::m_fillAmount>("fill")
        .Field<&Image::m_fillDirection>("fillDirection")
        .Field<&Image::m_keepsAspect>("keepAspect")
        .Field<&Image::m_stretches>("stretches");
}

void Image::Paint(Painter& painter, Rect rect)
{
    if (rect.width <= 0 || rect.height <= 0 || m_fillAmount <= 0)
        return;
    rect = FitAspect(rect);
    if (m_fillAmount >= 1)
        PaintShape(painter, rect);
    else if (m_fillDirection == FillDirection::Clockwise || m_fillDirection == FillDirection::CounterClockwise)
        PaintTurningFill(painter, rect);
    else
        PaintStraightFill(painter, rect);
}

void Image::PaintShape(Painter& painter, Rect rect) const
{
    const Ref<Sprite>& sprite = ShownSprite();
    if (!sprite)
        return painter.Quad(rect, GetColor());
    const Ref<Texture> texture = sprite->GetTexture();
    if (!texture)
        return;

    // The border holds left, bottom, right and top, in that order.
    const Vector4 border = sprite->border;
    const Rect uv = sprite->UvRect();
    const Vector2 texel{1.f / static_cast<float>(texture->Width()), 1.f / static_cast<float>(texture->Height())};
    const auto x = SliceEdges(rect.x, rect.width, border.x, border.z);
    const auto y = SliceEdges(rect.y, rect.height, border.y, border.w);
    // The same border is used at full size on the screen and as a fraction of the texture here: 8
    // in a texture 64 wide is 0.125.
    const auto u = SliceEdges(uv.x, uv.width, border.x * texel.x, border.z * texel.x);
    const auto v = SliceEdges(uv.y, uv.height, border.y * texel.y, border.w * texel.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            painter.Quad(Rect::FromMinMax({x[column], y[row]}, {x[column + 1], y[row + 1]}), GetColor(), texture.Get(),
                         Rect::FromMinMax({u[column], v[row]}, {u[column + 1], v[row + 1]}));
        }
    }
}

std::optional<float> Image::Stretch(Rect rect) const
{
    const Ref<Sprite>& sprite = ShownSprite();
    if (m_stretches || m_fillAmount < 1 || !sprite || sprite->border != Vector4())
        return {};
    const Vector2 natural = sprite->Size();
    rect = FitAspect(rect);
    if (natural.x <= 0 || natural.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return {};
    // 1 means undistorted; a square sprite drawn 200 by 100 gives 2.
    return rect.width / rect.height / (natural.x / natural.y);
}

Rect Image::FitAspect(Rect rect) const
{
    const Vector2 natural = m_keepsAspect && ShownSprite() ? ShownSprite()->Size() : Vector2();
    if (natural.x <= 0 || natural.y <= 0)
        return rect;
    // The smaller ratio wins, so the picture fits inside: 100 by 50 in 200 by 200 becomes 200 by
    // 100, centred.
    const Vector2 half = natural * std::min(rect.width / natural.x, rect.height / natural.y) / 2;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

void Image::PaintStraightFill(Painter& painter, Rect rect) const
{
    constexpr Vector2 DIRECTIONS[] = {Vector2::Right(), Vector2::Left(), Vector2::Up(), Vector2::Down()};
    // The table follows the order of the first four FillDirection values.
    const Vector2 direction = At(DIRECTIONS, static_cast<int>(m_fillDirection));
    // The side the normal points to is kept. Filling a width of 100 to the right by 0.25 puts the
    // cut at 50 - 25 = 25 and keeps what is left of it.
    painter.SetCuts({rect.Center() + Scale(direction, rect.Size()) * (m_fillAmount - 0.5f), -direction});
    PaintShape(painter, rect);
}

void Image::PaintTurningFill(Painter& painter, Rect rect) const
{
    const float sense = m_fillDirection == FillDirection::Clockwise ? 1.f : -1.f;
    // The direction of travel around the centre after that many turns from the top: clockwise it
    // is to the right at 0 and down at 0.25.
    const auto onwardAt = [&](float turns) {
        return Vector2{sense * std::cos(turns * 2 * Math::PI), -std::sin(turns * 2 * Math::PI)};
    };
    // Two cuts can only make a wedge of up to half a turn.
    for (const float start : {0.f, 0.5f}) {
        if (m_fillAmount <= start)
            break;
        // The first cut keeps what lies past the start, the second what lies before the end. A
        // fill of 0.75 is painted as two wedges, 0 to 0.5 and 0.5 to 0.75.
        painter.SetCuts({rect.Center(), onwardAt(start)},
                        {rect.Center(), -onwardAt(std::min(m_fillAmount, start + 0.5f))});
        PaintShape(painter, rect);
    }
}

} // namespace Engine
