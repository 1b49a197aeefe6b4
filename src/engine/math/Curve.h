#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

/// What a curve does beyond its keys.
enum class WrapMode { Clamp, Loop, PingPong };

/// A point of a curve with its slopes. An infinite slope makes a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A cubic Hermite curve through keys in order of time. Without keys it is 0.
struct Curve {
    std::vector<Keyframe> keys;
    WrapMode preWrap = WrapMode::Clamp;
    WrapMode postWrap = WrapMode::Clamp;

    static Curve Constant(float startTime, float endTime, float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Returns the key's index, or -1 when its time is taken.
    int AddKey(Keyframe key);
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;
};

struct GradientKey {
    float time = 0;
    Color color;

    bool operator==(const GradientKey&) const = default;
};

/// Colours blended between keys in order of time. Without keys it is white.
struct Gradient {
    std::vector<GradientKey> keys;

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

} // namespace Engine
