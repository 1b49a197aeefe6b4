/*
 * Fires the authored trigger on the animator when PlayCloseAnimation is called. That method is
 * registered along with the fields, so reflection can reach it by name.
 */
#include "ui/controls/UniversalCloseButton.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void UniversalCloseButton::Describe(TypeBuilder<UniversalCloseButton>& type)
{
    type.Field<&UniversalCloseButton::m_animator>()
        .Field<&UniversalCloseButton::m_closeAnimatorTriggerName>()
        .Method<&UniversalCloseButton::PlayCloseAnimation>();
}

void UniversalCloseButton::PlayCloseAnimation()
{
    m_animator->SetTrigger(m_closeAnimatorTriggerName);
}

} // namespace Tavro
