/*
 * Plain structs that tell listeners what changed in the player's inventory, contacts and
 * progression. They have no logic: a sender fills one in and a receiver reads it. Some carry a
 * record by value, a snapshot of that moment, while others hold a shared_ptr, so the receiver sees
 * the same live object as its other holders. Signals about a relic being equipped, removed or used
 * carry only ids.
 */
#pragma once

#include "companions/api/TinkrelInventoryRecord.h"
#include "inventory/api/records/ResourceRecords.h"
#include "missions/api/narrative/ContactThreadFwd.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/player/PlayerProgressionFwd.h"

#include <cstdint>
#include <memory>
#include <vector>

// Signals about what the player owns.

namespace Tavro {

class CharacterModItem;
struct ClientRelicUnlockProgressDetails;
struct GiftItem;
class IItemInventoryRecord;
class RelicItemInventoryRecord;
class RelicUnlockerItemInventoryRecord;
// The fixed underlying type lets these enums be members without their full definition, and it must
// match the one in InventoryEnums.h.
enum class InventoryUpdateType : int32_t;
enum class ItemUsedLocation : int32_t;

struct CharacterContactsDidUpdateSignal {
    std::vector<Corvane::SharedProtos::Common::Character> Contacts;
};

struct ContactThreadsDidUpdateSignal {
    std::shared_ptr<const ContactThreads> Threads;
};

struct CharacterModRecordDidUpdateSignal {
    InventoryUpdateType UpdateType{};
    int64_t ID = 0;
    std::shared_ptr<CharacterModItem> Mod;
};

struct ItemRecordDidUpdateSignal {
    std::shared_ptr<IItemInventoryRecord> ItemRecord;
    Corvane::SharedProtos::Common::Character TargetCharacter{};
    // Qualified because the member takes the same name as its type.
    Tavro::ItemUsedLocation ItemUsedLocation{};
};

struct MapResourceRecordDidUpdateSignal {
    MapResourceInventoryRecord MapResourceRecord;
};

struct PlayerProgressionDidUpdateSignal {
    int64_t CurrentXP = 0;
    int32_t CurrentLevel = 0;
    int64_t XPRequiredForCurrentLevel = 0;
    int64_t XPRequiredForNextLevel = 0;
    bool LevelUpIsReady = false;
    Corvane::SharedProtos::Player::PlayerProgressionTrackType Track{};
};

// Unlike the signal above, this carries no XP thresholds and no level-up flag.
struct PlayerProgressionDidUpdateSignalV2 {
    Corvane::SharedProtos::Player::PlayerProgressionTrackType TrackType{};
    int32_t Level = 0;
    int64_t XP = 0;
};

struct QuoriteRecordDidUpdateSignal {
    QuoriteInventoryRecord QuoriteRecord;
};

struct RelicItemDidEquipToUnlockerSignal {
    int64_t RelicItemID = 0;
    int64_t RelicUnlockerItemID = 0;
};

struct RelicItemDidGetRemovedSignal {
    int64_t RelicItemID = 0;
};

struct RelicItemDidGetUsedSignal {
    int64_t RelicItemID = 0;
};

struct RelicItemRecordDidUpdateSignal {
    std::shared_ptr<Tavro::RelicItemInventoryRecord> RelicItemInventoryRecord;
};

struct RelicItemProgressDetailsDidGetSignal {
    // The element type is only declared here, which std::vector allows, but code that creates,
    // copies or destroys this signal needs the full definition.
    std::vector<ClientRelicUnlockProgressDetails> RelicItemProgressDetailsList;
};

struct RelicUnlockerRecordDidUpdateSignal {
    std::shared_ptr<RelicUnlockerItemInventoryRecord> RelicUnlocker;
};

/// Null when the delta had no gift list.
struct SendOnlyGiftsDidUpdateSignal {
    std::shared_ptr<const std::vector<GiftItem>> GiftItems;
};

struct TinkrelRecordDidUpdateSignal {
    TinkrelInventoryRecord Record;
};

struct TinkrelWasRecycledSignal {
    int64_t TinkrelId = 0;
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct FeatureUnlocksDidUpdateSignal;

} // namespace Tavro
