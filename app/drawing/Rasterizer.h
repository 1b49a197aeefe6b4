#pragma once

#include "engine/graphics/Texture.h"

namespace Host {

using namespace Engine;

/// A triangle's corner in the target's pixels, from the lower left.
struct Corner {
    Vector2 position;
    Vector2 uv;
    Color color;
    float inverseW = 1; ///< For perspective; also 1 / distance, for the fog.
    float nearness = 0; ///< Positive, larger when nearer, and linear across the picture.
};

/// How triangles are filled.
struct Fill {
    Rect clip;
    const Texture* texture = nullptr;
    bool testsDepth = false;
    /// The share by which a surface may lie behind an earlier one and still cover it.
    float depthTolerance = 0;
    Color fogColor;
    float fogDensity = 0;
    /// Shown, as it covers the target, where the texture's colour lies within the tolerance of the key.
    const Texture* keyed = nullptr;
    Color key;
    float keyTolerance = 0;
};

/// Fills triangles into a texture. Triangles that share an edge leave no gap and cover no pixel twice.
/// Only opaque pixels hide what is drawn behind them later.
class Rasterizer {
public:
    void SetTarget(Texture& target);
    void Clear(Rect area, Color color);
    void ClearDepth();
    void DrawTriangle(const Corner& a, const Corner& b, const Corner& c, const Fill& fill);
    /// Stretches the fill's texture over its clip rectangle.
    void DrawPicture(const Fill& fill);
    /// Over the area, which the texture covers, paints the colour along the inner edge of the texture's areas whose
    /// red reaches the threshold (from 0 to 1).
    void DrawOutline(Rect area, const Texture& texture, Color color, float threshold);

private:
    std::span<Color32> m_pixels;
    std::vector<float> m_nearness;
    Vector2Int m_size;
};

} // namespace Host
