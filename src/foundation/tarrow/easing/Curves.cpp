#include "foundation/tarrow/easing/Curves.h"

#include "engine/math/Math.h"

namespace Tarrow {
namespace {

using Math::PI;

constexpr float OVERSHOOT = 1.70158f;
constexpr float IN_OUT_OVERSHOOT = 2.5949094f;

/// Time in halves of the duration. Halving the duration instead would turn the smallest one into zero.
float Halves(float t, float d)
{
    return t / d * 2;
}

template <int Degree>
float Power(float x)
{
    float product = x;
    for (int i = 1; i < Degree; ++i)
        product *= x;
    return product;
}

/// Runs an `In` shape forwards for the first half, and mirrored for the second.
template <class Shape>
float InThenOut(float y, Shape shape)
{
    return y < 1 ? shape(y) / 2 : (2 - shape(2 - y)) / 2;
}

float Back(float x, float overshoot)
{
    return x * x * ((overshoot + 1) * x - overshoot);
}

float Circle(float x)
{
    return 1 - std::sqrt(1 - x * x);
}

/// The swing of an elastic curve, `x` durations from its turning point.
float Swing(float x, float period)
{
    return std::sin((x - period / 4) * (2 * PI) / period);
}

} // namespace

// clang-format off
float LinearEase::In(float t, float d) { return t / d; }
float LinearEase::Out(float t, float d) { return t / d; }
float LinearEase::InOut(float t, float d) { return t / d; }

float QuadraticEase::In(float t, float d) { return Power<2>(t / d); }
float QuadraticEase::Out(float t, float d) { return 1 - Power<2>(1 - t / d); }
float QuadraticEase::InOut(float t, float d) { return InThenOut(Halves(t, d), Power<2>); }

float CubicEase::In(float t, float d) { return Power<3>(t / d); }
float CubicEase::Out(float t, float d) { return 1 - Power<3>(1 - t / d); }
float CubicEase::InOut(float t, float d) { return InThenOut(Halves(t, d), Power<3>); }

float QuarticEase::In(float t, float d) { return Power<4>(t / d); }
float QuarticEase::Out(float t, float d) { return 1 - Power<4>(1 - t / d); }
float QuarticEase::InOut(float t, float d) { return InThenOut(Halves(t, d), Power<4>); }

float QuinticEase::In(float t, float d) { return Power<5>(t / d); }
float QuinticEase::Out(float t, float d) { return 1 - Power<5>(1 - t / d); }
float QuinticEase::InOut(float t, float d) { return InThenOut(Halves(t, d), Power<5>); }

float SineEase::In(float t, float d) { return 1 - std::cos(t / d * (PI / 2)); }
float SineEase::Out(float t, float d) { return std::sin(t / d * (PI / 2)); }
float SineEase::InOut(float t, float d) { return (1 - std::cos(PI * t / d)) / 2; }

float CircularEase::In(float t, float d) { return Circle(t / d); }
float CircularEase::Out(float t, float d) { return std::sqrt(1 - Power<2>(t / d - 1)); }
float CircularEase::InOut(float t, float d) { return InThenOut(Halves(t, d), Circle); }

float BackEase::In(float t, float d) { return Back(t / d, OVERSHOOT); }
float BackEase::Out(float t, float d) { return 1 - Back(1 - t / d, OVERSHOOT); }
float BackEase::InOut(float t, float d) { return InThenOut(Halves(t, d), [](float y) { return Back(y, IN_OUT_OVERSHOOT); }); }

float ExponentialEase::In(float t, float d) { return t == 0 ? 0 : std::exp2(10 * (t / d - 1)); }
float ExponentialEase::Out(float t, float d) { return t == d ? 1 : 1 - std::exp2(-10 * (t / d)); }
// clang-format on

float ExponentialEase::InOut(float t, float d)
{
    if (t == 0 || t == d)
        return t == 0 ? 0 : 1;
    return InThenOut(Halves(t, d), [](float y) { return std::exp2(10 * (y - 1)); });
}

float BounceEase::In(float t, float d)
{
    return 1 - Out(d - t, d);
}

float BounceEase::Out(float t, float d)
{
    const float x = t / d;
    const auto arc = [x](float middle, float lowest) { return 7.5625f * Power<2>(x - middle / 2.75f) + lowest; };
    if (x < 1 / 2.75f)
        return arc(0, 0);
    if (x < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    if (x < 2.5f / 2.75f)
        return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float BounceEase::InOut(float t, float d)
{
    return 2 * t < d ? In(2 * t, d) / 2 : Out(2 * t - d, d) / 2 + 0.5f;
}

float ElasticEase::In(float t, float d)
{
    const float x = t / d;
    if (t == 0 || x == 1)
        return x;
    return -std::exp2(10 * (x - 1)) * Swing(x - 1, 0.3f);
}

float ElasticEase::Out(float t, float d)
{
    const float x = t / d;
    if (t == 0 || x == 1)
        return x;
    return std::exp2(-10 * x) * Swing(x, 0.3f) + 1;
}

float ElasticEase::InOut(float t, float d)
{
    const float y = Halves(t, d);
    if (t == 0 || y == 2)
        return y / 2;
    const float swing = Swing(y - 1, 0.45f);
    return y < 1 ? -std::exp2(10 * (y - 1)) * swing / 2 : std::exp2(-10 * (y - 1)) * swing / 2 + 1;
}

} // namespace Tarrow
