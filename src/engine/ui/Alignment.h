#pragma once

#include "engine/math/Rect.h"

namespace Engine {

class FieldReader;
class Json;

enum class Axis { Horizontal, Vertical };
inline constexpr Axis BOTH_AXES[] = {Axis::Horizontal, Axis::Vertical};

// clang-format off
constexpr Axis Across(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }
constexpr float& Along(Vector2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }
constexpr float Along(const Vector2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }
// clang-format on

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// 0, a half or 1 of the way from the left or from the top.
constexpr float Along(Alignment alignment, Axis axis)
{
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == Axis::Horizontal ? index % 3 : index / 3) / 2;
}

/// Room inside the edges of a rectangle. Authored as one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    constexpr float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    constexpr Rect Shrink(Rect r) const
    {
        return {r.x + left, r.y + bottom, r.width - left - right, r.height - top - bottom};
    }
    bool operator==(const Insets&) const = default;
};

void ReadField(const Json& json, Insets& insets, FieldReader& reader);
Json WriteField(const Insets& insets);

} // namespace Engine
