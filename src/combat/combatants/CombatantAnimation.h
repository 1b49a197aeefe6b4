#pragma once

#include "combat/api/playback/CombatAnimationID.h"
#include "core/animation/PlayableAnimationBase.h"

namespace Tavro {

class ICombatant;

/// One authored animation of a combatant's model, of one kind; it plays on its own animator, else on the model's.
class CombatantAnimation final : public PlayableAnimationBase {
public:
    static void Describe(TypeBuilder<CombatantAnimation>& type);

    CombatAnimationType AnimationType() const { return m_animationType; }

protected:
    Ref<Animator> GetAnimator() override;

private:
    Ref<ICombatant> m_combatant;
    CombatAnimationType m_animationType{};
};

} // namespace Tavro
