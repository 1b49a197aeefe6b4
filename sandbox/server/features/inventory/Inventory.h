#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/common/CorvaneInventory.h"
#include "protocol/common/Loot.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "protocol/platform/Inventory.h"
#include "protocol/relic/Relic.h"
#include "protocol/relic/RelicUnlocker.h"
#include "protocol/unlock/GameFeatureUnlock.h"
#include "sandbox/server/Server.h"

#include <functional>

// What each player owns. Other features grant and take through PlayerInventory; the client learns of every change
// from its next inventory delta, never from the reply that made it.

namespace Sandbox {

/// An account's possessions, kept as `account.Get<InventoryState>()`. Every change stamps its entry with a time later
/// than any before, and a delta carries the entries stamped after the client's timestamp.
struct InventoryState {
    static void Describe(TypeBuilder<InventoryState>& type);

    bool isStocked = false;                    ///< A new player gets a starting kit once.
    OrderedMap<int32_t, int32_t> items;        ///< ItemType to count.
    OrderedMap<int32_t, int32_t> quorite;      ///< QuoriteType to amount.
    OrderedMap<int32_t, int32_t> mapResources; ///< MapResourceType to count.
    OrderedMap<int32_t, int32_t> currencies;   ///< Shop currency to balance; not part of the delta.
    OrderedMap<int32_t, Protos::Common::PlayerProgressionTrackProto> progression; ///< By track.
    OrderedMap<int32_t, bool> featureUnlocks;                                     ///< By GameFeatureUnlock.
    OrderedMap<int64_t, Protos::Relic::RelicItemProto> relics;                    ///< Geodes and cartridges, by id.
    OrderedMap<int64_t, Protos::Relic::RelicUnlockerItemProto> unlockers;         ///< By id.
    /// Records that other features keep in the bag, by entry key; a removed one leaves its deleted key.
    OrderedMap<std::string, Protos::Common::CorvaneInventoryItemProto> entries;
    OrderedMap<std::string, Protos::Common::CorvaneInventoryKeyProto> removedEntries;
    OrderedMap<std::string, int64_t> stamps; ///< Entry key to the Unix milliseconds of its last change.
    int64_t lastStampMs = 0;
    int64_t nextId = 1;
};

/// Reads and changes one player's possessions, stamping what changes. Hold it only within a handler, or under
/// `server.GetAccount(id)`.
class PlayerInventory {
public:
    using ItemType = Protos::Item::ItemType;
    using QuoriteType = Protos::Common::QuoriteType;
    using MapResourceType = Protos::Common::MapResourceType;
    using Currency = Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency;

    PlayerInventory(Server& server, Account& account);
    explicit PlayerInventory(Call& call)
        : PlayerInventory(call.server, call.account)
    {
    }

    int32_t Items(ItemType type) const;
    void SetItems(ItemType type, int32_t count);
    void AddItems(ItemType type, int32_t count) { SetItems(type, Items(type) + count); }
    /// False, changing nothing, without that many.
    bool TakeItems(ItemType type, int32_t count);

    int32_t Quorite(QuoriteType type) const;
    void SetQuorite(QuoriteType type, int32_t amount);
    int32_t MapResources(MapResourceType type) const;
    void SetMapResources(MapResourceType type, int32_t count);
    int32_t Balance(Currency currency) const;
    void SetBalance(Currency currency, int32_t balance);
    void AddXp(Protos::Player::PlayerProgressionTrackType track, int64_t xp);
    void SetProgression(Protos::Player::PlayerProgressionTrackType track, int32_t level, int64_t xp);
    void SetFeatureUnlocked(Protos::Unlock::GameFeatureUnlock feature, bool isUnlocked);

    /// Gives the relic a new id, and returns it as kept.
    Protos::Relic::RelicItemProto AddRelic(Protos::Relic::RelicItemProto relic);
    const Protos::Relic::RelicItemProto* Relic(int64_t id) const;
    void SetRelic(const Protos::Relic::RelicItemProto& relic);
    bool RemoveRelic(int64_t id);
    Protos::Relic::RelicUnlockerItemProto AddUnlocker(Protos::Relic::RelicUnlockerItemProto unlocker);
    const Protos::Relic::RelicUnlockerItemProto* Unlocker(int64_t id) const;
    void SetUnlocker(const Protos::Relic::RelicUnlockerItemProto& unlocker);
    bool RemoveUnlocker(int64_t id);

    /// A record of another feature, which the next delta carries under its key.
    void SetEntry(const std::string& key, const Protos::Common::CorvaneInventoryItemProto& item);
    /// The next delta says that the record is gone.
    void RemoveEntry(const std::string& key, const Protos::Common::CorvaneInventoryKeyProto& removed);

    /// The player's lifetime counts, which the profile shows; all zero until something is counted.
    Protos::Common::PlayerStatsProto Stats() const;
    /// Changes the lifetime counts, which the next delta carries.
    void CountStats(const std::function<void(Protos::Common::PlayerStatsProto&)>& count);

    /// Adds what the loot grants that the inventory keeps: items, Quorite, map resources, currencies, XP, relic items
    /// and unlockers (which get new ids). Gives the loot as granted, with those ids.
    Protos::Common::LootProto Grant(const Protos::Common::LootProto& loot);

    /// The entries changed after the timestamp, and the newest stamp.
    Veltrix::Platform::Inventory::InventoryDeltaProto DeltaSince(int64_t timestampMs) const;

    InventoryState& State() { return m_state; }

private:
    void Stamp(const std::string& key);

    Server& m_server;
    Account& m_account;
    InventoryState& m_state;
};

/// The portrait the player has chosen, as the inventory carries it; the one every player starts with until then.
Protos::Player::PlayerAvatarProto ChosenAvatar(const InventoryState& inventory);

} // namespace Sandbox
