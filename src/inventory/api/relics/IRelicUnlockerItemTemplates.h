/*
 * Interface for looking up relic unlocker data, as a whole map or for one type.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/relic/RelicCommonFwd.h"

namespace Tavro {

struct RelicUnlockerItemData;

/// The kinds of relic unlocker.
class IRelicUnlockerItemTemplates : public virtual Object {
public:
    // The Tavro:: prefix is needed because the method's name hides the struct's inside this class.
    virtual const OrderedMap<Protos::Relic::RelicUnlockerType, Tavro::RelicUnlockerItemData>&
    RelicUnlockerItemData() const = 0;
    virtual const Tavro::RelicUnlockerItemData*
    TryGetRelicUnlockerItemData(Protos::Relic::RelicUnlockerType type) const = 0;
};

} // namespace Tavro
