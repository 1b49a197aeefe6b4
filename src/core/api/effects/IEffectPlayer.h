#pragma once

#include "engine/base/Namespaces.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <string_view>

namespace Tarrow {
class Effect;
}

namespace Tavro {

/// Plays effects at the named points of a model, for what animates the model without knowing the fight.
class IEffectPlayer : public virtual Object {
public:
    using EffectRef = Ref<Tarrow::Effect>;

    /// A name that the model does not have means its default point.
    virtual EffectRef PlayEffect(const EffectRef& effectPrefab, std::string_view spawnpointID = {}) = 0;
};

} // namespace Tavro
