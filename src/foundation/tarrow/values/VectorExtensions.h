#pragma once

#include "engine/math/Vector.h"

/// Copies of a vector with one component replaced.
namespace Tarrow::VectorExtensions {

// clang-format off
[[nodiscard]] constexpr Vector3 SetX(Vector3 v, float x) { return v.WithX(x); }
[[nodiscard]] constexpr Vector3 SetY(Vector3 v, float y) { return v.WithY(y); }
[[nodiscard]] constexpr Vector3 SetZ(Vector3 v, float z) { return v.WithZ(z); }
[[nodiscard]] constexpr Vector2 SetX(Vector2 v, float x) { return {x, v.y}; }
[[nodiscard]] constexpr Vector2 SetY(Vector2 v, float y) { return {v.x, y}; }
// clang-format on

} // namespace Tarrow::VectorExtensions
