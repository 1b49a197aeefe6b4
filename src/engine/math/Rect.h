#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// An upright rectangle; x and y are its lowest corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// The upper edges are outside.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool Overlaps(Rect r) const { return r.XMax() > x && r.x < XMax() && r.YMax() > y && r.y < YMax(); }

    /// Has no area when the two are apart.
    Rect Intersection(Rect other) const
    {
        const Vector2 min = Engine::Max(Min(), other.Min());
        return FromMinMax(min, Engine::Max(min, Engine::Min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
