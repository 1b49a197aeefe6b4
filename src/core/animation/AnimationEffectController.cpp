/*
 * Finds an event's effect triggers by a search through the authored list and hands out a copy, so
 * the caller's triggers do not depend on this component afterwards.
 */
#include "core/animation/AnimationEffectController.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void AnimationEffectController::Describe(TypeBuilder<AnimationEffectController>& type)
{
    type.Field<&AnimationEffectController::m_animationEvents>();
}

bool AnimationEffectController::TryGetTriggerInfo(std::string_view eventID,
                                                  std::vector<EffectAnimationTriggerInfo>& triggerInfo) const
{
    const auto found = std::ranges::find(m_animationEvents, eventID, &EffectAnimationEvent::EventID);
    // Cleared before the check, so a miss leaves nothing from an earlier look-up.
    triggerInfo.clear();
    if (found == m_animationEvents.end())
        return false;
    triggerInfo = found->Triggers;
    return true;
}

} // namespace Tavro
