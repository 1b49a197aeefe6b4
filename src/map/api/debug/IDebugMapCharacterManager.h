#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

namespace Tavro {

/// The developers' test enemies on the map, where the player stands.
class IDebugMapCharacterManager : public virtual Object {
public:
    /// Nothing while the player's position is unknown.
    virtual void AddCharacter(Protos::Common::Character character) = 0;
    /// Every enemy of the map's character spawner goes, the server's with the test ones.
    virtual void RemoveAllCharacters() = 0;
};

} // namespace Tavro
