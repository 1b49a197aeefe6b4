#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The tutorial fights that follow the first-time experience on the real map.
class IPostFtueCombatCharacterManager : public virtual Object {
public:
    /// While one of them is still to be fought; the map's spawners then hold some of their objects back.
    virtual bool PostFtueCombatTutorialsAreActive() const = 0;
};

} // namespace Tavro
