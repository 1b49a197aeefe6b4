/*
 * Declares the call that puts a cartridge item into a region and reports through a callback.
 */
#pragma once

#include "engine/object/Callback.h"
#include "protocol/item/ItemFwd.h"

#include <string>

namespace Tavro {

struct SetCartridgeResult;

/// Installs cartridges in claimed regions.
class IMapRegionCartridgesManager : public virtual Object {
public:
    // The region is named by id, the cartridge by item type.
    virtual void SetCartridge(const std::string& regionID, Corvane::SharedProtos::Item::ItemType itemType,
                              Callback<void(const SetCartridgeResult&)> callback) = 0;
};

} // namespace Tavro
