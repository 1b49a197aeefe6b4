#include "ui/kit/UIButton.h"

#include "engine/reflect/TypeBuilder.h"

namespace Nerin {

void UIButton::Describe(TypeBuilder<UIButton>& type)
{
    type.Field<&UIButton::m_button>(Optional);
}

// Not left to OnAwake: screens subscribe to buttons that have not been active yet.
const Ref<Button>& UIButton::GetButton() const
{
    if (!m_button)
        m_button = GetComponent<Button>();
    return m_button;
}

} // namespace Nerin
