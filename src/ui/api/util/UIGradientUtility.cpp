/*
 * Supplies the vector, colour and vertex arithmetic for gradients. A direction from an angle can
 * be corrected for the rectangle's shape and then turned into a matrix that takes local positions
 * to gradient coordinates.
 */
#include "ui/api/util/UIGradientUtility.h"

namespace Tavro::UIGradientUtility {

namespace {

Vector4 LerpXYZ(Vector4 a, Vector4 b, float t)
{
    const Vector3 blend = LerpUnclamped(a.XYZ(), b.XYZ(), t);
    // The fourth component is dropped, whatever the inputs held.
    return {blend.x, blend.y, blend.z, 0};
}

/// Beyond its range a channel wraps.
uint8_t LerpChannel(uint8_t a, uint8_t b, float t)
{
    return static_cast<uint8_t>(Math::ToInt(Math::LerpUnclamped(a, b, t)));
}

} // namespace

Vector2 RotationDir(float degrees)
{
    const float radians = degrees * Math::DEG_TO_RAD;
    return {std::cos(radians), std::sin(radians)};
}

Vector2 CompensateAspectRatio(Rect rect, Vector2 dir)
{
    // In a rectangle of 200 by 100, (0.71, 0.71) becomes (0.35, 0.71) and, at unit length again,
    // about (0.45, 0.89).
    return Vector2{dir.x * rect.height / rect.width, dir.y}.Normalized();
}

Matrix2x3 LocalPositionMatrix(Rect rect, Vector2 dir)
{
    // The centre, measured in widths and heights. The last column moves it to (0.5, 0.5).
    const float a = rect.x / rect.width + 0.5f;
    const float b = rect.y / rect.height + 0.5f;
    return {dir.x / rect.width, dir.y / rect.height, -(dir.x * a - dir.y * b - 0.5f),
            dir.y / rect.width, dir.x / rect.height, -(dir.y * a + dir.x * b - 0.5f)};
}

float InverseLerp(float a, float b, float value)
{
    // Equal ends give 0 instead of a division by zero. Values outside go past the range: 25
    // between 10 and 20 gives 1.5.
    return a == b ? 0 : (value - a) / (b - a);
}

Color Bilerp(Color a1, Color a2, Color b1, Color b2, Vector2 t)
{
    return LerpUnclamped(LerpUnclamped(a1, a2, t.x), LerpUnclamped(b1, b2, t.x), t.y);
}

void Lerp(const Vertex& a, const Vertex& b, float t, Vertex& result)
{
    // Each field is computed from the same field of the inputs, so the result may be one of them.
    result.position = LerpUnclamped(a.position, b.position, t);
    result.normal = LerpUnclamped(a.normal, b.normal, t);
    result.color = {LerpChannel(a.color.r, b.color.r, t), LerpChannel(a.color.g, b.color.g, t),
                    LerpChannel(a.color.b, b.color.b, t), LerpChannel(a.color.a, b.color.a, t)};
    result.tangent = LerpXYZ(a.tangent, b.tangent, t);
    result.uv[0] = LerpXYZ(a.uv[0], b.uv[0], t);
    result.uv[1] = LerpXYZ(a.uv[1], b.uv[1], t);
}

} // namespace Tavro::UIGradientUtility
