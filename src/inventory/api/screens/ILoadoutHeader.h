#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"

namespace Tavro {

/// The pages of a robot's loadout screens, in the order of their tabs.
enum class BotLoadoutSubMenu : int32_t { Overview = 0, Ultimate = 1, Tinkrels = 2, Specials = 3 };

/// The header bar of the robot and companion loadout screens, as those screens set it to their page.
class ILoadoutHeader : public virtual Object {
public:
    virtual void Prepare(BotLoadoutSubMenu index, Corvane::SharedProtos::Common::Character character) = 0;
};

} // namespace Tavro
