/*
 * Decides whether a control takes input and which tint it shows.
 */
#include "engine/ui/widgets/Widget.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Widget::Describe(TypeBuilder<Widget>& type)
{
    type.Field<&Widget::m_isInteractable>("interactable")
        .Field<&Widget::m_pressedTint>("pressedTint")
        .Field<&Widget::m_disabledTint>("disabledTint")
        .Method<&Widget::SetInteractable>();
}

bool Widget::AcceptsInput() const
{
    return m_isInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetSceneObject());
}

Color Widget::Tint() const
{
    // Switched off outranks pressed. Only the widget's own flag counts here, so one that a canvas
    // group blocks isn't shown as disabled.
    return !m_isInteractable ? m_disabledTint : m_isPressed ? m_pressedTint : Color::White();
}

} // namespace Engine
