#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Callback.h"
#include "inventory/api/records/InventoryEnums.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/common/CorvaneResourcesFwd.h"
#include "protocol/item/ItemFwd.h"
#include "protocol/item/ItemRpcFwd.h"
#include "protocol/player/PlayerProgressionFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"
#include "protocol/tinkrel/TinkrelV3RpcFwd.h"
#include "protocol/unlock/GameFeatureUnlockFwd.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tavro {

class BeaconInfo;
class CharacterModItem;
class IItemInventoryRecord;
class ItemInventoryRecord;
class IRelicItemInventoryRecord;
class RelicItemInventoryRecord;
class RelicUnlockerItemInventoryRecord;
struct CostItem;
struct EquipRelicUnlockerResult;
struct GiftItem;
struct MapResourceInventoryRecord;
struct Mission;
struct OpenRelicResult;
struct PlayerProgressionInventoryRecord;
struct PlayerSocialStats;
struct QuoriteInventoryRecord;
struct RemoveRelicResult;
struct TinkrelInventoryRecord;
struct TinkrelV3RecordTemplate;

/// What the player owns and has reached, as the server last said, with the amounts of items being spent already
/// taken off. Screens read it and listen to its signals; it never talks to them.
class IInventory : public virtual Object {
public:
    static constexpr int32_t STARTING_LEVEL = 1;

    using ItemRecordList = std::vector<std::shared_ptr<IItemInventoryRecord>>;
    using XpAcceleratorStatus = Corvane::SharedProtos::item::UseXpAcceleratorItemOutProto_Status;
    /// (result, the item's record or null, where it was used, on whom)
    using UseCharacterItemCallback =
        Callback<void(const UseCharacterItemResult&, const std::shared_ptr<IItemInventoryRecord>&, ItemUsedLocation,
                      Corvane::SharedProtos::Common::Character)>;

    virtual const OrderedMap<Corvane::SharedProtos::Common::QuoriteType, QuoriteInventoryRecord>& Quorite() const = 0;
    virtual const OrderedMap<Corvane::SharedProtos::Common::MapResourceType, MapResourceInventoryRecord>&
    MapResources() const = 0;
    /// A new list, taken at the call.
    virtual ItemRecordList ItemRecords() const = 0;
    /// The cached item records themselves, by type, for checks that run every frame and may not copy them.
    virtual const OrderedMap<Corvane::SharedProtos::Item::ItemType, std::shared_ptr<ItemInventoryRecord>>&
    ItemRecordsByType() const = 0;
    virtual const std::vector<Corvane::SharedProtos::Common::Character>& Contacts() const = 0;
    virtual const OrderedMap<Corvane::SharedProtos::Tinkrel::TinkrelV3Type, TinkrelInventoryRecord>&
    Tinkrels() const = 0;
    /// Null until a delta brings the list.
    virtual std::shared_ptr<const std::vector<GiftItem>> SendOnlyGiftItems() const = 0;
    virtual const OrderedMap<int64_t, std::shared_ptr<CharacterModItem>>& CharacterModItems() const = 0;
    virtual std::shared_ptr<const OrderedMap<int64_t, Mission>> Missions() const = 0;
    virtual const OrderedMap<int64_t, std::shared_ptr<RelicItemInventoryRecord>>& RelicItems() const = 0;
    virtual const OrderedMap<int64_t, std::shared_ptr<RelicUnlockerItemInventoryRecord>>&
    RelicUnlockerItems() const = 0;
    /// By beacon id, as the server last reported them.
    virtual const OrderedMap<int64_t, BeaconInfo>& Beacons() const = 0;
    virtual int64_t CurrentXP() const = 0;
    virtual int32_t CurrentLevel() const = 0;
    virtual const std::optional<Tavro::PlayerSocialStats>& PlayerSocialStats() const = 0;
    virtual std::optional<TinkrelV3RecordTemplate>
    GetTinkrelV3RecordTemplateData(Corvane::SharedProtos::Tinkrel::TinkrelV3Type type) const = 0;
    /// Item entries are not compared.
    virtual bool CanAffordCost(const std::vector<CostItem>& costItems) const = 0;
    virtual int32_t GetQuoriteAmount(Corvane::SharedProtos::Common::QuoriteType type) const = 0;
    virtual int32_t GetMapResourceAmount(Corvane::SharedProtos::Common::MapResourceType type) const = 0;
    /// The predicted amount.
    virtual int32_t GetItemAmount(Corvane::SharedProtos::Item::ItemType type) const = 0;
    /// Asks for the delta at once, unless one was asked for or came within the minimum period; then calls back
    /// at once.
    virtual void GetInventory(Callback<void()> callback = {}) = 0;
    virtual std::optional<PlayerProgressionInventoryRecord>
    TryGetProgressionRecord(Corvane::SharedProtos::Player::PlayerProgressionTrackType track) const = 0;
    virtual std::optional<TinkrelInventoryRecord>
    TryGetTinkrelRecord(Corvane::SharedProtos::Tinkrel::TinkrelV3Type type) const = 0;

    // Actions that take effect at once, before the server answers.

    virtual void UseCharacterItem(Corvane::SharedProtos::Item::ItemType itemType,
                                  Corvane::SharedProtos::Common::Character target, UseCharacterItemCallback callback,
                                  ItemUsedLocation location) = 0;
    virtual void UseXPAccelerator(Corvane::SharedProtos::Item::ItemType itemType,
                                  Callback<void(XpAcceleratorStatus)> callback) = 0;
    /// Does nothing unless that many are held.
    virtual void DiscardItem(Corvane::SharedProtos::Item::ItemType itemType, int32_t amount) = 0;
    virtual void RemoveCharacterModFromCachedInventory(int64_t id) = 0;
    virtual void EquipRelicToRelicUnlocker(int64_t relicItemId, int64_t relicUnlockerItemId,
                                           Callback<void(const EquipRelicUnlockerResult&)> callback) = 0;
    virtual void UseRelic(const IRelicItemInventoryRecord& relic, const std::string& gameRegionId,
                          Callback<void(const OpenRelicResult&)> callback) = 0;
    virtual void RemoveRelic(int64_t relicItemId, Callback<void(const RemoveRelicResult&)> callback) = 0;
    virtual bool IsFeatureUnlocked(Protos::Unlock::GameFeatureUnlock feature) const = 0;
    virtual void
    LevelUpTinkrel(Corvane::SharedProtos::Tinkrel::TinkrelV3Type type,
                   Callback<void(const Corvane::SharedProtos::Tinkrel::LevelUpTinkrelOutProto&)> callback) = 0;
};

} // namespace Tavro
