#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

namespace Tavro {

/// The older loadout of one robot, as a view that the screens picking a robot for a fight hold inside them.
class IBotLoadoutView : public virtual Object {
public:
    virtual void Prepare(Protos::Common::Character character) = 0;
};

} // namespace Tavro
