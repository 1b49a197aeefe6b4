#pragma once

#include "engine/math/Vector.h"

namespace Tavro {

/// The endless line through two points.
struct Line2 {
    /// False, with the origin, for parallel lines.
    static bool Intersection(const Line2& line1, const Line2& line2, Vector2& point);

    float X1() const { return Point1.x; }
    float Y1() const { return Point1.y; }
    float X2() const { return Point2.x; }
    float Y2() const { return Point2.y; }

    /// The line is a·x + b·y = c.
    void GetGeneralFormValues(float& a, float& b, float& c) const;
    /// Infinite for a vertical line.
    float SolveForY(float x) const;
    /// Infinite for a horizontal line.
    float SolveForX(float y) const;

    Vector2 Point1;
    Vector2 Point2;
};

} // namespace Tavro
