#include "foundation/tarrow/easing/Ease.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/easing/Curves.h"

namespace Tarrow {
namespace {

// clang-format off
/// In the order of EaseType.
constexpr float (*CURVES[])(float, float) = {
    LinearEase::In, LinearEase::Out, LinearEase::InOut,
    ExponentialEase::In, ExponentialEase::Out, ExponentialEase::InOut,
    QuadraticEase::In, QuadraticEase::Out, QuadraticEase::InOut,
    CubicEase::In, CubicEase::Out, CubicEase::InOut,
    QuarticEase::In, QuarticEase::Out, QuarticEase::InOut,
    QuinticEase::In, QuinticEase::Out, QuinticEase::InOut,
    BackEase::In, BackEase::Out, BackEase::InOut,
    BounceEase::In, BounceEase::Out, BounceEase::InOut,
    ElasticEase::In, ElasticEase::Out, ElasticEase::InOut,
    CircularEase::In, CircularEase::Out, CircularEase::InOut,
    SineEase::In, SineEase::Out, SineEase::InOut,
};
// clang-format on

} // namespace

void Ease::Describe(TypeBuilder<Ease>& type)
{
    type.Field<&Ease::m_type>().AfterLoad(&Ease::Reset);
}

void Ease::SetType(EaseType type)
{
    m_type = type;
    Reset();
}

float Ease::Evaluate(float t, float duration) const
{
    return m_easeFunction(t, std::max(duration, Math::EPSILON));
}

Quaternion Ease::Interpolate(Quaternion from, Quaternion to, float t) const
{
    const float amount = Evaluate(t, 1);
    const float side = Dot(from, to) < 0 ? -1.f : 1.f; // The short way round.
    const Vector4 blend =
        LerpUnclamped(Vector4{from.x, from.y, from.z, from.w}, Vector4{to.x, to.y, to.z, to.w} * side, amount);
    return Quaternion{blend.x, blend.y, blend.z, blend.w}.Normalized();
}

void Ease::Reset()
{
    const auto index = static_cast<size_t>(m_type);
    if (index < std::size(CURVES)) {
        m_easeFunction = CURVES[index];
        return;
    }
    LogWarning("Ease.Reset: No ease function exists for {}", m_type);
    m_easeFunction = LinearEase::InOut;
}

} // namespace Tarrow
