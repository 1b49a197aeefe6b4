#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>

/// The geometry of colour gradients across a rectangle. Nothing here is clamped.
namespace Tavro::UIGradientUtility {

/// A turn and a shift. The sign of m01 is applied by the product.
struct Matrix2x3 {
    float m00 = 0, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 0, m12 = 0;

    Vector2 operator*(Vector2 v) const { return {v.x * m00 - v.y * m01 + m02, v.x * m10 + v.y * m11 + m12}; }
};

/// A corner of a shaded UI mesh.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Color32 color;
    Vector4 tangent;
    std::array<Vector4, 4> uv;
};

/// The corners of the unit square, clockwise from the top left.
inline constexpr std::array<Vector2, 4> VerticePositions{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

Vector2 RotationDir(float degrees);
Vector2 CompensateAspectRatio(Rect rect, Vector2 dir);
/// Maps the rectangle onto the unit square, turned about its centre so that x runs along the unit vector.
Matrix2x3 LocalPositionMatrix(Rect rect, Vector2 dir);

float InverseLerp(float a, float b, float value);
Color Bilerp(Color a1, Color a2, Color b1, Color b2, Vector2 t);
/// Leaves the last two texture coordinates of the result alone.
void Lerp(const Vertex& a, const Vertex& b, float t, Vertex& result);

} // namespace Tavro::UIGradientUtility
