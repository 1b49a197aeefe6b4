#pragma once

#include "engine/object/Ref.h"

#include <cstdint>

namespace Tavro {

class IMapPatrolCharacter;

/// The vivurs that walk the map.
class IMapVivurManager : public virtual Object {
public:
    /// Null when the map holds no vivur of that id.
    virtual Ref<IMapPatrolCharacter> TryGetPatrol(int64_t id) const = 0;
};

} // namespace Tavro
