/*
 * Builds, combines and inverts transforms stored as four columns. Inversion, transposition, the
 * determinant and the orthographic projection are left to GLM, with the bits carried over
 * unchanged. Points are multiplied with w 1 and vectors with w 0, so translation moves only
 * points.
 */
#include "engine/math/Matrix.h"

#include "engine/base/Error.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <bit>

namespace Engine {
namespace {

// Lets a row number select a member of a column, for the element operators.
constexpr float Vector4::* ROWS[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

glm::mat4 ToGlm(const Matrix4& matrix)
{
    // Works because both types hold four columns in sequence, each from x to w. A change to the
    // layout of Matrix4 or Vector4 would break it.
    return std::bit_cast<glm::mat4>(matrix);
}

Matrix4 FromGlm(const glm::mat4& matrix)
{
    return std::bit_cast<Matrix4>(matrix);
}

Vector4 Extend(Vector3 v, float w)
{
    return {v.x, v.y, v.z, w};
}

} // namespace

Matrix4 Matrix4::Trs(Vector3 translation, Quaternion rotation, Vector3 scale)
{
    // Each of the first three columns is where the rotation takes a scaled axis; the last is the
    // translation.
    return {{Extend(rotation * Vector3{scale.x, 0, 0}, 0), Extend(rotation * Vector3{0, scale.y, 0}, 0),
             Extend(rotation * Vector3{0, 0, scale.z}, 0), Extend(translation, 1)}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far)
{
    // Half the height of the view at the near plane. At 90 degrees it equals near, so the y scale
    // below is 1.
    const float top = near * std::tan(verticalDegrees * Math::DEG_TO_RAD / 2);
    const float depth = far - near;
    // The 1 in the third column copies the view's z into w for the later division. With near 1 and
    // far 3, z 1 gives -1 / 1 = -1 and z 3 gives 3 / 3 = 1.
    return {{{near / (top * aspect), 0, 0, 0},
             {0, near / top, 0, 0},
             {0, 0, (far + near) / depth, 1},
             {0, 0, -2 * far * near / depth, 0}}};
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float near, float far)
{
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

float& Matrix4::operator()(int row, int column)
{
    return At(columns, column).*At(ROWS, row);
}

float Matrix4::operator()(int row, int column) const
{
    return At(columns, column).*At(ROWS, row);
}

Matrix4 Matrix4::Inverse() const
{
    // Besides zero, this turns away subnormal, infinite and NaN determinants. A uniform scale of
    // 1e-13 has a determinant near 1e-39, too small for a normal float, and so gives Zero too.
    return std::isnormal(Determinant()) ? FromGlm(glm::inverse(ToGlm(*this))) : Zero();
}

Matrix4 Matrix4::Transposed() const
{
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4::Determinant() const
{
    return glm::determinant(ToGlm(*this));
}

Vector3 Matrix4::LossyScale() const
{
    // Lengths lose the sign, and the determinant only tells that an odd number of axes is
    // mirrored. Scale (1, -2, 3) therefore reads as (-1, 2, 3).
    return {columns[0].XYZ().Length() * Math::Sign(Determinant()), columns[1].XYZ().Length(),
            columns[2].XYZ().Length()};
}

Vector3 Matrix4::MultiplyPoint(Vector3 point) const
{
    const Vector4 result = *this * Extend(point, 1);
    // With a perspective matrix, w is 0 for points level with the eye; they give the zero vector
    // instead of a division by zero.
    return result.w == 0 ? Vector3{} : result.XYZ() / result.w;
}

Vector3 Matrix4::MultiplyVector(Vector3 vector) const
{
    return (*this * Extend(vector, 0)).XYZ();
}

Vector4 Matrix4::operator*(Vector4 v) const
{
    const auto& [a, b, c, d] = columns;
    return {a.x * v.x + b.x * v.y + c.x * v.z + d.x * v.w, a.y * v.x + b.y * v.y + c.y * v.z + d.y * v.w,
            a.z * v.x + b.z * v.y + c.z * v.z + d.z * v.w, a.w * v.x + b.w * v.y + c.w * v.z + d.w * v.w};
}

Matrix4 Matrix4::operator*(const Matrix4& other) const
{
    const auto& [a, b, c, d] = other.columns;
    // Transforms each column of the other matrix by this one, so the product applies the other
    // first.
    return {{*this * a, *this * b, *this * c, *this * d}};
}

} // namespace Engine
