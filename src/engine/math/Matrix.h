#pragma once

#include "engine/math/Quaternion.h"

namespace Engine {

/// A transform of column vectors; the identity by default.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4 Identity() { return {}; }
    static constexpr Matrix4 Zero() { return {{{}, {}, {}, {}}}; }
    /// Scales, then rotates, then translates.
    static Matrix4 Trs(Vector3 translation, Quaternion rotation, Vector3 scale);
    static Matrix4 Translate(Vector3 offset) { return Trs(offset, {}, Vector3::One()); }
    static Matrix4 Rotate(Quaternion rotation) { return Trs({}, rotation, Vector3::One()); }
    static Matrix4 Scale(Vector3 scale) { return Trs({}, {}, scale); }

    // Both project a view that looks along +z into the cube from -1 to 1, the near plane at -1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    float& operator()(int row, int column);
    float operator()(int row, int column) const;

    /// Zero when there is none.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
    float Determinant() const;

    Vector3 Position() const { return columns[3].XYZ(); }
    Quaternion Rotation() const { return Quaternion::LookRotation(columns[2].XYZ(), columns[1].XYZ()); }
    /// Exact unless the transform shears. A mirroring shows in x.
    Vector3 LossyScale() const;

    /// Includes the perspective division.
    Vector3 MultiplyPoint(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const;
    Vector4 operator*(Vector4 vector) const;
    Matrix4 operator*(const Matrix4& other) const;
    bool operator==(const Matrix4&) const = default;
};

} // namespace Engine
