/*
 * Evaluates keyed curves and colour gradients. Both look for the first key later than the given
 * time and blend from the key before it, which needs keys sorted by time. AddKey keeps that order;
 * code that fills the public vectors itself has to do the same. A curve first wraps a time outside
 * its keys, while a gradient holds its end colours.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {
namespace {

// With keys from 1 to 3, time 3.5 becomes 1.5 for Loop and 2.5 for PingPong. Clamp leaves the time
// alone, and Evaluate then picks the end key.
float Wrap(float time, float start, float end, WrapMode mode)
{
    if (mode == WrapMode::Loop)
        return start + Math::Repeat(time - start, end - start);
    if (mode == WrapMode::PingPong)
        return start + Math::PingPong(time - start, end - start);
    return time;
}

float Hermite(const Keyframe& from, const Keyframe& to, float time)
{
    // A step holds the earlier value until the next key. It must be handled first, as an infinite
    // slope times zero below would give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;
    // Above zero, because Evaluate passes a key at or before the time and one strictly after it.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The first part eases between the values with flat ends. The second adds the slopes, scaled
    // by the span because they are per unit of time, and vanishes at both keys.
    return Math::SmoothStep(from.value, to.value, t) + span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

} // namespace

Curve Curve::Constant(float startTime, float endTime, float value)
{
    return Linear(startTime, value, endTime, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    // Equal times would divide by zero below, so a single key with the start value remains and
    // endValue is dropped.
    if (startTime == endTime)
        return {{{startTime, startValue}}};
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // The tangents stay 0, so only the eased part of Hermite is left: from 0 to 10, a quarter of
    // the way gives 1.5625.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

int Curve::AddKey(Keyframe key)
{
    // Finds the first key that is not earlier, the only place where an equal time can be in sorted
    // keys. Inserting there keeps the order.
    auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == key.time)
        return -1;
    place = keys.insert(place, key);
    return static_cast<int>(place - keys.begin());
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    const float start = keys.front().time;
    if (time < start || time > EndTime())
        time = Wrap(time, start, EndTime(), time < start ? preWrap : postWrap);

    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->value;
    return next == keys.end() ? keys.back().value : Hermite(next[-1], *next, time);
}

Color Gradient::Evaluate(float time) const
{
    if (keys.empty())
        return Color::White();
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.begin())
        return next->color;
    if (next == keys.end())
        return keys.back().color;
    return Lerp(next[-1].color, next->color, Math::InverseLerp(next[-1].time, next->time, time));
}

} // namespace Engine
