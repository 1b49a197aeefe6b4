#pragma once

#include "engine/object/Object.h"

#include <memory>

namespace Tavro {

class IRelicItemInventoryRecord;

/// One relic's details, as the companions' group opens them from its list of relics.
class IRelicItemDetailsScreen : public virtual Object {
public:
    virtual void Prepare(std::shared_ptr<IRelicItemInventoryRecord> record) = 0;
};

} // namespace Tavro
