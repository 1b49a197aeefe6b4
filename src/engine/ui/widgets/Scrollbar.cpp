/*
 * Turns presses and drags along the track into a value from 0 to 1, and places a handle whose
 * travel is the part of the track it leaves free.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type)
{
    type.Field<&Scrollbar::m_value>("value").Field<&Scrollbar::m_size>("size");
}

void Scrollbar::SetValue(float value)
{
    const float old = m_value;
    SetValueSilently(value);
    if (m_value != old)
        ValueChanged(m_value);
}

void Scrollbar::SetValueSilently(float value)
{
    // NaN fails the comparison, so it becomes 0.
    m_value = value > 0 ? std::min(value, 1.f) : 0;
    ShowValue();
}

void Scrollbar::SetSize(float size)
{
    m_size = size > 0 ? std::min(size, 1.f) : 0;
    ShowValue();
}

void Scrollbar::OnPointed(float fraction, bool isPress)
{
    if (isPress) {
        const float grip = fraction - HandleStart();
        // A press beside the handle takes it by its middle.
        m_grip = grip >= 0 && grip <= m_size ? grip : m_size / 2;
    }
    // With a size of 0.2 and a grip of 0.1, a pointer at 0.5 gives 0.4 / 0.8 = 0.5. A handle as
    // long as the track has no travel to divide by.
    if (m_size < 1)
        SetValue((fraction - m_grip) / (1 - m_size));
}

void Scrollbar::ShowValue()
{
    Span(Handle(), HandleStart(), HandleStart() + m_size);
}

} // namespace Engine
