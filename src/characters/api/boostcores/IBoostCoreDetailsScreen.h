#pragma once

#include "engine/object/Object.h"

#include <memory>

namespace Tavro {

class CharacterModItem;

/// One boost core's details, as the inventory opens them: they offer to equip the core on the buddy.
class IBoostCoreDetailsScreen : public virtual Object {
public:
    virtual void Prepare(std::shared_ptr<CharacterModItem> item) = 0;
};

} // namespace Tavro
