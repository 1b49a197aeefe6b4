#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/beacon/BeaconFwd.h"
#include "protocol/item/ItemFwd.h"

namespace Tavro {

/// A kind of beacon.
struct BeaconTemplate {
    Protos::Beacon::Beacon PatrolBeacon{};
    Duration RevealDuration;
    Duration LootIncubationTime;
    std::optional<Protos::Item::ItemType> ItemCost;
};

/// Which beacon patrol mode spends.
struct BeaconSettings {
    Protos::Beacon::Beacon MapPatrolModeBeacon{};
    Protos::Item::ItemType MapPatrolModeBeaconItemType{}; ///< Unset until that beacon's template names an item.
    Duration MapPatrolDisabledRevealGameRegionDuration;
};

/// The kinds of beacon and their settings.
class IBeaconTemplates : public virtual Object {
public:
    virtual const BeaconSettings& Settings() const = 0;
    virtual const BeaconTemplate* TryGetBeaconTemplate(Protos::Beacon::Beacon beacon) const = 0;
    virtual std::optional<Protos::Item::ItemType> TryGetItemCostForBeacon(Protos::Beacon::Beacon beacon) const = 0;
};

} // namespace Tavro
