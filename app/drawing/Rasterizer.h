#pragma once

#include "engine/graphics/Texture.h"

#include <array>
#include <map>
#include <set>
#include <vector>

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
    /// With `isStateColored`, each pixel is tinted by the four colours as the state texture, which covers the target,
    /// blends them there: from covered, by its blue to visited, its green to revealed and its red to claimed.
    bool isStateColored = false;
    const Texture* states = nullptr;
    std::array<Color, 4> stateColors;
};

/// An outline along the inner edge of a texture's areas whose red reaches the threshold (from 0 to 1), over an area
/// that the texture covers.
struct OutlineFill {
    Rect area;
    const Texture* outlined = nullptr;
    Color color;
    float threshold = 0;
    /// Tints the line: its u runs along the target's diagonal, one texture width a turn, shifted by `borderShift`;
    /// its v runs across the line, from the area's edge inward.
    const Texture* border = nullptr;
    float borderShift = 0;
    /// Shows the line only faintly where the target's own surface stands nearer than the one drawn into the outlined
    /// texture.
    bool testsDepth = false;
};

/// Fills triangles into a texture. Triangles that share an edge leave no gap and cover no pixel twice, also where
/// two meshes reached the edge's ends a hair apart: corners are placed on a grid of a 256th of a pixel.
/// Only opaque pixels hide what is drawn behind them later.
class Rasterizer {
public:
    void SetTarget(Texture& target);
    void Clear(Rect area, Color color);
    void ClearDepth();
    void DrawTriangle(const Corner& a, const Corner& b, const Corner& c, const Fill& fill);
    /// Stretches the fill's texture over its clip rectangle.
    void DrawPicture(const Fill& fill);
    void DrawOutline(const OutlineFill& fill);
    /// Forgets the depths kept of every target but these.
    void KeepDepthsOf(const std::set<const Texture*>& targets);

private:
    const std::vector<float>* DepthOf(const Texture& target) const;

    std::span<Color32> m_pixels;
    std::vector<float> m_nearness;
    Vector2Int m_size;
    /// Each target other than the current one keeps the depth it was last drawn with, for effects that read it.
    const Texture* m_target = nullptr;
    std::map<const Texture*, std::vector<float>> m_depths;
};

} // namespace Host
