/*
 * Turns each line into its general form and solves the equations from there.
 */
#include "core/api/util/Line2.h"

namespace Tavro {

namespace {

struct GeneralForm {
    explicit GeneralForm(const Line2& line) { line.GetGeneralFormValues(a, b, c); }
    float a, b, c;
};

} // namespace

void Line2::GetGeneralFormValues(float& a, float& b, float& c) const
{
    // Points (1, 1) and (3, 5) give a = 4, b = -2, c = 2; SolveForY(2) is then (2 - 8) / -2 = 3.
    a = Y2() - Y1();
    b = X1() - X2();
    c = a * X1() + b * Y1();
}

float Line2::SolveForY(float x) const
{
    const auto [a, b, c] = GeneralForm(*this);
    return Math::Approximately(b, 0) ? Math::INFINITE : (c - a * x) / b;
}

float Line2::SolveForX(float y) const
{
    const auto [a, b, c] = GeneralForm(*this);
    return Math::Approximately(a, 0) ? Math::INFINITE : (c - b * y) / a;
}

bool Line2::Intersection(const Line2& line1, const Line2& line2, Vector2& point)
{
    const auto [a1, b1, c1] = GeneralForm(line1);
    const auto [a2, b2, c2] = GeneralForm(line2);
    const float determinant = a1 * b2 - a2 * b1;
    // Zero also when the lines coincide or when one has two equal points, so those give false too.
    const bool crosses = !Math::Approximately(determinant, 0);
    point = crosses ? Vector2{b2 * c1 - b1 * c2, a1 * c2 - a2 * c1} / determinant : Vector2{};
    return crosses;
}

} // namespace Tavro
