#pragma once

#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

namespace Tavro {

/// The robot that walks with the player.
struct BuddyCharacter {
    bool operator==(const BuddyCharacter& other) const { return Character == other.Character; }

    Protos::Common::Character Character{};
    bool Exists = false;
};

} // namespace Tavro
