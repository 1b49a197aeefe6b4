/*
 * Keeps a number within a range and redraws the fill and the handle whenever the number, the range
 * or the fill is set.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& type)
{
    type.Field<&Slider::m_fill>("fill", Optional)
        .Field<&Slider::m_value>("value")
        .Field<&Slider::m_min>("min")
        .Field<&Slider::m_max>("max")
        .Field<&Slider::m_isWhole>("wholeNumbers")
        .Method<&Slider::SetValue>();
}

void Slider::SetValue(float value)
{
    const float old = m_value;
    SetValueSilently(value);
    if (m_value != old)
        ValueChanged(m_value);
}

void Slider::SetValueSilently(float value)
{
    // NaN takes the minimum, as it has no place in the range. Rounding comes before the clamp, so
    // that it can't carry the value out of the range.
    m_value = std::isnan(value) ? m_min : Math::Clamp(m_isWhole ? Math::Round(value) : value, m_min, m_max);
    ShowValue();
}

void Slider::SetRange(float min, float max)
{
    m_min = min;
    m_max = max;
    // Clamps the value to the new range, which raises ValueChanged if the value had to move.
    SetValue(m_value);
}

void Slider::SetFill(Ref<RectTransform> fill)
{
    m_fill = std::move(fill);
    ShowValue();
}

void Slider::ShowValue()
{
    Span(m_fill, 0, NormalizedValue());
    Span(Handle(), NormalizedValue(), NormalizedValue());
}

} // namespace Engine
