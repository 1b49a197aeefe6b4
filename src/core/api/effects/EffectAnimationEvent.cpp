/*
 * Maps animation events and their timed effects to serialized fields, and ties the event's id to
 * the enumeration asset that lists the choices.
 */
#include "core/api/effects/EffectAnimationEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "foundation/tarrow/effects/Effect.h"

namespace Tavro {

void EffectAnimationTriggerInfo::Describe(TypeBuilder<EffectAnimationTriggerInfo>& type)
{
    type.Field<&EffectAnimationTriggerInfo::SpawnpointId>()
        .Field<&EffectAnimationTriggerInfo::EffectPrefab>()
        .Field<&EffectAnimationTriggerInfo::TriggerTime>();
}

void EffectAnimationEvent::Describe(TypeBuilder<EffectAnimationEvent>& type)
{
    // Content stores these two under names that differ from the C++ fields.
    type.Field<&EffectAnimationEvent::EventID>("m_eventID").Field<&EffectAnimationEvent::Triggers>("m_triggers");
}

Tarrow::MemberAttributes EffectAnimationEvent::Attributes()
{
    // The key has to be the serialized name given in Describe, not EventID.
    return Tarrow::MemberAttributes().Add("m_eventID", EnumAssetAttribute(TypeOf<EffectAnimationEventEnum>()));
}

} // namespace Tavro
