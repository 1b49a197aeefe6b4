#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Object.h"

namespace Tarrow {

// clang-format off
enum class EaseType {
    LinearIn, LinearOut, LinearInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    QuadraticIn, QuadraticOut, QuadraticInOut,
    CubicIn, CubicOut, CubicInOut,
    QuarticIn, QuarticOut, QuarticInOut,
    QuinticIn, QuinticOut, QuinticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    CircularIn, CircularOut, CircularInOut,
    SineIn, SineOut, SineInOut,
};
// clang-format on

/// Names an easing curve and applies it. Nothing is clamped. In content: {"m_type": "QuarticInOut"}.
class Ease final {
public:
    static void Describe(TypeBuilder<Ease>& type);

    explicit Ease(EaseType type) { SetType(type); }
    Ease()
        : Ease(EaseType::LinearIn)
    {
    }

    EaseType Type() const { return m_type; }
    void SetType(EaseType type);

    float Evaluate(float t, float duration) const;

    /// `t` is the fraction of the way.
    float Interpolate(float from, float to, float t) const { return Blend(from, to, t); }
    Vector2 Interpolate(Vector2 from, Vector2 to, float t) const { return Blend(from, to, t); }
    Vector3 Interpolate(Vector3 from, Vector3 to, float t) const { return Blend(from, to, t); }
    Vector4 Interpolate(Vector4 from, Vector4 to, float t) const { return Blend(from, to, t); }
    Color Interpolate(Color from, Color to, float t) const { return Blend(from, to, t); }
    Quaternion Interpolate(Quaternion from, Quaternion to, float t) const;

private:
    template <class Value>
    Value Blend(Value from, Value to, float t) const
    {
        const float amount = Evaluate(t, 1);
        return to * amount + from * (1 - amount);
    }

    void Reset();

    EaseType m_type = EaseType::LinearIn;
    float (*m_easeFunction)(float, float) = nullptr;
};

} // namespace Tarrow
