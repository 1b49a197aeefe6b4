#pragma once

#include "engine/object/Ref.h"

#include <vector>

namespace Engine {

/// A component that owns objects which are no components and still need services, as an animator owns its
/// state behaviours. Whoever injects the component injects these right after it.
class IOwnsInjectables : public virtual Object {
public:
    virtual std::vector<Ref<Object>> Injectables() = 0;
};

} // namespace Engine
