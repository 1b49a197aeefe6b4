#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/unlock/GameFeatureUnlock.h"

namespace Tavro {

/// What the player owns and has reached.
class IInventory : public virtual Object {
public:
    static constexpr int32_t STARTING_LEVEL = 1;

    virtual int32_t CurrentLevel() const = 0;
    virtual bool IsFeatureUnlocked(Protos::Unlock::GameFeatureUnlock feature) const = 0;
};

} // namespace Tavro
