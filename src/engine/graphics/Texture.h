#pragma once

#include "engine/graphics/Shape.h"
#include "engine/scene/Asset.h"

namespace Engine {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture. Pixels run row by row from the lower left; authored shapes are painted when first read.
class Texture : public Asset {
public:
    static constexpr int MAX_SIDE = 8192;

    static void Describe(TypeBuilder<Texture>& type);

    Texture() = default;
    Texture(int width, int height, Color fill = Color::Clear(), std::vector<Shape> shapes = {});

    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    Vector2Int Size() const { return m_size; }
    /// Drops the pixels. Throws ArgumentError for a side below 1 or above MAX_SIDE.
    void Resize(int width, int height);

    std::span<const Color32> Pixels() const;
    std::span<Color32> WritablePixels();
    /// Counts the changes to the pixels, so that a viewer can tell whether to draw them again.
    uint64_t Revision() const { return m_revision; }
    /// Throws ArgumentError unless there is one for each pixel.
    void SetPixels(std::vector<Color32> pixels);
    /// Places beyond the edges follow `wrap`.
    Color GetPixel(int x, int y) const { return Pixels()[IndexOf(x, y)].ToColor(); }
    void SetPixel(int x, int y, Color color) { WritablePixels()[IndexOf(x, y)] = Color32::From(color); }

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    int anisotropy = 1;

private:
    void CheckSize() { Resize(m_size.x, m_size.y); }
    size_t IndexOf(int x, int y) const;

    Vector2Int m_size{1, 1};
    Color m_fill = Color::Clear();
    std::vector<Shape> m_shapes;
    mutable std::vector<Color32> m_pixels;
    uint64_t m_revision = 0;
};

/// A texture that a camera draws into.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    RenderTexture() = default;
    RenderTexture(int width, int height, int depthBits = 16)
        : Texture(width, height)
        , depthBits(depthBits)
    {
    }

    int depthBits = 16;
    int antiAliasing = 1;
};

} // namespace Engine
