/*
 * Reduces raw pointer input to one press with one ending, up or exit, using m_isPressed to decide
 * which events still count.
 */
#include "ar/vivur/screens/PointerEventTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Tavro {

void PointerEventTrigger::Describe(TypeBuilder<PointerEventTrigger>& type)
{
    type.NoMembers();
}

void PointerEventTrigger::OnPointerDown(const PointerEvent& event)
{
    if (event.button != MouseButton::Left)
        return;
    m_isPressed = true;
    PointerDown();
}

void PointerEventTrigger::OnPointerUp(const PointerEvent& event)
{
    if (event.button != MouseButton::Left || !m_isPressed)
        return;
    m_isPressed = false;
    PointerUp();
}

void PointerEventTrigger::OnDrag(const PointerEvent& event)
{
    // A finger that slides back in does not resume the press; that takes a new OnPointerDown().
    if (!m_isPressed || RectTransform::Of(*this).ContainsScreenPoint(event.position))
        return;
    m_isPressed = false;
    PointerExit();
}

} // namespace Tavro
