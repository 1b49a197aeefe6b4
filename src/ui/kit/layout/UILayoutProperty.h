#pragma once

#include "engine/math/Color.h"
#include "engine/object/Callback.h"

namespace Nerin {

template <class T>
class UIAnimatedProperty;

/// A value of a layout. A write within the definition of an animation becomes a member of that animation.
/// T is float or Color.
template <class T>
class UILayoutProperty : public std::enable_shared_from_this<UILayoutProperty<T>> {
public:
    virtual ~UILayoutProperty() = default;

    T Value() const { return Getter(); }
    void SetValue(T value);
    /// Where its animation ends; without one, its value.
    T Target() const;

    virtual T Lerp(T a, T b, float t) const = 0;

    Callback<T()> Getter;
    Callback<void(T)> Setter;
    /// What drives it now. The member clears this when it lets go.
    UIAnimatedProperty<T>* AnimatedProperty = nullptr;
};

/// A number, which a curve may carry beyond its end value.
class UILayoutFloatProperty final : public UILayoutProperty<float> {
public:
    float Lerp(float a, float b, float t) const override { return Math::LerpUnclamped(a, b, t); }
};

/// Degrees, which turn the shorter way.
class UILayoutAngleProperty final : public UILayoutProperty<float> {
public:
    float Lerp(float a, float b, float t) const override { return Math::LerpAngle(a, b, t); }
};

/// A colour, blended channel by channel.
class UILayoutColorProperty final : public UILayoutProperty<Color> {
public:
    Color Lerp(Color a, Color b, float t) const override { return Engine::Lerp(a, b, t); }
};

} // namespace Nerin
