#pragma once

#include "protocol/Protos.h"
#include "protocol/common/Character.h"

namespace Tavro {

/// The robot that walks with a player.
struct BuddyCharacter {
    Protos::Common::Character Character{};
    bool Exists = false;
};

} // namespace Tavro
