/*
 * Keeps a local copy of what the player owns and answers queries from it without a round trip.
 * Data comes in through the inventory service's events, which Initialize subscribes to and Dispose
 * drops; the handlers write the caches and most of them then fire a signal for listeners. Item
 * actions run ahead of the server: they lower a predicted delta on a shared record, and either a
 * server amount or the reply settles it. Relic actions wait for the reply before they touch a
 * cache, and companion actions are handed to their own service.
 */
#include "inventory/Inventory.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/ITinkrelService.h"
#include "companions/api/TinkrelTemplate.h"
#include "core/api/config/gates/FeatureUnlocksDidUpdateSignal.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "inventory/api/service/IInventoryService.h"
#include "protocol/item/ItemRpc.h"
#include "protocol/tinkrel/TinkrelV3Rpc.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos;
using Track = Player::PlayerProgressionTrackType;

/// The map region state in which the region's contents are delivered.
constexpr auto REGION_REVEALED = RegionState(3);

} // namespace

// The first three are required, and the handlers and actions use them without a check. The four
// optional ones can be null, so every use of them must test first.
void Inventory::Describe(TypeBuilder<Inventory>& type)
{
    type.Inject(&Inventory::m_inventoryService)
        .Inject(&Inventory::m_rpcManager)
        .Inject(&Inventory::m_signalBus)
        .Inject(&Inventory::m_itemTemplates, Optional)
        .Inject(&Inventory::m_templateService, Optional)
        .Inject(&Inventory::m_tinkrelTemplates, Optional)
        .Inject(&Inventory::m_tinkrelService, Optional);
}

Inventory::Inventory(float minAdHocRequestPeriodSeconds)
    : m_minAdHocRequestPeriodSeconds(minAdHocRequestPeriodSeconds)
{
}

Inventory::~Inventory() = default;

// Must run after injection, since it uses the service at once. Until it has run, no event reaches
// the caches and queries answer as if the player owned nothing.
void Inventory::Initialize()
{
    IInventoryService& service = *m_inventoryService;
    service.OnInventoryUpdated() += {this, &Inventory::OnInventoryUpdated};
    service.OnQuoriteCountUpdated() += {this, &Inventory::OnQuoriteCountUpdated};
    service.OnPlayerStatsUpdated() += {this, &Inventory::OnPlayerStatsUpdated};
    service.OnMapResourceCountUpdated() += {this, &Inventory::OnMapResourceCountUpdated};
    service.OnItemRecordUpdated() += {this, &Inventory::OnItemRecordUpdated};
    service.OnContactsUpdated() += {this, &Inventory::OnContactsUpdated};
    service.OnMissionsUpdated() += {this, &Inventory::OnMissionsUpdated};
    service.OnTinkrelRecordUpdated() += {this, &Inventory::OnTinkrelRecordUpdated};
    service.OnGiftsUpdated() += {this, &Inventory::OnGiftsUpdated};
    service.OnPlayerProgressionRecordUpdated() += {this, &Inventory::OnPlayerProgressionRecordUpdated};
    service.OnContactThreadsUpdated() += {this, &Inventory::OnContactThreadsUpdated};
    service.OnContactThreadAdded() += {this, &Inventory::OnContactThreadAdded};
    service.OnCharacterModItemUpdated() += {this, &Inventory::OnCharacterModItemUpdated};
    service.OnRelicItemRecordUpdated() += {this, &Inventory::OnRelicItemRecordUpdated};
    service.OnRelicUnlockersUpdated() += {this, &Inventory::OnRelicUnlockersUpdated};
    service.OnFeatureUnlocksUpdated() += {this, &Inventory::OnFeatureUnlocksUpdated};
    service.OnBeaconsUpdated() += {this, &Inventory::OnBeaconsUpdated};
}

void Inventory::Dispose()
{
    // Without an injected service there is nothing to unsubscribe from, so disposing of an
    // instance that was never set up does nothing.
    if (!m_inventoryService)
        return;
    IInventoryService& service = *m_inventoryService;
    // Each removal names the same object and method as its subscription in Initialize. A handler
    // added there needs its line here too, or the service would keep an entry for an object that
    // is gone.
    service.OnInventoryUpdated() -= {this, &Inventory::OnInventoryUpdated};
    service.OnQuoriteCountUpdated() -= {this, &Inventory::OnQuoriteCountUpdated};
    service.OnPlayerStatsUpdated() -= {this, &Inventory::OnPlayerStatsUpdated};
    service.OnMapResourceCountUpdated() -= {this, &Inventory::OnMapResourceCountUpdated};
    service.OnItemRecordUpdated() -= {this, &Inventory::OnItemRecordUpdated};
    service.OnContactsUpdated() -= {this, &Inventory::OnContactsUpdated};
    service.OnMissionsUpdated() -= {this, &Inventory::OnMissionsUpdated};
    service.OnTinkrelRecordUpdated() -= {this, &Inventory::OnTinkrelRecordUpdated};
    service.OnGiftsUpdated() -= {this, &Inventory::OnGiftsUpdated};
    service.OnPlayerProgressionRecordUpdated() -= {this, &Inventory::OnPlayerProgressionRecordUpdated};
    service.OnContactThreadsUpdated() -= {this, &Inventory::OnContactThreadsUpdated};
    service.OnContactThreadAdded() -= {this, &Inventory::OnContactThreadAdded};
    service.OnCharacterModItemUpdated() -= {this, &Inventory::OnCharacterModItemUpdated};
    service.OnRelicItemRecordUpdated() -= {this, &Inventory::OnRelicItemRecordUpdated};
    service.OnRelicUnlockersUpdated() -= {this, &Inventory::OnRelicUnlockersUpdated};
    service.OnFeatureUnlocksUpdated() -= {this, &Inventory::OnFeatureUnlocksUpdated};
    service.OnBeaconsUpdated() -= {this, &Inventory::OnBeaconsUpdated};
}

// The service's events. Each changes its cache first and fires its signal after.

void Inventory::OnInventoryUpdated()
{
    m_adHocRequestTimer.Start(); // The minimum period counts from the last delta of any origin.
}

void Inventory::OnQuoriteCountUpdated(Common::QuoriteType type, int32_t amount)
{
    // The reference is to the entry in the map, so the signal is built from the value that queries
    // now return. An amount of 0 is stored like any other; only item records are erased at 0.
    const QuoriteInventoryRecord& record =
        m_quorite.insert_or_assign(type, QuoriteInventoryRecord(type, amount)).first->second;
    m_signalBus->Fire(QuoriteRecordDidUpdateSignal{record});
}

void Inventory::OnPlayerStatsUpdated(const Common::PlayerStatsProto& stats)
{
    // Replaces the earlier stats as a whole. No signal tells listeners of it.
    m_socialStats.emplace(stats);
}

void Inventory::OnMapResourceCountUpdated(Common::MapResourceType type, int32_t amount)
{
    const auto& record = m_mapResources.insert_or_assign(type, MapResourceInventoryRecord(type, amount)).first->second;
    m_signalBus->Fire(MapResourceRecordDidUpdateSignal{record});
}

void Inventory::OnItemRecordUpdated(Item::ItemType type, int32_t amount)
{
    // An existing record is changed in place rather than replaced, because callbacks of pending
    // actions and lists from ItemRecords hold the same object and must see the new amount.
    ItemRecordPtr record = FindItem(type);
    if (record) {
        // A server amount cancels every pending prediction of the item.
        record->Prediction.ActualValue = amount;
        record->Prediction.PredictedDelta = 0;
        // GiveBack compares this count with the one noted when an action began, to learn whether a
        // server amount has come in between. It must go up with each amount written to an existing
        // record.
        ++record->ServerAmounts;
    } else {
        // With no templates, or none for this type, the record starts with empty data. The handler
        // for the template signal fills it in later.
        const ItemData* data = m_itemTemplates ? m_itemTemplates->TryGetItem(type) : nullptr;
        record = std::make_shared<ItemInventoryRecord>(type, data ? *data : ItemData(), amount);
        m_items.insert_or_assign(type, record);
    }
    // Only the record just set can have reached 0: earlier ones were dropped when they did. Pending predictions do
    // not keep a record alive.
    if (record->Prediction.ActualValue == 0)
        m_items.erase(type);
    // Fired even when the record has just been erased: the local pointer keeps it alive, so
    // listeners receive a record whose actual value is 0 while FindItem already returns null.
    FireItemRecord(record, Common::Character::CHARACTER_UNSET, ItemUsedLocation::None);
}

void Inventory::OnContactsUpdated(const std::vector<Common::Character>& contacts)
{
    m_contacts = contacts;
    m_signalBus->Fire(CharacterContactsDidUpdateSignal{m_contacts});
}

void Inventory::OnMissionsUpdated(const std::shared_ptr<const OrderedMap<int64_t, Mission>>& missions)
{
    // Shares the service's map instead of copying it, and fires no signal.
    m_missions = missions;
}

void Inventory::OnTinkrelRecordUpdated(const TinkrelInventoryRecord& record)
{
    // Keyed by type, so a new record of the same type takes the place of the old one.
    m_tinkrels.insert_or_assign(record.TinkrelType, record);
    m_signalBus->Fire(TinkrelRecordDidUpdateSignal{record});
}

void Inventory::OnGiftsUpdated(const std::shared_ptr<const std::vector<GiftItem>>& gifts)
{
    m_gifts = gifts;
    m_signalBus->Fire(SendOnlyGiftsDidUpdateSignal{m_gifts});
}

void Inventory::OnPlayerProgressionRecordUpdated(const PlayerProgressionInventoryRecord& record)
{
    // The default track lives in two plain fields and has a signal of its own with the XP
    // requirements. The other tracks share a map, and their signal carries only track, level and
    // XP.
    if (record.Track != Track::PLAYER_PROGRESSION_TRACK_DEFAULT) {
        m_progression.insert_or_assign(record.Track, record);
        m_signalBus->Fire(PlayerProgressionDidUpdateSignalV2{record.Track, record.Level, record.XP});
        return;
    }
    m_currentXP = record.XP;
    m_currentLevel = record.Level;
    // Looked up afresh on every update, so templates that arrive late are used from the next one
    // on. Both the service and its player templates can be null.
    const Ref<IPlayerGameMasterTemplates> templates =
        m_templateService ? m_templateService->PlayerTemplates() : Ref<IPlayerGameMasterTemplates>();
    const auto required = [&](int32_t level) {
        return templates ? templates->TryGetRequiredXPForLevel(record.Track, level) : std::nullopt;
    };
    // An unknown requirement is sent as -1, which listeners must not take for an amount of XP.
    const std::optional<int64_t> current = required(m_currentLevel);
    const std::optional<int64_t> next = required(m_currentLevel + 1);
    // Reaching the requirement exactly is enough: with 1000 XP needed for the next level, 1000 is
    // ready and 999 is not. A next level with no known requirement, or one of 0, is never ready.
    m_signalBus->Fire(PlayerProgressionDidUpdateSignal{
        .CurrentXP = m_currentXP,
        .CurrentLevel = m_currentLevel,
        .XPRequiredForCurrentLevel = current.value_or(-1),
        .XPRequiredForNextLevel = next.value_or(-1),
        .LevelUpIsReady = next && *next > 0 && record.XP >= *next,
        .Track = record.Track,
    });
}

void Inventory::OnContactThreadsUpdated(const std::shared_ptr<const ContactThreads>& threads)
{
    // The update is the full set, so threads it leaves out must go. Without the clear they would
    // linger next to the new ones.
    m_threads.clear();
    for (const auto& [id, thread] : *threads)
        m_threads.insert_or_assign(id, thread);
    m_signalBus->Fire(ContactThreadsDidUpdateSignal{threads});
}

void Inventory::OnContactThreadAdded(const ContactThread& thread)
{
    m_threads.insert_or_assign(thread.ThreadID, thread);
    // Listeners get a snapshot of all threads, not just the new one. It is a copy, so later
    // changes to the cache do not alter what they hold.
    m_signalBus->Fire(ContactThreadsDidUpdateSignal{std::make_shared<const ContactThreads>(m_threads)});
}

void Inventory::OnCharacterModItemUpdated(const CharacterModItemUpdate& update)
{
    // Stays null when a removal names an id that is not cached, or when an addition has no proto.
    // The signal is fired even then, so listeners must expect a null item.
    std::shared_ptr<CharacterModItem> mod;
    if (update.UpdateType == InventoryUpdateType::Removed) {
        if (const auto* cached = m_modItems.TryGet(update.ID)) {
            // Taken before the erase, which destroys the cached pointer, so that listeners still
            // receive the item that was removed.
            mod = *cached;
            m_modItems.erase(update.ID);
        }
    } else if (update.UpdateType == InventoryUpdateType::Added && update.Proto) {
        mod = std::make_shared<CharacterModItem>(*update.Proto);
        m_modItems.insert_or_assign(update.ID, mod);
    }
    m_signalBus->Fire(CharacterModRecordDidUpdateSignal{update.UpdateType, update.ID, mod});
}

void Inventory::OnRelicItemRecordUpdated(const Relic::RelicItemProto& proto)
{
    // A relic that is already cached is always replaced. A new one is cached only if it is not
    // always unlocked, so a relic of that kind does not enter the cache through this event.
    if (m_relicItems.TryGet(proto.Id))
        m_relicItems.insert_or_assign(proto.Id, std::make_shared<RelicItemInventoryRecord>(proto));
    else if (!proto.UnlockProgress.OrDefault().IsAlwaysUnlocked())
        m_relicItems.insert_or_assign(proto.Id, std::make_shared<RelicItemInventoryRecord>(proto));
    // Fired whether or not the relic was cached, with a record built separately from the cached
    // one. Listeners can therefore hear of a relic that the cache does not hold.
    m_signalBus->Fire(RelicItemRecordDidUpdateSignal{std::make_shared<RelicItemInventoryRecord>(proto)});
}

void Inventory::OnRelicUnlockersUpdated(const Relic::RelicUnlockerItemProto& proto)
{
    auto record = std::make_shared<RelicUnlockerItemInventoryRecord>(proto);
    // The cache and the signal share one record object.
    m_relicUnlockers.insert_or_assign(record->ID(), record);
    m_signalBus->Fire(RelicUnlockerRecordDidUpdateSignal{record});
}

void Inventory::OnFeatureUnlocksUpdated(const Common::GameFeatureUnlocksProto& proto)
{
    // Merged into the cache, not swapped for it: a feature that the message leaves out keeps its
    // earlier state. To lock a feature again the message must list it as false.
    for (const auto& [feature, unlocked] : proto.FeatureUnlocks)
        m_featureUnlocks.insert_or_assign(feature, unlocked);
    // Views that opened before an unlock arrived show the feature once it does.
    m_signalBus->Fire(FeatureUnlocksDidUpdateSignal{Ref<IInventory>(this)});
}

void Inventory::OnBeaconsUpdated(const Common::BeaconsProto& proto)
{
    // Unlike feature unlocks, beacons arrive as a full set, so one that is missing from the
    // message is dropped. The signal then carries a copy of the cache.
    m_beacons.clear();
    for (const auto& [id, beacon] : proto.Beacons)
        m_beacons.insert_or_assign(id, BeaconInfo(beacon));
    m_signalBus->Fire(
        BeaconsInventoryDidUpdateSignal{std::make_shared<const OrderedMap<int64_t, BeaconInfo>>(m_beacons)});
}

// Signals.

void Inventory::OnSignalFired(const GameStateDidHardResetSignal&)
{
    // Goes through the minimum period like any other ad hoc request. The empty argument means that
    // nobody waits for the result.
    GetInventory({});
}

void Inventory::OnSignalFired(const MapRegionStateDidChangeSignal& signal)
{
    // Sent directly and not through GetInventory, whose minimum period could swallow the request
    // just when the region's contents have been delivered.
    if (signal.CurrentState == REGION_REVEALED)
        m_rpcManager->Send(m_inventoryService->MakeGetInventoryRequest({}));
}

void Inventory::OnSignalFired(const GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>& signal)
{
    // Stored even when null, which makes OnItemRecordUpdated create records with empty data again.
    // Records that already have data keep it.
    m_itemTemplates = signal.Template;
    if (!m_itemTemplates)
        return;
    // Records can be older than the templates, so their data is filled in or refreshed here. One
    // whose type the new templates lack keeps what it had. No item signal is fired for this.
    for (const auto& [type, record] : m_items) {
        if (const ItemData* data = m_itemTemplates->TryGetItem(type))
            record->Data = *data;
    }
}

// Queries.

IInventory::ItemRecordList Inventory::ItemRecords() const
{
    // The list is the caller's own, but its records are shared with the cache, so amounts that
    // change later show through it.
    ItemRecordList records;
    records.reserve(m_items.size());
    for (const auto& [type, record] : m_items)
        records.push_back(record);
    return records;
}

std::optional<TinkrelV3RecordTemplate> Inventory::GetTinkrelV3RecordTemplateData(Tinkrel::TinkrelV3Type type) const
{
    const TinkrelTemplate* found = m_tinkrelTemplates ? m_tinkrelTemplates->TryGetTinkrel(type) : nullptr;
    // The template decides whether there is a result. A companion that has a template but is not
    // owned is still returned, with a default record.
    if (!found)
        return std::nullopt;
    const TinkrelInventoryRecord* owned = m_tinkrels.TryGet(type);
    return TinkrelV3RecordTemplate{owned ? *owned : TinkrelInventoryRecord{}, *found};
}

bool Inventory::CanAffordCost(const std::vector<CostItem>& costItems) const
{
    // Only quorite and map resources are compared; entries of other kinds are passed over. An
    // empty list counts as affordable.
    for (const CostItem& item : costItems) {
        int32_t owned = 0;
        if (item.Type == CostItem::ItemType::Quorite)
            owned = GetQuoriteAmount(Common::QuoriteType(item.TypeVariant));
        else if (item.Type == CostItem::ItemType::MapResource)
            owned = GetMapResourceAmount(Common::MapResourceType(item.TypeVariant));
        else
            continue;
        if (owned < item.Amount)
            return false;
    }
    return true;
}

bool Inventory::CanAffordQuoriteCost(int32_t cost) const
{
    return GetQuoriteAmount(Common::QuoriteType::QUORITE_PURE) >= cost;
}

int32_t Inventory::GetQuoriteAmount(Common::QuoriteType type) const
{
    // A type that the server has not reported counts as 0, so callers need no separate check for a
    // missing record.
    const QuoriteInventoryRecord* record = m_quorite.TryGet(type);
    return record ? record->Amount : 0;
}

int32_t Inventory::GetMapResourceAmount(Common::MapResourceType type) const
{
    const MapResourceInventoryRecord* record = m_mapResources.TryGet(type);
    return record ? record->Amount : 0;
}

int32_t Inventory::GetItemAmount(Item::ItemType type) const
{
    // Returns the same figure that the item actions test, pending predictions included, and not
    // the last server amount.
    const ItemRecordPtr record = FindItem(type);
    return record ? record->Amount() : 0;
}

void Inventory::GetInventory(Callback<void()> callback)
{
    // Inside the minimum period no request is sent, and the callback runs at once, before this
    // method returns. With a period of 10 seconds, a call 4 seconds after the timer's start is
    // skipped and one after 12 is sent. If the timer has never been started, the request goes out.
    if (m_adHocRequestTimer.IsTiming() && !m_adHocRequestTimer.HasElapsed(m_minAdHocRequestPeriodSeconds)) {
        if (callback)
            callback();
        return;
    }
    m_rpcManager->Send(m_inventoryService->MakeGetInventoryRequest(std::move(callback)));
    // Started when the request is sent, not when it is answered, so further calls are held back
    // while the reply is on its way. OnInventoryUpdated starts it again when the data arrives.
    m_adHocRequestTimer.Start();
}

std::optional<PlayerProgressionInventoryRecord> Inventory::TryGetProgressionRecord(Track track) const
{
    // The default track is not in the map, so it must be answered from the two fields. It always
    // gives a record, while another track gives none until the server has reported it.
    if (track == Track::PLAYER_PROGRESSION_TRACK_DEFAULT)
        return PlayerProgressionInventoryRecord{.XP = m_currentXP, .Level = m_currentLevel, .Track = track};
    const PlayerProgressionInventoryRecord* record = m_progression.TryGet(track);
    return record ? std::optional(*record) : std::nullopt;
}

std::optional<TinkrelInventoryRecord> Inventory::TryGetTinkrelRecord(Tinkrel::TinkrelV3Type type) const
{
    const TinkrelInventoryRecord* record = m_tinkrels.TryGet(type);
    return record ? std::optional(*record) : std::nullopt;
}

bool Inventory::IsFeatureUnlocked(Protos::Unlock::GameFeatureUnlock feature) const
{
    // A feature that has not been reported counts as locked, just like one reported as false.
    const bool* unlocked = m_featureUnlocks.TryGet(int32_t(feature));
    return unlocked && *unlocked;
}

// Item actions: the predicted amount changes at once, and the reply reconciles it.

void Inventory::UseCharacterItem(Item::ItemType itemType, Common::Character target, UseCharacterItemCallback callback,
                                 ItemUsedLocation location)
{
    ItemRecordPtr record = FindItem(itemType);
    // The test is on the predicted amount: with one item left, a second tap before the reply finds
    // 0 and is refused here without a request. The record handed to the callback is null if the
    // item is not owned at all.
    if (!record || record->Amount() <= 0) {
        if (callback)
            callback({UseCharacterItemStatus::Error_InsufficientItems}, record, location, target);
        return;
    }
    // The delta must change before the signal, or listeners would read the old amount.
    record->Prediction.PredictedDelta -= 1;
    FireItemRecord(record, target, location);
    // Success leaves the delta in place; OnItemRecordUpdated clears it when the new amount
    // arrives. The captured pointer keeps the record valid even if it is erased before the reply.
    m_inventoryService->UseCharacterItem(
        itemType, target, {this, [this, record, callback, location, target](const UseCharacterItemResult& result) {
                               // A refusal drops the item's whole prediction until the server's next amount.
                               if (result.Status != UseCharacterItemStatus::Success) {
                                   record->Prediction.PredictedDelta = 0;
                                   // The screens showed the heal when it was taken; they show it given back at once.
                                   FireItemRecord(record, target, location);
                               }
                               if (callback)
                                   callback(result, record, location, target);
                           }});
}

void Inventory::UseXPAccelerator(Item::ItemType itemType, Callback<void(XpAcceleratorStatus)> callback)
{
    ItemRecordPtr record = FindItem(itemType);
    if (!record || record->Amount() <= 0) {
        if (callback)
            callback(XpAcceleratorStatus::ERROR_INSUFFICIENT_ITEMS);
        return;
    }
    // No signal is fired for this step, neither here nor on the reply. Listeners hear of the item
    // when the server's next amount comes.
    record->Prediction.PredictedDelta -= 1;
    // Noted before the request goes out, so that a refusal can tell whether a server amount has
    // overtaken it.
    const uint32_t settled = record->ServerAmounts;
    // The reply needs only the record, so the lambda does not capture this in its list; GiveBack
    // can be called from it because it is static.
    m_inventoryService->UseXPAccelerator(itemType, {this, [record, settled, callback](XpAcceleratorStatus status) {
                                                        if (status == XpAcceleratorStatus::SUCCESS)
                                                            record->Prediction.PredictedDelta = 0;
                                                        else
                                                            GiveBack(*record, settled, 1);
                                                        if (callback)
                                                            callback(status);
                                                    }});
}

void Inventory::DiscardItem(Item::ItemType itemType, int32_t amount)
{
    using Reply = item::DiscardItemOutProto;
    ItemRecordPtr record = FindItem(itemType);
    // Discarding everything is allowed: of 3 items, 3 can go, while a request for 4 ends here.
    // Nothing is sent, shown or reported to the caller in that case.
    if (!record || amount > record->Amount())
        return;
    record->Prediction.PredictedDelta -= amount;
    const uint32_t settled = record->ServerAmounts;
    FireItemRecord(record, Common::Character::CHARACTER_UNSET, ItemUsedLocation::None);
    m_rpcManager->Send<Protos::Method::DISCARD_ITEM>(
        item::DiscardItemProto{.ItemType = itemType, .DiscardCount = amount},
        {this, [this, record, settled, amount](const Reply& reply) {
             // Success fires no item signal, since listeners were told of the step when it was
             // taken.
             if (reply.Status == Reply::Types::Status::SUCCESS) {
                 record->Prediction.PredictedDelta = 0;
                 return;
             }
             // Must come before the signal, so that listeners read the restored amount.
             GiveBack(*record, settled, amount);
             // The screens showed the step when it was taken; they show it given back at once, not at the next delta.
             FireItemRecord(record, Common::Character::CHARACTER_UNSET, ItemUsedLocation::None);
             LogError("Failed to Discard Item: {0}", reply.Status);
             ShowToast("Failed to Discard Item", UIToastType::Error);
         }});
}

// Relic actions change the caches only when the server agrees.

void Inventory::EquipRelicToRelicUnlocker(int64_t relicItemId, int64_t relicUnlockerItemId,
                                          Callback<void(const EquipRelicUnlockerResult&)> callback)
{
    m_inventoryService->EquipRelicUnlocker(
        relicItemId, relicUnlockerItemId,
        {this, [this, callback](const EquipRelicUnlockerResult& result) {
             if (result.DidSucceed()) {
                 // The reply brings both records in their new state. Both caches are updated
                 // before the signal, so a listener that looks up either side finds the new
                 // pairing.
                 m_relicItems.insert_or_assign(result.RelicItemInventoryRecord->ID(), result.RelicItemInventoryRecord);
                 m_relicUnlockers.insert_or_assign(result.RelicUnlockerItemInventoryRecord->ID(),
                                                   result.RelicUnlockerItemInventoryRecord);
                 m_signalBus->Fire(RelicItemDidEquipToUnlockerSignal{result.RelicItemInventoryRecord->ID(),
                                                                     result.RelicUnlockerItemInventoryRecord->ID()});
             } else {
                 ShowToast("Failed to equip Encrypted Cartridge.", UIToastType::Error);
             }
             // Runs last and on failure too, so the caller finds the caches already up to date.
             if (callback)
                 callback(result);
         }});
}

void Inventory::UseRelic(const IRelicItemInventoryRecord& relic, const std::string& gameRegionId,
                         Callback<void(const OpenRelicResult&)> callback)
{
    // Copied now because the reply comes later, when the caller's relic may no longer exist.
    const int64_t relicId = relic.ID();
    m_inventoryService->UseRelic(relic, gameRegionId,
                                 {this, [this, relicId, callback](const OpenRelicResult& result) {
                                      if (result.DidSucceed()) {
                                          m_relicItems.erase(relicId);
                                          const auto& unlocker = result.RelicUnlockerItemInventoryRecord;
                                          // Only an unlocker that is already cached is updated;
                                          // one that is not cached is not added by this reply.
                                          if (m_relicUnlockers.TryGet(unlocker->ID())) {
                                              const auto& durability = unlocker->Durability();
                                              // The counts are those in the reply. With a limit of
                                              // 3, 2 used leaves 1 and the unlocker stays; 3 used
                                              // leaves 0 and it is dropped. An unlimited one stays
                                              // whatever its counts say.
                                              if (durability.HasUnlimitedNumUnlocks
                                                  || durability.LimitedNumUnlocks - durability.NumUnlocksUsed >= 1)
                                                  m_relicUnlockers.insert_or_assign(unlocker->ID(), unlocker);
                                              else
                                                  m_relicUnlockers.erase(unlocker->ID());
                                          }
                                          // Fired once both caches have changed, so listeners see
                                          // neither the used relic nor a spent unlocker.
                                          m_signalBus->Fire(RelicItemDidGetUsedSignal{relicId});
                                      } else {
                                          ShowToast("Failed to open Encrypted Cartridge", UIToastType::Info);
                                      }
                                      if (callback)
                                          callback(result);
                                  }});
}

void Inventory::RemoveRelic(int64_t relicItemId, Callback<void(const RemoveRelicResult&)> callback)
{
    m_inventoryService->RemoveRelic(relicItemId,
                                    {this, [this, callback](const RemoveRelicResult& result) {
                                         if (result.DidSucceed()) {
                                             // Taken from the reply's record, which is read only
                                             // after success has been checked. The unlocker cache
                                             // is not touched here.
                                             const int64_t id = result.RelicItemInventoryRecord->ID();
                                             m_relicItems.erase(id);
                                             m_signalBus->Fire(RelicItemDidGetRemovedSignal{id});
                                             ShowToast("Remove Encrypted Cartridge Success.", UIToastType::Success);
                                         } else {
                                             ShowToast("Failed to remove Encrypted Cartridge.", UIToastType::Error);
                                         }
                                         if (callback)
                                             callback(result);
                                     }});
}

// Companions: passed on unchanged.

void Inventory::LevelUpTinkrel(Tinkrel::TinkrelV3Type type,
                               Callback<void(const Tinkrel::LevelUpTinkrelOutProto&)> callback)
{
    // Without the service the callback is dropped and never runs, here and in the two methods
    // below. Nothing is cached either: OnTinkrelRecordUpdated is what writes the companion
    // records.
    if (const auto service = RequireTinkrelService())
        service->LevelUpTinkrel(type, std::move(callback));
}

void Inventory::ChangeFavoriteStatusOnTinkrel(int64_t id, bool favorite, Callback<void(bool)> callback)
{
    if (const auto service = RequireTinkrelService())
        service->ChangeFavoriteStatusOnTinkrel(id, favorite, std::move(callback));
}

void Inventory::NicknameTinkrel(int64_t id, const std::string& nickname, Callback<void(bool)> callback)
{
    if (const auto service = RequireTinkrelService())
        service->NicknameTinkrel(id, nickname, std::move(callback));
}

Ref<ITinkrelService> Inventory::RequireTinkrelService() const
{
    // The service is an optional injection. Null is returned after the log entry, so every caller
    // must test the result before using it.
    if (!m_tinkrelService)
        LogError("The companions' service is not bound; the request was not sent");
    return m_tinkrelService;
}

// Helpers.

void Inventory::ShowToast(const std::string& message, UIToastType type)
{
    m_signalBus->Fire(ShowUIToastSignal{.Message = message, .Type = type, .ShowDuringFTUE = false});
}

// Undoes one refused step. With a delta of -3 and no server amount since, a refused discard of 2
// leaves -1. If a success has already set the delta to 0, giving back 1 would make it 1, and the
// minimum holds it at 0. If the counts differ, the delta is left alone.
void Inventory::GiveBack(ItemInventoryRecord& record, uint32_t settled, int32_t amount)
{
    // A server amount since the action began has cleared its step already, and any steps pending now belong to
    // later actions. Nor may a success in between that zeroed the delta leave it above the server's amount.
    if (record.ServerAmounts == settled)
        record.Prediction.PredictedDelta = std::min(record.Prediction.PredictedDelta + amount, 0);
}

void Inventory::FireItemRecord(const ItemRecordPtr& record, Common::Character target, ItemUsedLocation location)
{
    // Passes on the shared record itself, not a copy, so listeners that keep it see later changes.
    // Callers must hand in a record that is not null.
    m_signalBus->Fire(ItemRecordDidUpdateSignal{record, target, location});
}

Inventory::ItemRecordPtr Inventory::FindItem(Item::ItemType type) const
{
    // Returns a shared pointer and not one into the map, so the record outlives an erase while an
    // action is waiting for its reply.
    const ItemRecordPtr* record = m_items.TryGet(type);
    return record ? *record : nullptr;
}

} // namespace Tavro
