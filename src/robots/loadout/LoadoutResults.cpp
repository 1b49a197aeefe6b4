/*
 * Turns the server's replies to loadout changes into the result records. A constructor copies the
 * reply's status as it is, reduces it to success or not, carries it over by number through Within,
 * or matches it name by name in a switch. Any payload is taken whatever the status says: an error
 * reply that holds a loadout passes it on, and one without it leaves the field empty.
 */
#include "robots/loadout/LoadoutResults.h"

#include "protocol/tinkrel/TinkrelV3.h"

namespace Tavro {
namespace {

using LoadoutProto = Protos::characterloadout::CharacterLoadoutProto;

// Makes a new object for each result, so no loadout that is already shared changes here. Updating
// a held one takes a separate ApplyUpdate.
std::shared_ptr<CharacterLoadout> LoadoutOf(const Protocol::Optional<LoadoutProto>& proto)
{
    return proto ? std::make_shared<CharacterLoadout>(*proto) : nullptr;
}

// A missing companion becomes a value-initialised record, so callers have no null to test for.
TinkrelInventoryRecord RecordOf(const Protocol::Optional<Protos::Tinkrel::TinkrelV3Proto>& proto)
{
    if (!proto)
        return {};
    return {proto->Type, proto->Level, proto->ShardCount};
}

/// A status that lies within the client's enumeration keeps its number; any other is None.
template <class Enum, class Status>
Enum Within(Status status, Enum last)
{
    // Enum{} is number 0, which is None in both enumerations used here. With
    // Error_CannotAffordCost as the last, which is 7, a status of 7 is kept, while 0, 8 and -1
    // become None. The cast goes by number alone, so the client's enumerators must stand in the
    // reply's order.
    const auto value = int32_t(status);
    return value >= 1 && value <= int32_t(last) ? Enum(value) : Enum{};
}

} // namespace

// Any status but SUCCESS, even one this client does not know, becomes Failure.
EquipTinkrelResult::EquipTinkrelResult(const Protos::CharacterLoadout::EquipCharacterTinkrelOutProto& reply)
    : Status(reply.Status == decltype(reply.Status)::SUCCESS ? EquipTinkrelStatus::Success
                                                             : EquipTinkrelStatus::Failure)
    , LoadoutProto(reply.CharacterLoadout)
{
}

UnequipTinkrelResult::UnequipTinkrelResult(const Protos::CharacterLoadout::UnequipCharacterTinkrelOutProto& reply)
    : Status(reply.Status == decltype(reply.Status)::SUCCESS ? UnequipTinkrelStatus::Success
                                                             : UnequipTinkrelStatus::Failure)
    , LoadoutProto(reply.CharacterLoadout)
{
}

EquipTinkrelToCombatCardSlotResult::EquipTinkrelToCombatCardSlotResult(
    const Protos::CharacterLoadout::EquipCharacterTinkrelOutProto& reply)
    : Status(reply.Status)
    , Loadout(LoadoutOf(reply.CharacterLoadout))
    , Tinkrel(RecordOf(reply.TinkrelV3))
{
}

UnequipTinkrelFromCombatCardSlotResult::UnequipTinkrelFromCombatCardSlotResult(
    const Protos::CharacterLoadout::UnequipCharacterTinkrelOutProto& reply)
    : Status(reply.Status)
    , Loadout(LoadoutOf(reply.CharacterLoadout))
    , Tinkrel(RecordOf(reply.TinkrelV3))
{
}

RefreshLoadoutsResult::RefreshLoadoutsResult(const Protos::CharacterLoadout::RefreshCharacterLoadoutsOutProto& reply)
    : DidSucceed(reply.Status == decltype(reply.Status)::SUCCESS)
{
}

// A reply without a cost still gives a Cost, built from what OrDefault returns.
ActivateCharacterModItemSlotResult::ActivateCharacterModItemSlotResult(
    const Protos::CharacterLoadout::ActivateCharacterModItemSlotOutProto& reply)
    : Status(Within(reply.Status, ActivateCharacterModItemSlotStatus::Error_CannotAffordCost))
    , LoadoutProto(reply.CharacterLoadout)
    , Cost(reply.Cost.OrDefault())
{
}

UnequipCharacterModItemResult::UnequipCharacterModItemResult(
    const Protos::CharacterLoadout::UnequipCharacterModItemOutProto& reply)
    : CharacterLoadoutProto(reply.CharacterLoadout)
{
    using Reply = decltype(reply.Status);
    using Client = UnequipCharacterModItemResultStatus;
    // Matching by name frees the client's enumeration from the reply's numbering. A reply status
    // without a case here ends up as None.
    switch (reply.Status) {
    case Reply::SUCCESS:
        Status = Client::Success;
        break;
    case Reply::ERROR_INVALID_CHARACTER:
        Status = Client::Error_InvalidCharacter;
        break;
    case Reply::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY:
        Status = Client::Error_CharacterLoadoutNotInInventory;
        break;
    case Reply::ERROR_INVALID_MOD_ITEM_SLOT_TEMPLATE_ID:
        Status = Client::Error_InvalidModItemSlotTemplateID;
        break;
    case Reply::ERROR_SLOT_NOT_UNLOCKED:
        Status = Client::Error_SlotNotUnlocked;
        break;
    case Reply::ERROR_SLOT_NOT_ACTIVATED:
        Status = Client::Error_SlotNotActivated;
        break;
    case Reply::ERROR_ITEM_ID_NOT_EQUIPPED_TO_SLOT:
        Status = Client::Error_ItemNotEquippedToSlot;
        break;
    default:
        Status = Client::None;
        break;
    }
}

// The member BuddyCharacter hides the type of that name in this scope, hence the qualified
// Tavro::BuddyCharacter.
SetBuddyCharacterResult::SetBuddyCharacterResult(const Protos::CharacterLoadout::SetBuddyCharacterOutProto& reply)
    : Status(Within(reply.Status, SetBuddyCharacterResultStatus::Error_CharacterLoadoutNotInInventory))
    , BuddyCharacter(Tavro::BuddyCharacter::From(reply.BuddyCharacter.OrDefault()))
{
}

} // namespace Tavro
