#pragma once

#include "core/api/editor/EnumAsset.h"
#include "engine/object/Ref.h"

#include <string>

namespace Tarrow {
class Effect;
class MemberAttributes;
} // namespace Tarrow

namespace Tavro {

/// An effect to play at a moment of an animation.
struct EffectAnimationTriggerInfo {
    static void Describe(TypeBuilder<EffectAnimationTriggerInfo>& type);

    std::string SpawnpointId;
    Ref<Tarrow::Effect> EffectPrefab;
    float TriggerTime = 0; ///< 0 to 1, within one loop.
};

/// The names of the animation events that play effects, as authoring tools offer them.
class EffectAnimationEventEnum final : public EnumAsset {
public:
    static void Describe(TypeBuilder<EffectAnimationEventEnum>& type) { type.NoMembers(); }
};

/// The effects of one named animation event.
struct EffectAnimationEvent {
    static void Describe(TypeBuilder<EffectAnimationEvent>& type);
    static Tarrow::MemberAttributes Attributes();

    std::string EventID;
    std::vector<EffectAnimationTriggerInfo> Triggers;
};

} // namespace Tavro
