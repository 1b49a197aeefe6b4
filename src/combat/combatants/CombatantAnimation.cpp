/*
 * Supplies the animator for an authored combatant animation, falling back to the combatant's model
 * when the animation has none of its own.
 */
#include "combat/combatants/CombatantAnimation.h"

#include "combat/api/combatants/ICombatant.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "robots/models/CharacterModel.h"

namespace Tavro {

void CombatantAnimation::Describe(TypeBuilder<CombatantAnimation>& type)
{
    type.Field<&CombatantAnimation::m_animationType>("AnimationType")
        .Inject(&CombatantAnimation::m_combatant, Optional);
}

Ref<Animator> CombatantAnimation::GetAnimator()
{
    if (Ref<Animator> own = PlayableAnimationBase::GetAnimator())
        return own;
    // The model is null until it has loaded. Nothing is cached here, so a later call finds its
    // animator.
    if (!m_combatant || !m_combatant->Model())
        return nullptr;
    return m_combatant->Model()->Animator();
}

} // namespace Tavro
