#pragma once

#include "protocol/Protos.h"
#include "protocol/characterloadout/CharacterLoadoutFwd.h"
#include "protocol/common/CharacterFwd.h"

#include <functional>

namespace Tavro {

/// The robot that walks with the player. Two are the same buddy when their characters are, whether or not it
/// exists.
struct BuddyCharacter {
    template <class Proto = Protos::characterloadout::BuddyCharacterProto>
    static BuddyCharacter From(const Proto& proto)
    {
        return {proto.Character, proto.Exists};
    }

    bool operator==(const BuddyCharacter& other) const { return Character == other.Character; }

    Protos::Common::Character Character{};
    bool Exists = false;
};

} // namespace Tavro

template <>
struct std::hash<Tavro::BuddyCharacter> {
    size_t operator()(const Tavro::BuddyCharacter& buddy) const noexcept
    {
        return std::hash<int>()(int(buddy.Character));
    }
};
