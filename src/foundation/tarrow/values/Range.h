#pragma once

#include "engine/math/Math.h"
#include "engine/object/Object.h"

namespace Tarrow {

/// An interval that includes both ends. Code always orders the ends; authored ones are taken as they stand.
class Range {
public:
    static void Describe(TypeBuilder<Range>& type);

    constexpr Range() = default;
    constexpr Range(float minValue, float maxValue)
        : m_minValue(minValue < maxValue ? minValue : maxValue)
        , m_maxValue(minValue > maxValue ? minValue : maxValue)
    {
    }

    constexpr float MinValue() const { return m_minValue; }
    constexpr float MaxValue() const { return m_maxValue; }
    constexpr float Length() const { return m_maxValue - m_minValue > 0 ? m_maxValue - m_minValue : 0; }
    constexpr void Set(float minValue, float maxValue) { *this = {minValue, maxValue}; }

    float GetRandomValue() const;
    /// These two clamp.
    constexpr float GetLerpedValue(float t) const { return Math::Lerp(m_minValue, m_maxValue, t); }
    float GetNormalizedValue(float value) const;
    constexpr float Clamp(float value) const { return Math::Clamp(value, m_minValue, m_maxValue); }

    constexpr bool Contains(float value) const { return m_minValue <= value && value <= m_maxValue; }
    constexpr bool Contains(Range range) const { return Contains(range.m_minValue) && Contains(range.m_maxValue); }
    constexpr bool Intersects(Range r) const { return r.m_maxValue >= m_minValue && r.m_minValue <= m_maxValue; }
    [[nodiscard]] Range Encapsulate(Range range) const;
    /// Both ends are NaN if the two are apart.
    Range IntersectionWith(Range range) const;

    bool operator==(const Range&) const = default;

private:
    float m_minValue = 0;
    float m_maxValue = 0;
};

} // namespace Tarrow
