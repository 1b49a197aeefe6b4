#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"

namespace Tavro {

/// What the story chats' authored settings tell the screens that list the robots.
class INarrativeSettings : public virtual Object {
public:
    /// The robot that hosts the daily missions.
    virtual Protos::Common::Character DailyMissionCharacter() const = 0;
};

} // namespace Tavro
