#pragma once

#include "engine/object/Ref.h"

#include <string>

namespace Tarrow {
class Effect;
}

namespace Tavro {

/// An effect to play at a moment of an animation.
struct EffectAnimationTriggerInfo {
    static void Describe(TypeBuilder<EffectAnimationTriggerInfo>& type);

    std::string SpawnpointId;
    Ref<Tarrow::Effect> EffectPrefab;
    float TriggerTime = 0; ///< 0 to 1, within one loop.
};

/// The effects of one named animation event.
struct EffectAnimationEvent {
    static void Describe(TypeBuilder<EffectAnimationEvent>& type);

    std::string EventID;
    std::vector<EffectAnimationTriggerInfo> Triggers;
};

} // namespace Tavro
