/*
 * Draws random values from a closed interval, normalizes values against it and combines it with
 * another.
 */
#include "foundation/tarrow/values/Range.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

namespace Tarrow {

void Range::Describe(TypeBuilder<Range>& type)
{
    type.Field<&Range::m_minValue>().Field<&Range::m_maxValue>();
}

float Range::GetRandomValue() const
{
    return SharedRandom().Range(m_minValue, m_maxValue);
}

float Range::GetNormalizedValue(float value) const
{
    // A range of no length gives a step: [2, 2] yields 1 for 2 and 0 for 3.
    if (m_minValue == m_maxValue)
        return value == m_maxValue ? 1 : 0;
    return Math::InverseLerp(m_minValue, m_maxValue, value);
}

Range Range::Encapsulate(Range range) const
{
    return {std::min(m_minValue, range.m_minValue), std::max(m_maxValue, range.m_maxValue)};
}

Range Range::IntersectionWith(Range range) const
{
    // Touching ends count: [0, 1] and [1, 2] give [1, 1].
    if (!Intersects(range))
        return {NAN, NAN};
    return {std::max(m_minValue, range.m_minValue), std::min(m_maxValue, range.m_maxValue)};
}

} // namespace Tarrow
