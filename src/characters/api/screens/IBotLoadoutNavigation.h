#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

namespace Tavro {

struct NavigationUIData;

/// The bar between a robot's loadout pages, as each page sets it to itself and its robot.
class IBotLoadoutNavigation : public virtual Object {
public:
    virtual void Prepare(NavigationUIData data, Protos::Common::Character character) = 0;
};

} // namespace Tavro
