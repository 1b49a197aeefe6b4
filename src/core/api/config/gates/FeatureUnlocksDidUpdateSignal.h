/*
 * Carries the inventory instead of a list of changes, so a receiver gets the answer that holds
 * when it asks.
 */
#pragma once

#include "engine/object/Ref.h"
#include "inventory/api/IInventory.h"

namespace Tavro {

/// The inventory's feature unlocks have changed.
struct FeatureUnlocksDidUpdateSignal {
    // Must not be null, as IsFeatureUnlocked dereferences it.
    explicit FeatureUnlocksDidUpdateSignal(Ref<IInventory> inventory)
        : m_inventory(std::move(inventory))
    {
    }

    bool IsFeatureUnlocked(Protos::Unlock::GameFeatureUnlock unlock) const
    {
        return m_inventory->IsFeatureUnlocked(unlock);
    }

private:
    Ref<IInventory> m_inventory;
};

} // namespace Tavro
