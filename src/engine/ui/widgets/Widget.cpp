#include "engine/ui/widgets/Widget.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Widget::Describe(TypeBuilder<Widget>& type)
{
    type.Field("interactable", &Widget::m_isInteractable)
        .Field("pressedTint", &Widget::m_pressedTint)
        .Field("disabledTint", &Widget::m_disabledTint)
        .Method("SetInteractable", &Widget::SetInteractable);
}

bool Widget::AcceptsInput() const
{
    return m_isInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetSceneObject());
}

Color Widget::Tint() const
{
    return !m_isInteractable ? m_disabledTint : m_isPressed ? m_pressedTint : Color::White();
}

} // namespace Engine
