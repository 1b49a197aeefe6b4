/*
 * Keeps a player's possessions in the account's InventoryState and tells the client what has
 * changed. The setters of PlayerInventory write to a map and then call Stamp, which gives the
 * changed key a strictly rising time. DeltaSince walks those stamps and builds an item or a
 * deletion for each key newer than the client's timestamp, so a change without a stamp does not
 * reach the client. The handlers check a request step by step, change the state through
 * PlayerInventory and answer with a status.
 */
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/missions/Narrative.h"

#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/core/TemplateCatalog.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/Protos.h"
#include "protocol/contact/ContactRpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/item/ItemRpc.h"
#include "protocol/platform/PlatformGameAction.h"

#include <algorithm>

// The player's possessions: a starting kit, then only what the player spends or a feature grants.

namespace Sandbox {

namespace {

using namespace Protos::Common;
using Protos::Method;
using Protos::Item::ItemType;
using Veltrix::Platform::Inventory::GetInventoryProto;
using Veltrix::Platform::Inventory::GetInventoryResponseProto;
using Veltrix::Platform::Inventory::InventoryDeltaProto;
using Veltrix::Platform::Inventory::InventoryItemProto;

// These name the stamps. The plain keys cover a whole map, so one changed amount sends all of it
// again; the prefixes are followed by a number, as in item/3, and cover a single thing. DeltaSince
// and EntryOf read the keys back, so a new kind of key needs a branch there.
constexpr const char* QUORITE_KEY = "quorite";
constexpr const char* MAP_RESOURCES_KEY = "mapResources";
constexpr const char* PROGRESSION_KEY = "progression";
constexpr const char* FEATURE_UNLOCKS_KEY = "featureUnlocks";
constexpr const char* STATS_KEY = "stats";
constexpr const char* ITEM_PREFIX = "item/";
constexpr const char* RELIC_PREFIX = "relic/";
constexpr const char* UNLOCKER_PREFIX = "unlocker/";

/// Story items belong to the story: they cannot be thrown away.
constexpr int32_t FIRST_STORY_ITEM = 500;
constexpr int32_t LAST_STORY_ITEM = 599;

bool IsHealthItem(ItemType type)
{
    return type == ItemType::ITEM_HEALTH_SMALL || type == ItemType::ITEM_HEALTH_MEDIUM
           || type == ItemType::ITEM_HEALTH_LARGE;
}

bool IsStoryItem(ItemType type)
{
    // Both ends belong to the range: 500 and 599 are story items, 600 is not.
    return int32_t(type) >= FIRST_STORY_ITEM && int32_t(type) <= LAST_STORY_ITEM;
}

// Treats a missing key as zero, so callers need not tell "none left" from "never had". The maps
// are keyed by the enum's number, hence the cast.
template <class Map, class Key>
int32_t CountIn(const Map& map, Key key)
{
    const int32_t* count = map.TryGet(int32_t(key));
    return count ? *count : 0;
}

/// What a new player finds in the bag.
void Stock(PlayerInventory& inventory)
{
    // Set once and kept with the state, so a player who has spent everything is not given the kit
    // again.
    inventory.State().isStocked = true;
    inventory.SetItems(ItemType::ITEM_HEALTH_SMALL, 3);
    inventory.SetItems(ItemType::ITEM_HEALTH_MEDIUM, 2);
    inventory.SetItems(ItemType::ITEM_HEALTH_LARGE, 1);
    inventory.SetQuorite(QuoriteType::QUORITE_PURE, 250);
    inventory.SetQuorite(QuoriteType(1), 40);
    inventory.SetMapResources(MapResourceType::MAP_RESOURCE_BUILD, 120);
    inventory.SetMapResources(MapResourceType::MAP_RESOURCE_EXPLORE, 30);
    inventory.SetBalance(PlayerInventory::Currency::REREVIV, 5);
    // The player starts at level 1 of the own track, so that the XP bars have a level and a next one to show.
    inventory.SetProgression(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT, 1, 0);
}

/// What a repair kit's template gives back.
int32_t HealthOf(Server& server, ItemType type)
{
    // The template's id is the enum's name. A missing template, or one of another kind, counts as
    // giving back 0.
    try {
        const TemplateCatalog::Template kept = server.State<TemplateCatalog>()->Get(EnumName(type));
        const auto item = kept.ItemTemplate();
        return item ? item->Health().OrDefault().Amount : 0;
    } catch (const KeyNotFoundError&) {
        return 0;
    }
}

GetInventoryResponseProto GetInventory(Call& call, const GetInventoryProto& request)
{
    PlayerInventory inventory(call);
    // Everything that fills the inventory runs before the delta is built, so a new player's first
    // reply already contains it.
    if (!inventory.State().isStocked)
        Stock(inventory);
    StockRobots(call.server, call.account);
    StockStories(call.server, call.account);
    // A player who has done nothing yet still has counts, so that the profile shows its zeros.
    if (!inventory.State().entries.TryGet(STATS_KEY))
        inventory.CountStats([](PlayerStatsProto&) {});
    return {.Success = true, .InventoryDelta = inventory.DeltaSince(request.TimestampMillis)};
}

Protos::item::UseCharacterItemOutProto UseCharacterItem(Call& call, const Protos::item::UseCharacterItemProto& request)
{
    using Status = Protos::item::UseCharacterItemOutProto::Types::Status;
    if (request.Character == Character::CHARACTER_UNSET)
        return {.Status = Status::ERROR_INVALID_CHARACTER};
    if (!IsHealthItem(request.ItemType))
        return {.Status = Status::ERROR_INVALID_ITEM};
    // Checked before the repair, so that a player without a kit cannot have a robot repaired.
    if (PlayerInventory(call).Items(request.ItemType) < 1)
        return {.Status = Status::ERROR_INSUFFICIENT_ITEMS};
    // The kit repairs the robot by its template's amount; the robot's health comes with the next delta.
    switch (RepairRobot(call.server, call.account, request.Character, HealthOf(call.server, request.ItemType))) {
    case RepairOutcome::NotOwned:
        return {.Status = Status::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY};
    case RepairOutcome::AtFullHealth:
        return {.Status = Status::ERROR_CANNOT_HEAL};
    case RepairOutcome::Repaired:
        break;
    }
    // The kit is spent only after the repair went through; a robot that is not owned or already at
    // full health costs nothing.
    PlayerInventory(call).TakeItems(request.ItemType, 1);
    return {.Status = Status::SUCCESS};
}

Protos::item::DiscardItemOutProto DiscardItem(Call& call, const Protos::item::DiscardItemProto& request)
{
    using Status = Protos::item::DiscardItemOutProto::Types::Status;
    if (request.ItemType == ItemType::ITEM_TYPE_UNSET)
        return {.Status = Status::ERROR_INVALID_ITEM};
    // TakeItems would refuse such a count as well, but the client would then hear of insufficient
    // items instead of a bad count.
    if (request.DiscardCount <= 0)
        return {.Status = Status::ERROR_INVALID_DISCARD_COUNT};
    if (IsStoryItem(request.ItemType))
        return {.Status = Status::ERROR_CANNOT_DISCARD_ITEM_TYPE};
    // Takes the whole count or nothing: with 2 held, discarding 3 fails and leaves both.
    if (!PlayerInventory(call).TakeItems(request.ItemType, request.DiscardCount))
        return {.Status = Status::ERROR_INSUFFICIENT_ITEMS};
    return {.Status = Status::SUCCESS};
}

Protos::item::UseXpAcceleratorItemOutProto UseXpAccelerator(Call& call,
                                                            const Protos::item::UseXpAcceleratorItemProto& request)
{
    using Status = Protos::item::UseXpAcceleratorItemOutProto::Types::Status;
    if (request.ItemType == ItemType::ITEM_TYPE_UNSET)
        return {.Status = Status::ERROR_INVALID_ITEM};
    // Check and payment are one step: TakeItems returns false without a change when the player
    // holds none.
    if (!PlayerInventory(call).TakeItems(request.ItemType, 1))
        return {.Status = Status::ERROR_INSUFFICIENT_ITEMS};
    return {.Status = Status::SUCCESS};
}

/// The player's contacts come with the story, which the sandbox does not tell yet: none.
Protos::Contact::GetContactsOutProto GetContacts(Call&, const Protos::Contact::GetContactsProto&)
{
    return {.Status = Protos::Contact::GetContactsOutProto::Types::Status::SUCCESS};
}

// Builds the content for a stamped key from the state as it is now, not as it was when stamped.
// Several changes between two requests therefore reach the client as one final value.
CorvaneInventoryItemProto EntryOf(const InventoryState& state, const std::string& key)
{
    CorvaneInventoryItemProto item{.CountsTowardsInventory = true};
    if (key == QUORITE_KEY) {
        item.MutablePlayerQuorite().Quorite = state.quorite;
    } else if (key == MAP_RESOURCES_KEY) {
        auto& resources = item.MutableMapResources().MapResource;
        // The client's map repeats the type inside each value, so each count is wrapped instead of
        // copying the map.
        for (const auto& [type, count] : state.mapResources)
            resources.insert_or_assign(type, MapResourceProto{.Type = MapResourceType(type), .Count = count});
    } else if (key == PROGRESSION_KEY) {
        item.MutablePlayerProgression().ProgressionTrack = state.progression;
    } else if (key == FEATURE_UNLOCKS_KEY) {
        item.MutableGameFeatureUnlocks().FeatureUnlocks = state.featureUnlocks;
    } else if (key.starts_with(ITEM_PREFIX)) {
        // Turns item/3 into 3. An item that was used up has left the map, so CountIn gives 0 and
        // the client learns of it as a count of zero, not as a deletion.
        const int32_t type = std::stoi(key.substr(std::string_view(ITEM_PREFIX).size()));
        item.SetItem({.ItemType = ItemType(type), .Count = CountIn(state.items, type)});
    }
    return item;
}

const Server::Feature INVENTORY([](Server& server) {
    server.On<Veltrix::Platform::Protos::PlatformClientAction::GET_INVENTORY>(&GetInventory);
    server.On<Method::USE_CHARACTER_ITEM>(&UseCharacterItem);
    server.On<Method::DISCARD_ITEM>(&DiscardItem);
    server.On<Method::USE_XP_ACCELERATOR_ITEM>(&UseXpAccelerator);
    server.On<Method::GET_CONTACTS>(&GetContacts);
});

} // namespace

// Lists the state's fields for the reflection layer; a new field becomes part of the description
// only when it is added here.
void InventoryState::Describe(TypeBuilder<InventoryState>& type)
{
    type.Field<&InventoryState::isStocked>()
        .Field<&InventoryState::items>()
        .Field<&InventoryState::quorite>()
        .Field<&InventoryState::mapResources>()
        .Field<&InventoryState::currencies>()
        .Field<&InventoryState::progression>()
        .Field<&InventoryState::featureUnlocks>()
        .Field<&InventoryState::relics>()
        .Field<&InventoryState::unlockers>()
        .Field<&InventoryState::entries>()
        .Field<&InventoryState::removedEntries>()
        .Field<&InventoryState::stamps>()
        .Field<&InventoryState::lastStampMs>()
        .Field<&InventoryState::nextId>();
}

// Holds no possessions of its own. Handlers build a new PlayerInventory whenever they need one and
// rely on each working on the same account state.
PlayerInventory::PlayerInventory(Server& server, Account& account)
    : m_server(server)
    , m_account(account)
    , m_state(account.Get<InventoryState>())
{
}

// If the clock reads 5000 for two changes in a row, they get 5000 and 5001. A clock that is set
// back does not matter either, as the stamps simply go on counting from the last.
void PlayerInventory::Stamp(const std::string& key)
{
    // Strictly later than any stamp before, so that no change shares the timestamp of a delta already sent.
    m_state.lastStampMs = std::max(m_server.Now().ToUnixMilliseconds(), m_state.lastStampMs + 1);
    // Each key has one stamp, and a newer one replaces it, so a key appears at most once in a
    // delta.
    m_state.stamps.insert_or_assign(key, m_state.lastStampMs);
}

int32_t PlayerInventory::Items(ItemType type) const
{
    return CountIn(m_state.items, type);
}

// A count of zero or less removes the item from the map, but the key is still stamped; without
// that the client would go on showing the old count.
void PlayerInventory::SetItems(ItemType type, int32_t count)
{
    if (count > 0)
        m_state.items.insert_or_assign(int32_t(type), count);
    else
        m_state.items.erase(int32_t(type));
    Stamp(ITEM_PREFIX + std::to_string(int32_t(type)));
}

bool PlayerInventory::TakeItems(ItemType type, int32_t count)
{
    // A count of zero or less is refused too, since a negative one would add items through the
    // subtraction below.
    if (count <= 0 || Items(type) < count)
        return false;
    SetItems(type, Items(type) - count);
    return true;
}

int32_t PlayerInventory::Quorite(QuoriteType type) const
{
    return CountIn(m_state.quorite, type);
}

void PlayerInventory::SetQuorite(QuoriteType type, int32_t amount)
{
    // Negative amounts become 0. Unlike an item, a type at 0 stays in the map, so the client
    // receives the zero as part of the whole map.
    m_state.quorite.insert_or_assign(int32_t(type), std::max(amount, 0));
    Stamp(QUORITE_KEY);
}

int32_t PlayerInventory::MapResources(MapResourceType type) const
{
    return CountIn(m_state.mapResources, type);
}

void PlayerInventory::SetMapResources(MapResourceType type, int32_t count)
{
    // Follows the same rule as SetQuorite: never below 0, and a type at 0 is kept.
    m_state.mapResources.insert_or_assign(int32_t(type), std::max(count, 0));
    Stamp(MAP_RESOURCES_KEY);
}

int32_t PlayerInventory::Balance(Currency currency) const
{
    return CountIn(m_state.currencies, currency);
}

void PlayerInventory::SetBalance(Currency currency, int32_t balance)
{
    // No stamp is set, because balances are not part of the delta: EntryOf has no branch for them.
    m_state.currencies.insert_or_assign(int32_t(currency), std::max(balance, 0));
}

void PlayerInventory::AddXp(Protos::Player::PlayerProgressionTrackType track, int64_t xp)
{
    // try_emplace leaves an existing record alone and starts an unknown track at level 1. A first
    // 50 XP gives level 1 with 50, and 70 more give 120. The level itself is changed only through
    // SetProgression.
    auto& record =
        m_state.progression.try_emplace(int32_t(track), PlayerProgressionTrackProto{.Level = 1}).first->second;
    record.CurrentXp += xp;
    Stamp(PROGRESSION_KEY);
}

void PlayerInventory::SetProgression(Protos::Player::PlayerProgressionTrackType track, int32_t level, int64_t xp)
{
    // Replaces level and XP together, whatever AddXp has gathered so far.
    m_state.progression.insert_or_assign(int32_t(track), PlayerProgressionTrackProto{.Level = level, .CurrentXp = xp});
    Stamp(PROGRESSION_KEY);
}

void PlayerInventory::SetFeatureUnlocked(Protos::Unlock::GameFeatureUnlock feature, bool isUnlocked)
{
    // A locked feature is stored as false instead of being erased, so the client is told of it
    // explicitly.
    m_state.featureUnlocks.insert_or_assign(int32_t(feature), isUnlocked);
    Stamp(FEATURE_UNLOCKS_KEY);
}

Protos::Relic::RelicItemProto PlayerInventory::AddRelic(Protos::Relic::RelicItemProto relic)
{
    // Any id the caller set is overwritten. Relics and unlockers draw from the same counter, so if
    // a relic gets 7, the next unlocker gets 8. Callers need the returned copy to learn the id.
    relic.Id = m_state.nextId++;
    SetRelic(relic);
    return relic;
}

// Returns null for an unknown id. The pointer leads into the stored map, so copy the relic before
// changing the map.
const Protos::Relic::RelicItemProto* PlayerInventory::Relic(int64_t id) const
{
    return m_state.relics.TryGet(id);
}

// Adds or replaces by the relic's Id, so a changed copy must keep the id that AddRelic gave it.
void PlayerInventory::SetRelic(const Protos::Relic::RelicItemProto& relic)
{
    m_state.relics.insert_or_assign(relic.Id, relic);
    Stamp(RELIC_PREFIX + std::to_string(relic.Id));
}

bool PlayerInventory::RemoveRelic(int64_t id)
{
    if (!m_state.relics.erase(id))
        return false;
    // The stamp outlives the relic. DeltaSince finds a stamped id with no relic behind it and
    // sends a deletion for it. An unknown id returned above without a stamp, so it causes no such
    // message.
    Stamp(RELIC_PREFIX + std::to_string(id));
    return true;
}

Protos::Relic::RelicUnlockerItemProto PlayerInventory::AddUnlocker(Protos::Relic::RelicUnlockerItemProto unlocker)
{
    // Takes its id from the counter shared with AddRelic and, like it, returns the copy that
    // carries the id.
    unlocker.Id = m_state.nextId++;
    SetUnlocker(unlocker);
    return unlocker;
}

const Protos::Relic::RelicUnlockerItemProto* PlayerInventory::Unlocker(int64_t id) const
{
    return m_state.unlockers.TryGet(id);
}

void PlayerInventory::SetUnlocker(const Protos::Relic::RelicUnlockerItemProto& unlocker)
{
    m_state.unlockers.insert_or_assign(unlocker.Id, unlocker);
    Stamp(UNLOCKER_PREFIX + std::to_string(unlocker.Id));
}

bool PlayerInventory::RemoveUnlocker(int64_t id)
{
    if (!m_state.unlockers.erase(id))
        return false;
    // Marks the key as changed so that the next delta reports the unlocker as deleted.
    Stamp(UNLOCKER_PREFIX + std::to_string(id));
    return true;
}

// Stores a ready-made item under a key of the caller's choice. DeltaSince looks at these entries
// before anything else, so a key that equals a built-in one, such as quorite, would hide the
// built-in content.
void PlayerInventory::SetEntry(const std::string& key, const CorvaneInventoryItemProto& item)
{
    // Keeps a key in only one of the two maps, so an entry that comes back is no longer listed as
    // removed.
    m_state.removedEntries.erase(key);
    m_state.entries.insert_or_assign(key, item);
    Stamp(key);
}

// The caller supplies the key message for the client, because it cannot be worked out from the
// text key as it can for relics. The removal is recorded and stamped even if no entry was there.
void PlayerInventory::RemoveEntry(const std::string& key, const CorvaneInventoryKeyProto& removed)
{
    m_state.entries.erase(key);
    m_state.removedEntries.insert_or_assign(key, removed);
    Stamp(key);
}

PlayerStatsProto PlayerInventory::Stats() const
{
    const CorvaneInventoryItemProto* entry = m_state.entries.TryGet(STATS_KEY);
    // Returns a copy, all zeros when there is no entry yet; changes to it are kept only through
    // CountStats.
    return entry && entry->PlayerStats() ? *entry->PlayerStats() : PlayerStatsProto{};
}

// Reads the current counts, lets the function change the copy, then writes the whole entry back
// and stamps it.
void PlayerInventory::CountStats(const std::function<void(PlayerStatsProto&)>& count)
{
    PlayerStatsProto stats = Stats();
    count(stats);
    CorvaneInventoryItemProto item{.CountsTowardsInventory = false};
    item.SetPlayerStats(stats);
    SetEntry(STATS_KEY, item);
}

// Hands each piece of loot to the setter for its kind and returns the list as granted. The result
// differs from the input for relics and unlockers, which come back with their new ids, so callers
// should show the returned list.
LootProto PlayerInventory::Grant(const LootProto& loot)
{
    using Case = LootItemProto::TypeOneofCase;
    LootProto granted;
    // Taken by value because the relic cases below write the new id into it.
    for (LootItemProto item : loot.LootItem) {
        switch (item.TypeCase()) {
        case Case::Item:
            AddItems(item.Item(), item.Count);
            break;
        case Case::Quorite:
            // The setters take totals, so the amount held is read first: 250 held and 40 granted
            // store 290.
            SetQuorite(item.Quorite(), Quorite(item.Quorite()) + item.Count);
            break;
        case Case::MapResource:
            SetMapResources(item.MapResource(), MapResources(item.MapResource()) + item.Count);
            break;
        case Case::Currency:
            SetBalance(Currency(item.Currency()), Balance(Currency(item.Currency())) + item.Count);
            break;
        case Case::XpTrack:
            AddXp(item.XpTrack(), item.Count);
            break;
        case Case::RelicItem:
            item.SetRelicItem(AddRelic(*item.RelicItem()));
            break;
        case Case::RelicUnlockerItem:
            item.SetRelicUnlockerItem(AddUnlocker(*item.RelicUnlockerItem()));
            break;
        case Case::TinkrelV3Loot:
            GrantTinkrelShards(*this, item.TinkrelV3Loot()->Type, item.Count);
            break;
        case Case::CharacterLoadout:
            UnlockRobot(m_server, m_account, item.CharacterLoadout());
            break;
        default:
            break; // Kept by the features that own them.
        }
        // Runs for each kind, including those not handled here, so the reply lists all the loot.
        granted.LootItem.push_back(std::move(item));
    }
    return granted;
}

// Collects what changed after the client's timestamp. With quorite stamped 1000 and item/3 stamped
// 1001, a request with 1000 gets item/3 alone and 1001 as NewTimestamp, which the client sends
// next time. A timestamp of 0 brings everything. The larger of the two times is returned, so the
// client's timestamp never goes back.
InventoryDeltaProto PlayerInventory::DeltaSince(int64_t timestampMs) const
{
    InventoryDeltaProto delta{.OriginalTimestamp = timestampMs,
                              .NewTimestamp = std::max(timestampMs, m_state.lastStampMs)};
    for (const auto& [key, stamp] : m_state.stamps) {
        if (stamp <= timestampMs)
            continue;
        InventoryItemProto entry{.ModifiedTimestamp = stamp};
        // The order decides: a stored entry wins, then a recorded removal, then relics and
        // unlockers, and what remains is built by EntryOf.
        if (const auto* item = m_state.entries.TryGet(key)) {
            entry.SetItem(item->ToBytes());
        } else if (const auto* removed = m_state.removedEntries.TryGet(key)) {
            entry.SetDeletedItemKey(removed->ToBytes());
        } else if (key.starts_with(RELIC_PREFIX) || key.starts_with(UNLOCKER_PREFIX)) {
            const bool isRelic = key.starts_with(RELIC_PREFIX);
            // The number starts after the slash: relic/12 gives 12.
            const int64_t id = std::stoll(key.substr(key.find('/') + 1));
            CorvaneInventoryItemProto item;
            // Only the map that fits the prefix is searched, so a relic key cannot pick up an
            // unlocker.
            if (const auto* relic = isRelic ? m_state.relics.TryGet(id) : nullptr)
                item.SetRelicItem(*relic);
            else if (const auto* unlocker = isRelic ? nullptr : m_state.unlockers.TryGet(id))
                item.SetRelicUnlockerItem(*unlocker);
            // Still empty means that the id was removed after being stamped, so the client gets
            // its key as deleted instead.
            if (item.TypeCase() != CorvaneInventoryItemProto::TypeOneofCase::None) {
                entry.SetItem(item.ToBytes());
            } else {
                CorvaneInventoryKeyProto removed;
                isRelic ? removed.SetRelicItemId(id) : removed.SetRelicUnlockerItemId(id);
                entry.SetDeletedItemKey(removed.ToBytes());
            }
        } else {
            entry.SetItem(EntryOf(m_state, key).ToBytes());
        }
        delta.InventoryItem.push_back(std::move(entry));
    }
    return delta;
}

Protos::Player::PlayerAvatarProto ChosenAvatar(const InventoryState& inventory)
{
    // Searches by content, since this code fixes no key for portraits. The first entry with a
    // chosen avatar wins, and entries that hold the message without a choice are passed over.
    for (const auto& [key, entry] : inventory.entries) {
        if (const auto* avatars = entry.PlayerAvatars().Get(); avatars && avatars->PlayerAvatar)
            return *avatars->PlayerAvatar;
    }
    // A player not yet given portraits starts with the first, so others see that one already.
    return {.Portrait = Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_1};
}

} // namespace Sandbox
