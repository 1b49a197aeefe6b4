#include "ui/controls/UniversalCloseButton.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void UniversalCloseButton::Describe(TypeBuilder<UniversalCloseButton>& type)
{
    type.Field("m_animator", &UniversalCloseButton::m_animator)
        .Field("m_closeAnimatorTriggerName", &UniversalCloseButton::m_closeAnimatorTriggerName)
        .Method("PlayCloseAnimation", &UniversalCloseButton::PlayCloseAnimation);
}

void UniversalCloseButton::PlayCloseAnimation()
{
    m_animator->SetTrigger(m_closeAnimatorTriggerName);
}

} // namespace Tavro
