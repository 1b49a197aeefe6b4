/*
 * Holds a picture whose pixels are painted from the fill and shapes on first reading, and counts
 * changes to them. That first painting does not raise the revision, since it changes nothing a
 * viewer was promised.
 */
#include "engine/graphics/Texture.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Texture::Describe(TypeBuilder<Texture>& type)
{
    type.Field<&Texture::m_size>("size")
        .Field<&Texture::m_fill>("color")
        .Field<&Texture::m_shapes>("shapes")
        .Field<&Texture::filter>()
        .Field<&Texture::wrap>()
        .AfterLoad(&Texture::CheckSize);
}

Texture::Texture(int width, int height, Color fill, std::vector<Shape> shapes)
    : m_fill(fill)
    , m_shapes(std::move(shapes))
{
    Resize(width, height);
}

void Texture::Resize(int width, int height)
{
    // Checked before anything is assigned, so a refused size leaves the texture as it was.
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE)
        throw ArgumentError("A texture cannot be {} by {} pixels", width, height);
    m_size = {width, height};
    // Empty pixels are the sign for Pixels() to paint again; anything written by hand is lost.
    m_pixels.clear();
    ++m_revision;
}

std::span<const Color32> Texture::Pixels() const
{
    if (m_pixels.empty())
        m_pixels = PaintShapes(m_shapes, m_size, m_fill);
    return m_pixels;
}

std::span<Color32> Texture::WritablePixels()
{
    Pixels();
    // Counted at the call, whether or not the caller writes.
    ++m_revision;
    return m_pixels;
}

void Texture::SetPixels(std::vector<Color32> pixels)
{
    if (std::ssize(pixels) != m_size.x * m_size.y)
        throw ArgumentError("{} pixels do not fill a texture of {} by {}", pixels.size(), m_size.x, m_size.y);
    m_pixels = std::move(pixels);
    ++m_revision;
}

size_t Texture::IndexOf(int x, int y) const
{
    const auto inside = [this](int at, int length) {
        // The remainder of a negative number is negative in C++, hence the second step: with
        // length 64, -1 becomes 63. Clamp gives 0.
        return wrap == TextureWrap::Repeat ? (at % length + length) % length : Math::Clamp(at, 0, length - 1);
    };
    return static_cast<size_t>(inside(y, m_size.y) * m_size.x + inside(x, m_size.x));
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type)
{
    type.Field<&RenderTexture::depthBits>().Field<&RenderTexture::antiAliasing>();
}

} // namespace Engine
