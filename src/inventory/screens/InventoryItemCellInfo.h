/*
 * Describes one grid cell as a tagged value: Type says which kind of content it has, and the
 * matching optional or pointer carries the data. Each short constructor sets the tag, its one
 * payload and the amount together, leaving the other payloads empty. The long constructor takes
 * every field as given and checks nothing, so its caller must keep the tag and payload consistent.
 */
#pragma once

#include "characters/api/mods/CharacterModItemDetails.h"
#include "engine/object/Ref.h"
#include "inventory/api/records/ItemInventoryRecord.h"
#include "inventory/api/records/ResourceRecords.h"
#include "inventory/api/relics/RelicUnlockerItemInventoryRecord.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "social/api/gifting/GiftItem.h"

#include <memory>
#include <optional>

namespace Tavro {

class RedDotConditionProvider;

/// What one cell of the inventory's grid shows.
struct InventoryItemCellInfo {
    enum class ItemType : int32_t {
        None = 0,
        Generic = 1,
        ModItem = 2,
        Quorite = 3,
        Currency = 4,
        Gift = 5,
        RelicUnlocker = 6
    };
    using CurrencyType = Corvane::SharedProtos::InAppPurchase::CorvaneCurrencyProto::Types::Currency;

    InventoryItemCellInfo() = default;
    // The record must not be null, as its amount is read here. That read goes through the member,
    // because the parameter has been moved from by then; it works because InventoryRecord is
    // declared before Amount, and members are initialised in declaration order.
    InventoryItemCellInfo(std::shared_ptr<IItemInventoryRecord> record, Ref<Tavro::RedDotConditionProvider> provider)
        : Type(ItemType::Generic)
        , InventoryRecord(std::move(record))
        , Amount(InventoryRecord->Amount())
        , RedDotConditionProvider(std::move(provider))
    {
    }
    // A mod cell stands for a single mod, so its amount is fixed at 1.
    InventoryItemCellInfo(CharacterModItemDetails modItem, Ref<Tavro::RedDotConditionProvider> provider)
        : Type(ItemType::ModItem)
        , ModItem(std::move(modItem))
        , Amount(1)
        , RedDotConditionProvider(std::move(provider))
    {
    }
    // The amount is passed separately and not taken from the gift, which lets one cell stand for
    // several gifts.
    InventoryItemCellInfo(Tavro::GiftItem gift, int32_t amount, Ref<Tavro::RedDotConditionProvider> provider)
        : Type(ItemType::Gift)
        , GiftItem(std::move(gift))
        , Amount(amount)
        , RedDotConditionProvider(std::move(provider))
    {
    }
    // Explicit, so that a Quorite record does not turn into a cell unnoticed. This cell, like the
    // currency and relic unlocker ones, gets no red dot provider.
    explicit InventoryItemCellInfo(QuoriteInventoryRecord record)
        : Type(ItemType::Quorite)
        , QuoriteRecord(record)
        , Amount(record.Amount)
    {
    }
    InventoryItemCellInfo(CurrencyType currency, int32_t amount)
        : Type(ItemType::Currency)
        , Currency(currency)
        , Amount(amount)
    {
    }
    // The amount comes from the caller and the record is not read, unlike in the generic cell.
    InventoryItemCellInfo(std::shared_ptr<RelicUnlockerItemInventoryRecord> record, int32_t amount)
        : Type(ItemType::RelicUnlocker)
        , RelicUnlockerRecord(std::move(record))
        , Amount(amount)
    {
    }

    /// Every field as given.
    InventoryItemCellInfo(ItemType type, std::optional<CharacterModItemDetails> modItem,
                          std::shared_ptr<RelicUnlockerItemInventoryRecord> relicUnlockerRecord,
                          std::shared_ptr<IItemInventoryRecord> inventoryRecord,
                          std::optional<Tavro::GiftItem> giftItem, std::optional<QuoriteInventoryRecord> quoriteRecord,
                          CurrencyType currency, int32_t amount, Ref<Tavro::RedDotConditionProvider> provider)
        : Type(type)
        , ModItem(std::move(modItem))
        , RelicUnlockerRecord(std::move(relicUnlockerRecord))
        , InventoryRecord(std::move(inventoryRecord))
        , GiftItem(std::move(giftItem))
        , QuoriteRecord(quoriteRecord)
        , Currency(currency)
        , Amount(amount)
        , RedDotConditionProvider(std::move(provider))
    {
    }

    // Check this before reading a payload; a default cell is None, with no payload and an amount
    // of 0.
    ItemType Type = ItemType::None;
    std::optional<CharacterModItemDetails> ModItem;
    std::shared_ptr<RelicUnlockerItemInventoryRecord> RelicUnlockerRecord;
    std::shared_ptr<IItemInventoryRecord> InventoryRecord;
    std::optional<Tavro::GiftItem> GiftItem; ///< The merged gift cell holds an empty gift.
    std::optional<QuoriteInventoryRecord> QuoriteRecord;
    // Has no empty state of its own, so UNSET marks the cells that are not a currency.
    CurrencyType Currency = CurrencyType::UNSET;
    int32_t Amount = 0;
    // Shares its name with its type, as GiftItem does, so inside this struct the type has to be
    // written with Tavro:: in front. May be null.
    Ref<Tavro::RedDotConditionProvider> RedDotConditionProvider;
};

} // namespace Tavro
