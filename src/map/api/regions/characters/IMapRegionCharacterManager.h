#pragma once

#include "engine/object/Ref.h"
#include "map/api/regions/characters/IMapCharacter.h"

namespace Tavro {

class IMapCharacterData;

/// The spawner of the enemies that stand in regions.
class IMapRegionCharacterManager : public virtual Object {
public:
    /// The character spawned for that enemy, if any.
    virtual Ref<IMapCharacter> TryGetCharacter(const IMapCharacterData& data) const = 0;
    /// Forgets it, leaving it standing; false when it was not recorded.
    virtual bool RemoveCharacter(IMapCharacter& character) = 0;
};

} // namespace Tavro
