/*
 * Describes to the reflection system how animation events and their effect triggers are named in
 * content.
 */
#include "combat/effects/EffectAnimationEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/effects/Effect.h"

namespace Tavro {

void EffectAnimationTriggerInfo::Describe(TypeBuilder<EffectAnimationTriggerInfo>& type)
{
    type.Field("SpawnpointId", &EffectAnimationTriggerInfo::SpawnpointId)
        .Field("EffectPrefab", &EffectAnimationTriggerInfo::EffectPrefab)
        .Field("TriggerTime", &EffectAnimationTriggerInfo::TriggerTime);
}

void EffectAnimationEvent::Describe(TypeBuilder<EffectAnimationEvent>& type)
{
    // The content names carry an m_ prefix that the members lack; changing these strings would
    // leave existing data unread.
    type.Field("m_eventID", &EffectAnimationEvent::EventID).Field("m_triggers", &EffectAnimationEvent::Triggers);
}

} // namespace Tavro
