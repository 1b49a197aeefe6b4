/*
 * Declares the inventory that screens read through IInventory. Server updates come in through the
 * private On...Updated handlers and are kept in the maps and single values at the end of the
 * class, where const getters read them without waiting for a request. Actions such as using a
 * relic go the other way and take a callback, since the answer comes later than the call.
 * GetInventory asks for fresh data, held back by a timer and a minimum period.
 */
#pragma once

#include "account/api/player/PlayerSocialStats.h"
#include "account/api/progression/PlayerProgressionInventoryRecord.h"
#include "characters/api/mods/CharacterModItem.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "di/Lifecycle.h"
#include "foundation/tarrow/Timer.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/costs/Cost.h"
#include "inventory/api/records/ItemInventoryRecord.h"
#include "inventory/api/records/ResourceRecords.h"
#include "inventory/relics/RelicResults.h"
#include "map/api/regions/beacons/BeaconInfo.h"
#include "missions/api/Mission.h"
#include "missions/api/narrative/ContactThread.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "signals/TemplateSignals.h"
#include "social/api/gifting/GiftItem.h"
#include "ui/api/toasts/UIToastType.h"

namespace Tavro {

// Only named here, because the members hold them through Ref; a source file that calls one of them
// must include its header.
class IGameMasterTemplateService;
class IInventoryService;
class IItemGameMasterTemplates;
class IRPCManager;
class ITinkrelGameMasterTemplates;
class ITinkrelService;
class SignalBus;

/// The client's copy of everything the server says the player owns: one cache for each kind, fed by the inventory
/// service's events, with a signal for each change.
class Inventory final : public IInventory,
                        public IInitializable,
                        public IDisposable,
                        public ISignalListener<GameStateDidHardResetSignal>,
                        public ISignalListener<MapRegionStateDidChangeSignal>,
                        public ISignalListener<GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>> {
public:
    // Used when the constructor is given no value. The installer passes its own setting, which
    // also starts at 5, so changing this one alone leaves the bound inventory as it was.
    static constexpr float DEFAULT_MIN_AD_HOC_REQUEST_PERIOD_SECONDS = 5;

    static void Describe(TypeBuilder<Inventory>& type);
    explicit Inventory(float minAdHocRequestPeriodSeconds = DEFAULT_MIN_AD_HOC_REQUEST_PERIOD_SECONDS);
    ~Inventory() override;

    void Initialize() override;
    void Dispose() override;
    // One overload for each ISignalListener base, told apart by the signal's type. Listening to
    // another signal takes both a new base and a new overload.
    void OnSignalFired(const GameStateDidHardResetSignal& signal) override;
    void OnSignalFired(const MapRegionStateDidChangeSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>& signal) override;

    // The map getters return references into the live caches: a reader that keeps one sees later
    // updates, and must copy whatever has to stay as it was.
    const OrderedMap<Corvane::SharedProtos::Common::QuoriteType, QuoriteInventoryRecord>& Quorite() const override
    {
        return m_quorite;
    }
    const OrderedMap<Corvane::SharedProtos::Common::MapResourceType, MapResourceInventoryRecord>&
    MapResources() const override
    {
        return m_mapResources;
    }
    ItemRecordList ItemRecords() const override;
    // The const covers the map, not the records: the pointers lead to changeable ones, so a reader
    // must leave them alone or amounts shift without the inventory knowing.
    const OrderedMap<Corvane::SharedProtos::Item::ItemType, std::shared_ptr<ItemInventoryRecord>>&
    ItemRecordsByType() const override
    {
        return m_items;
    }
    const std::vector<Corvane::SharedProtos::Common::Character>& Contacts() const override { return m_contacts; }
    const OrderedMap<Corvane::SharedProtos::Tinkrel::TinkrelV3Type, TinkrelInventoryRecord>& Tinkrels() const override
    {
        return m_tinkrels;
    }
    // Shares ownership of the list, so a holder keeps its own alive after a newer one takes its
    // place. m_gifts starts out null, so test the result before reading it.
    std::shared_ptr<const std::vector<GiftItem>> SendOnlyGiftItems() const override { return m_gifts; }
    const OrderedMap<int64_t, std::shared_ptr<CharacterModItem>>& CharacterModItems() const override
    {
        return m_modItems;
    }
    std::shared_ptr<const OrderedMap<int64_t, Mission>> Missions() const override { return m_missions; }
    const OrderedMap<int64_t, std::shared_ptr<RelicItemInventoryRecord>>& RelicItems() const override
    {
        return m_relicItems;
    }
    const OrderedMap<int64_t, std::shared_ptr<RelicUnlockerItemInventoryRecord>>& RelicUnlockerItems() const override
    {
        return m_relicUnlockers;
    }
    const OrderedMap<int64_t, BeaconInfo>& Beacons() const override { return m_beacons; }
    int64_t CurrentXP() const override { return m_currentXP; }
    int32_t CurrentLevel() const override { return m_currentLevel; }
    // The type needs its namespace here because this method's own name hides it inside the class.
    const std::optional<Tavro::PlayerSocialStats>& PlayerSocialStats() const override { return m_socialStats; }
    std::optional<TinkrelV3RecordTemplate>
    GetTinkrelV3RecordTemplateData(Corvane::SharedProtos::Tinkrel::TinkrelV3Type type) const override;
    // A cost of 10 of some item does not fail here even with none held; check such entries with
    // GetItemAmount.
    bool CanAffordCost(const std::vector<CostItem>& costItems) const override;
    /// Against the pure Quorite.
    bool CanAffordQuoriteCost(int32_t cost) const;
    int32_t GetQuoriteAmount(Corvane::SharedProtos::Common::QuoriteType type) const override;
    int32_t GetMapResourceAmount(Corvane::SharedProtos::Common::MapResourceType type) const override;
    int32_t GetItemAmount(Corvane::SharedProtos::Item::ItemType type) const override;
    // The empty default for the callback is declared on IInventory only, so a call through an
    // Inventory must pass one. With a period of 5, a call 3 seconds after the last request sends
    // nothing and calls back at once.
    void GetInventory(Callback<void()> callback) override;
    // Gives a copy or nothing, so the caller must test the result, and later updates do not reach
    // it.
    std::optional<PlayerProgressionInventoryRecord>
    TryGetProgressionRecord(Corvane::SharedProtos::Player::PlayerProgressionTrackType track) const override;
    std::optional<TinkrelInventoryRecord>
    TryGetTinkrelRecord(Corvane::SharedProtos::Tinkrel::TinkrelV3Type type) const override;

    void UseCharacterItem(Corvane::SharedProtos::Item::ItemType itemType,
                          Corvane::SharedProtos::Common::Character target, UseCharacterItemCallback callback,
                          ItemUsedLocation location) override;
    void UseXPAccelerator(Corvane::SharedProtos::Item::ItemType itemType,
                          Callback<void(XpAcceleratorStatus)> callback) override;
    // With 3 held, a call for 5 drops none, not 3. There is no callback, so the caller is not told
    // which way it went.
    void DiscardItem(Corvane::SharedProtos::Item::ItemType itemType, int32_t amount) override;
    // Touches the cache alone: it sends no request and fires no signal. Whoever still holds the
    // item's shared pointer keeps the item alive.
    void RemoveCharacterModFromCachedInventory(int64_t id) override { m_modItems.erase(id); }
    void EquipRelicToRelicUnlocker(int64_t relicItemId, int64_t relicUnlockerItemId,
                                   Callback<void(const EquipRelicUnlockerResult&)> callback) override;
    void UseRelic(const IRelicItemInventoryRecord& relic, const std::string& gameRegionId,
                  Callback<void(const OpenRelicResult&)> callback) override;
    void RemoveRelic(int64_t relicItemId, Callback<void(const RemoveRelicResult&)> callback) override;
    bool IsFeatureUnlocked(Protos::Unlock::GameFeatureUnlock feature) const override;
    void
    LevelUpTinkrel(Corvane::SharedProtos::Tinkrel::TinkrelV3Type type,
                   Callback<void(const Corvane::SharedProtos::Tinkrel::LevelUpTinkrelOutProto&)> callback) override;
    // Not part of IInventory, so this and NicknameTinkrel can be called only through the class
    // itself. Both take an id, whereas m_tinkrels is keyed by type, so the id cannot serve as its
    // key.
    void ChangeFavoriteStatusOnTinkrel(int64_t id, bool favorite, Callback<void(bool)> callback);
    void NicknameTinkrel(int64_t id, const std::string& nickname, Callback<void(bool)> callback);

private:
    using ItemRecordPtr = std::shared_ptr<ItemInventoryRecord>;

    void OnInventoryUpdated();
    // Carries one type at a time, so a call speaks for a single entry and says nothing of the
    // others. Gifts and missions come instead as a whole collection behind a shared pointer.
    void OnQuoriteCountUpdated(Corvane::SharedProtos::Common::QuoriteType type, int32_t amount);
    void OnPlayerStatsUpdated(const Corvane::SharedProtos::Common::PlayerStatsProto& stats);
    void OnMapResourceCountUpdated(Corvane::SharedProtos::Common::MapResourceType type, int32_t amount);
    void OnItemRecordUpdated(Corvane::SharedProtos::Item::ItemType type, int32_t amount);
    void OnContactsUpdated(const std::vector<Corvane::SharedProtos::Common::Character>& contacts);
    void OnMissionsUpdated(const std::shared_ptr<const OrderedMap<int64_t, Mission>>& missions);
    void OnTinkrelRecordUpdated(const TinkrelInventoryRecord& record);
    void OnGiftsUpdated(const std::shared_ptr<const std::vector<GiftItem>>& gifts);
    void OnPlayerProgressionRecordUpdated(const PlayerProgressionInventoryRecord& record);
    void OnContactThreadsUpdated(const std::shared_ptr<const ContactThreads>& threads);
    void OnContactThreadAdded(const ContactThread& thread);
    void OnCharacterModItemUpdated(const CharacterModItemUpdate& update);
    void OnRelicItemRecordUpdated(const Corvane::SharedProtos::Relic::RelicItemProto& proto);
    void OnRelicUnlockersUpdated(const Corvane::SharedProtos::Relic::RelicUnlockerItemProto& proto);
    void OnFeatureUnlocksUpdated(const Corvane::SharedProtos::Common::GameFeatureUnlocksProto& proto);
    void OnBeaconsUpdated(const Corvane::SharedProtos::Common::BeaconsProto& proto);

    void ShowToast(const std::string& message, UIToastType type);
    /// Undoes a refused action's step, as far as it is still pending.
    static void GiveBack(ItemInventoryRecord& record, uint32_t settled, int32_t amount);
    void FireItemRecord(const ItemRecordPtr& record, Corvane::SharedProtos::Common::Character target,
                        ItemUsedLocation location);
    // Const, yet the record it returns can be changed, since only the map is const here.
    ItemRecordPtr FindItem(Corvane::SharedProtos::Item::ItemType type) const;
    Ref<ITinkrelService> RequireTinkrelService() const;

    OrderedMap<Corvane::SharedProtos::Common::QuoriteType, QuoriteInventoryRecord> m_quorite;
    OrderedMap<Corvane::SharedProtos::Common::MapResourceType, MapResourceInventoryRecord> m_mapResources;
    OrderedMap<Corvane::SharedProtos::Item::ItemType, ItemRecordPtr> m_items;
    std::vector<Corvane::SharedProtos::Common::Character> m_contacts;
    OrderedMap<Corvane::SharedProtos::Tinkrel::TinkrelV3Type, TinkrelInventoryRecord> m_tinkrels;
    std::shared_ptr<const std::vector<GiftItem>> m_gifts;
    OrderedMap<Corvane::SharedProtos::Player::PlayerProgressionTrackType, PlayerProgressionInventoryRecord>
        m_progression;
    // Zero XP and level 1 stand until the player's stats arrive, so reading them does not prove
    // that the server has answered.
    int64_t m_currentXP = 0;
    int32_t m_currentLevel = STARTING_LEVEL;
    // Held by value, though updates bring a shared const collection: a single added thread can go
    // into this copy, but not into that one.
    ContactThreads m_threads;
    // Starts as an empty map, so a reader that comes before the first update can loop over it
    // without a null check, unlike m_gifts.
    std::shared_ptr<const OrderedMap<int64_t, Mission>> m_missions = std::make_shared<OrderedMap<int64_t, Mission>>();
    OrderedMap<int64_t, std::shared_ptr<CharacterModItem>> m_modItems;
    OrderedMap<int64_t, std::shared_ptr<RelicItemInventoryRecord>> m_relicItems;
    OrderedMap<int64_t, std::shared_ptr<RelicUnlockerItemInventoryRecord>> m_relicUnlockers;
    // Keyed by plain number, while IsFeatureUnlocked takes the enum. A feature can be missing or
    // present with false, which are two different states of the map.
    OrderedMap<int32_t, bool> m_featureUnlocks;
    OrderedMap<int64_t, BeaconInfo> m_beacons;
    std::optional<Tavro::PlayerSocialStats> m_socialStats;
    // Unscaled, so slowing or pausing the game's time does not stretch the wait between requests.
    Tarrow::Timer m_adHocRequestTimer{Tarrow::TimeScale::Unscaled};
    float m_minAdHocRequestPeriodSeconds;

    Ref<IInventoryService> m_inventoryService;
    Ref<IRPCManager> m_rpcManager;
    Ref<SignalBus> m_signalBus;
    // Without templates items have no names, and the player's level no XP requirements.
    Ref<IItemGameMasterTemplates> m_itemTemplates;
    Ref<IGameMasterTemplateService> m_templateService;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<ITinkrelService> m_tinkrelService;
};

} // namespace Tavro
