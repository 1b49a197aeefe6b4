#pragma once

#include "combat/api/playback/CombatAnimationID.h"
#include "engine/object/Event.h"
#include "engine/object/Object.h"

namespace Tavro {

/// Plays a combat model's animations by id, as the robots standing behind a raid's fight are played too.
class ICombatCharacterAnimationController : public virtual Object {
public:
    /// False when no animation of the model lists the id.
    virtual bool TryTriggerAnimation(const CombatAnimationID& id) = 0;
    /// Fires with the id of each animation as it finishes, also for an id that no animation lists.
    virtual Event<const CombatAnimationID&>& AnimationFinished() = 0;
};

} // namespace Tavro
