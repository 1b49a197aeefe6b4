#pragma once

#include "core/api/effects/EffectAnimationEvent.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// Tells the animator beside it which effects each animation event of this model plays.
class AnimationEffectController final : public Component {
public:
    static void Describe(TypeBuilder<AnimationEffectController>& type);

    /// Those of the first event with that id; empty if there is none.
    bool TryGetTriggerInfo(std::string_view eventID, std::vector<EffectAnimationTriggerInfo>& triggerInfo) const;

private:
    std::vector<EffectAnimationEvent> m_animationEvents;
};

} // namespace Tavro
