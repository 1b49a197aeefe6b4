#pragma once

#include "engine/object/Object.h"
#include "inventory/api/items/ItemData.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "inventory/api/records/PredictiveValue.h"

namespace Tavro {

/// One type of item that the player owns. The inventory's item cache owns it, and predictions are made on this one
/// instance, so every holder sees them at once.
class ItemInventoryRecord final : public IItemInventoryRecord {
public:
    ItemInventoryRecord(Protos::Item::ItemType itemType, Tavro::ItemData itemData, int32_t amount)
        : Data(std::move(itemData))
        , Prediction(PredictionUtility::CreateInt(amount))
        , m_itemType(itemType)
    {
    }

    Protos::Item::ItemType ItemType() const override { return m_itemType; }
    const Tavro::ItemData& ItemData() const override { return Data; }
    int32_t Amount() const override { return Prediction.PredictedValue(); }

    /// Replaced when the item templates change.
    Tavro::ItemData Data;
    PredictiveValue<int32_t> Prediction;
    /// How many server amounts have set this record. Each one clears every pending step, so a reply to an action
    /// started before the latest has nothing of its own left to give back.
    uint32_t ServerAmounts = 0;

private:
    Protos::Item::ItemType m_itemType;
};

} // namespace Tavro
