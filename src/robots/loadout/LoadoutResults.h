/*
 * Holds one record for each kind of loadout reply, filled once by its constructor and then read by
 * whoever made the request. Records that keep the reply's own status type offer DidSucceed, while
 * the others carry a client enumeration or a plain flag. A changed loadout travels either as the
 * raw message, which fits CharacterLoadout::ApplyUpdate on a loadout already held, or as a newly
 * built CharacterLoadout. Records that can be made from a status alone have no payload in that
 * case, so their optional message must be tested before use.
 */
#pragma once

#include "characters/api/loadout/BuddyCharacter.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "inventory/api/costs/Cost.h"
#include "protocol/characterloadout/CharacterLoadoutRpc.h"
#include "robots/loadout/CharacterLoadout.h"

#include <memory>

// What the server answered to each change of a loadout. Statuses of the replies are kept as they came, unless a
// record has an enumeration of its own.

namespace Tavro {

// None is only the zero value; a record built from a reply holds Success or Failure.
enum class EquipTinkrelStatus { None, Success, Failure };
enum class UnequipTinkrelStatus { None, Success, Failure };

// The order is part of the contract: the reply's status is cast to this type by number, from
// Success at 1 to Error_CannotAffordCost at 7. Moving or inserting an enumerator would silently
// change what a reply means.
enum class ActivateCharacterModItemSlotStatus {
    None,
    Success,
    Error_InvalidCharacter,
    Error_CharacterLoadoutNotInInventory,
    Error_InvalidSlotTemplateID,
    Error_SlotNotUnlocked,
    Error_SlotAlreadyActivated,
    // The constructor names this enumerator as the upper bound. One added after it would be read
    // as None until that bound is moved too.
    Error_CannotAffordCost,
};

// Filled by a switch over names, so the order here is free. Error_InvalidCharacter is 3 in this
// list but 2 in the one above, so numbers must not be carried between the two.
enum class UnequipCharacterModItemResultStatus {
    None,
    Success,
    Error_SlotNotUnlocked,
    Error_InvalidCharacter,
    Error_SlotNotActivated,
    Error_ItemNotEquippedToSlot,
    Error_InvalidModItemSlotTemplateID,
    Error_CharacterLoadoutNotInInventory,
};

// Cast by number like the activation status, with 3 as the highest value kept; a reply status of 4
// would become None.
enum class SetBuddyCharacterResultStatus {
    None,
    Success,
    Error_InvalidCharacter,
    Error_CharacterLoadoutNotInInventory,
};

// Tells only success from failure. EquipTinkrelToCombatCardSlotResult reads the same reply type
// and keeps the exact error.
struct EquipTinkrelResult {
    explicit EquipTinkrelResult(const Protos::CharacterLoadout::EquipCharacterTinkrelOutProto& reply);

    EquipTinkrelStatus Status{};
    Protocol::Optional<Protos::characterloadout::CharacterLoadoutProto> LoadoutProto;
};

struct UnequipTinkrelResult {
    explicit UnequipTinkrelResult(const Protos::CharacterLoadout::UnequipCharacterTinkrelOutProto& reply);
    // For an outcome known without a reply; LoadoutProto then stays empty.
    explicit UnequipTinkrelResult(UnequipTinkrelStatus status)
        : Status(status)
    {
    }

    UnequipTinkrelStatus Status{};
    Protocol::Optional<Protos::characterloadout::CharacterLoadoutProto> LoadoutProto;
};

// Holds finished objects instead of messages. The loadout is shared and may be null, while the
// companion record is held by value and is there even when the reply names none.
struct EquipTinkrelToCombatCardSlotResult {
    using StatusType = Protos::CharacterLoadout::EquipCharacterTinkrelOutProto::Types::Status;

    explicit EquipTinkrelToCombatCardSlotResult(const Protos::CharacterLoadout::EquipCharacterTinkrelOutProto& reply);

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    std::shared_ptr<CharacterLoadout> Loadout; ///< Built without a template; null when the reply has none.
    TinkrelInventoryRecord Tinkrel;
};

// Mirrors the equip record, but its StatusType belongs to the unequip reply, so the two statuses
// cannot be mixed up.
struct UnequipTinkrelFromCombatCardSlotResult {
    using StatusType = Protos::CharacterLoadout::UnequipCharacterTinkrelOutProto::Types::Status;

    explicit UnequipTinkrelFromCombatCardSlotResult(
        const Protos::CharacterLoadout::UnequipCharacterTinkrelOutProto& reply);

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    std::shared_ptr<CharacterLoadout> Loadout; ///< Built without a template; null when the reply has none.
    TinkrelInventoryRecord Tinkrel;
};

// Keeps no reason for a failure and no loadouts; whoever needs either has to read the reply
// itself.
struct RefreshLoadoutsResult {
    explicit RefreshLoadoutsResult(const Protos::CharacterLoadout::RefreshCharacterLoadoutsOutProto& reply);

    bool DidSucceed = false;
};

struct ActivateCharacterModItemSlotResult {
    explicit ActivateCharacterModItemSlotResult(
        const Protos::CharacterLoadout::ActivateCharacterModItemSlotOutProto& reply);

    ActivateCharacterModItemSlotStatus Status{};
    Protocol::Optional<Protos::characterloadout::CharacterLoadoutProto> LoadoutProto;
    // Qualified because the member takes the type's own name; a bare Cost would change its meaning
    // within the struct.
    Tavro::Cost Cost;
};

struct EquipCharacterModItemResult {
    using StatusType = Protos::CharacterLoadout::EquipCharacterModItemOutProto::Types::Status;

    explicit EquipCharacterModItemResult(const Protos::CharacterLoadout::EquipCharacterModItemOutProto& reply)
        : Status(reply.Status)
        , CharacterLoadoutProto(reply.CharacterLoadout)
    {
    }

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    Protocol::Optional<Protos::characterloadout::CharacterLoadoutProto> CharacterLoadoutProto;
};

// Has no DidSucceed, so compare Status with Success. None means that the reply's status had no
// counterpart here.
struct UnequipCharacterModItemResult {
    explicit UnequipCharacterModItemResult(const Protos::CharacterLoadout::UnequipCharacterModItemOutProto& reply);

    UnequipCharacterModItemResultStatus Status{};
    Protocol::Optional<Protos::characterloadout::CharacterLoadoutProto> CharacterLoadoutProto;
};

struct SetBuddyCharacterResult {
    explicit SetBuddyCharacterResult(const Protos::CharacterLoadout::SetBuddyCharacterOutProto& reply);

    SetBuddyCharacterResultStatus Status{};
    Tavro::BuddyCharacter BuddyCharacter;
};

// Keeps the whole reply beside its status, so further fields can be read from ResultProto.
struct SetCharacterUltimateAbilityResult {
    using StatusType = Protos::CharacterLoadout::SetCharacterUltimateAbilityOutProto::Types::Status;

    explicit SetCharacterUltimateAbilityResult(
        const Protos::CharacterLoadout::SetCharacterUltimateAbilityOutProto& reply)
        : Status(reply.Status)
        , ResultProto(reply)
    {
    }
    // Leaves ResultProto empty, so even a SUCCESS passed in this way brings no reply to read.
    explicit SetCharacterUltimateAbilityResult(StatusType status)
        : Status(status)
    {
    }

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    Protocol::Optional<Protos::CharacterLoadout::SetCharacterUltimateAbilityOutProto> ResultProto;
};

/// Also the result of raising a card slot.
struct UnlockCharacterCombatCardSlotReplacementResult {
    using StatusType = Protos::CharacterLoadout::AllocateCharacterUpgradePointsOutProto::Types::Status;

    // Takes the status alone: no loadout comes with it, and the caller must get the changed slot
    // elsewhere.
    explicit UnlockCharacterCombatCardSlotReplacementResult(StatusType status)
        : Status(status)
    {
    }

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
};

// Shares its StatusType with the card slot result above, as both are outcomes of allocating
// upgrade points, yet stays a separate type so that one cannot be passed for the other.
struct UpgradeCharacterModItemSlotResult {
    using StatusType = Protos::CharacterLoadout::AllocateCharacterUpgradePointsOutProto::Types::Status;

    explicit UpgradeCharacterModItemSlotResult(StatusType status)
        : Status(status)
    {
    }

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
};

} // namespace Tavro
