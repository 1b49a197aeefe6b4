/*
 * Turns loadout changes into server calls. A public method fills in the request's fields, wraps
 * the caller's callback with Deliver and passes both to m_rpcManager; when the reply comes, an
 * optional logging step reads it first and the callback then gets it as a result record. Spending
 * upgrade points goes through Allocate instead, which builds the result from the status alone.
 * Swapping two cards sends a pair of requests together, and the refresh request can also be built
 * for someone else to send. The service keeps no loadout state, so a caller learns the outcome
 * from its callback.
 */
#include "characters/loadout/VXCharacterLoadoutService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "robots/loadout/LoadoutResults.h"

namespace Tavro {
namespace {

using Method = Protos::Method;
namespace Loadout = Protos::CharacterLoadout;

using Engine::EnumName;

/// A request whose reply goes to the caller as its result record, once the logging step has seen it.
template <class Result, class Reply, class Log>
auto Deliver(LoadoutCallback<Result> callback, Log log)
{
    // The handler holds its own copies of the callback and the logging step, because the reply
    // arrives after the calling method has returned.
    return Unowned([callback, log](const Reply& reply) {
        log(reply);
        // Callers may pass an empty callback when they don't need the outcome; the logging step
        // has still run by then.
        if (callback)
            callback(Result(reply));
    });
}

// For methods with nothing to log: it supplies a step that does nothing. Reply can't be deduced
// from the callback, so both types have to be named at the call.
template <class Result, class Reply>
auto Deliver(LoadoutCallback<Result> callback)
{
    return Deliver<Result, Reply>(std::move(callback), [](const Reply&) {});
}

// A default-built target slot, for the calls that name a character and a Tinkrel but no particular
// card slot. The combat card variants send the same two methods with a filled slot, so this field
// is what tells the two kinds of request apart.
Protos::characterloadout::EquipTinkrelTargetCharacterSlotProto NoSlot()
{
    return {};
}

} // namespace

void VXCharacterLoadoutService::Describe(TypeBuilder<VXCharacterLoadoutService>& type)
{
    type.Inject(&VXCharacterLoadoutService::m_rpcManager);
}

void VXCharacterLoadoutService::EquipTinkrel(Character target, TinkrelType tinkrel,
                                             LoadoutCallback<EquipTinkrelResult> callback)
{
    using Reply = Loadout::EquipCharacterTinkrelOutProto;
    // The callback is handed on whatever the status is, so the caller must read the result to tell
    // a refusal from a success.
    m_rpcManager->Send<Method::EQUIP_CHARACTER_TINKREL_ACTION>(
        {.Character = target, .TargetSlot = NoSlot(), .TinkrelType = tinkrel},
        Deliver<EquipTinkrelResult, Reply>(std::move(callback), [target, tinkrel](const Reply& reply) {
            using Status = Reply::Types::Status;
            // The status picks which captured value is worth logging: the character when it or its
            // slots are the trouble, the Tinkrel when that is invalid or there are too few of it.
            switch (reply.Status) {
            case Status::ERROR_INVALID_CHARACTER:
                LogWarning("Failed to equip Tinkrel: Invalid character '{0}'", EnumName(target));
                break;
            case Status::ERROR_INVALID_TINKREL:
                LogWarning("Failed to equip Tinkrel: Invalid Tinkrel '{0}'", EnumName(tinkrel));
                break;
            case Status::ERROR_INSUFFICIENT_TINKRELS:
                LogWarning("Failed to equip Tinkrel: Not enough Tinkrels '{0}'", EnumName(tinkrel));
                break;
            case Status::ERROR_INSUFFICIENT_TINKREL_SLOTS:
                LogWarning("Failed to equip Tinkrel: Not enough open Tinkrel slots on '{0}'", EnumName(target));
                break;
            // Success lands here along with any status not listed above, so a status added to the
            // protocol later stays out of the log until it gets its own case.
            default:
                break;
            }
        }));
}

void VXCharacterLoadoutService::UnequipTinkrel(Character target, TinkrelType tinkrel,
                                               LoadoutCallback<UnequipTinkrelResult> callback)
{
    using Reply = Loadout::UnequipCharacterTinkrelOutProto;
    // Like EquipTinkrel, this names no slot: the request says which Tinkrel leaves which
    // character, not where it sat.
    m_rpcManager->Send<Method::UNEQUIP_CHARACTER_TINKREL_ACTION>(
        {.Character = target, .TargetSlot = NoSlot(), .TinkrelType = tinkrel},
        Deliver<UnequipTinkrelResult, Reply>(std::move(callback), [target, tinkrel](const Reply& reply) {
            using Status = Reply::Types::Status;
            // A Tinkrel that isn't on the character gets a message with both names, since either
            // of them could be the wrong one.
            switch (reply.Status) {
            case Status::ERROR_TINKREL_NOT_EQUIPPED:
                LogWarning("Failed to Unequip Tinkrel: Tinkrel ID '{0}' not equipped on '{1}'", EnumName(tinkrel),
                           EnumName(target));
                break;
            case Status::ERROR_INVALID_TINKREL:
                LogWarning("Failed to Unequip Tinkrel: Invalid Tinkrel ID '{0}'", EnumName(tinkrel));
                break;
            case Status::ERROR_INVALID_CHARACTER:
                LogWarning("Failed to Unequip Tinkrel: Invalid character '{0}'", EnumName(target));
                break;
            default:
                break;
            }
        }));
}

// The request has no fields, so the refresh isn't limited to one character.
// MakeRefreshCharacterLoadoutsRequest builds the same method without sending it.
void VXCharacterLoadoutService::RefreshLoadouts(LoadoutCallback<RefreshLoadoutsResult> callback)
{
    m_rpcManager->Send<Method::REFRESH_CHARACTER_LOADOUTS_ACTION>(
        {}, Deliver<RefreshLoadoutsResult, Loadout::RefreshCharacterLoadoutsOutProto>(std::move(callback)));
}

void VXCharacterLoadoutService::ActivateCharacterModItemSlot(
    Character character, const std::string& slotTemplateID,
    LoadoutCallback<ActivateCharacterModItemSlotResult> callback)
{
    using Reply = Loadout::ActivateCharacterModItemSlotOutProto;
    // The template id is read while the request is being built and isn't captured by the handler,
    // so the caller's string isn't needed for the reply.
    m_rpcManager->Send<Method::ACTIVATE_CHARACTER_MOD_ITEM_SLOT>(
        {.Character = character, .ModItemSlotTemplateId = slotTemplateID},
        Deliver<ActivateCharacterModItemSlotResult, Reply>(std::move(callback), [character](const Reply& reply) {
            // Unlike the Tinkrel switches, this logs any status but SUCCESS by its name, so new
            // failure statuses show up without a change here.
            if (reply.Status != Reply::Types::Status::SUCCESS)
                LogWarning("Failed activating character mod item slot for {0}: {1}", EnumName(character),
                           EnumName(reply.Status));
        }));
}

void VXCharacterLoadoutService::EquipCharacterModItem(Character character, int64_t itemId,
                                                      const std::string& modItemSlotTemplateId,
                                                      LoadoutCallback<EquipCharacterModItemResult> callback)
{
    using Reply = Loadout::EquipCharacterModItemOutProto;
    // The item id says which item goes in and the template id says which of the character's slots
    // takes it; both are sent as given, with no check on this side.
    m_rpcManager->Send<Method::EQUIP_CHARACTER_MOD_ITEM>(
        {.Character = character, .ModItemSlotTemplateId = modItemSlotTemplateId, .ModItemId = itemId},
        Deliver<EquipCharacterModItemResult, Reply>(std::move(callback), [character](const Reply& reply) {
            if (reply.Status != Reply::Types::Status::SUCCESS)
                LogWarning("Failed equipping character mod item for {0}: {1}", EnumName(character),
                           EnumName(reply.Status));
        }));
}

void VXCharacterLoadoutService::UnequipCharacterModItem(Character character, int64_t itemId,
                                                        const std::string& modItemSlotTemplateId,
                                                        LoadoutCallback<UnequipCharacterModItemResult> callback)
{
    // The item id is sent along with the slot, as in the equip call. A refusal isn't logged here
    // and reaches the caller through the result record alone.
    m_rpcManager->Send<Method::UNEQUIP_CHARACTER_MOD_ITEM>(
        {.Character = character, .ModItemSlotTemplateId = modItemSlotTemplateId, .ModItemId = itemId},
        Deliver<UnequipCharacterModItemResult, Loadout::UnequipCharacterModItemOutProto>(std::move(callback)));
}

void VXCharacterLoadoutService::SetCharacterUltimateAbility(Character character,
                                                            Protos::Common::CharacterUltimate ultimate,
                                                            LoadoutCallback<SetCharacterUltimateAbilityResult> callback)
{
    using Reply = Loadout::SetCharacterUltimateAbilityOutProto;
    // Both the character and the ability are captured by value, so the message can still name them
    // when the reply comes.
    m_rpcManager->Send<Method::SET_CHARACTER_ULTIMATE_ABILITY_ACTION>(
        {.Character = character, .CharacterUltimateAbility = ultimate},
        Deliver<SetCharacterUltimateAbilityResult, Reply>(
            std::move(callback), [character, ultimate](const Reply& reply) {
                // A refusal is logged as an error here, where the other methods that log use a
                // warning.
                if (reply.Status != Reply::Types::Status::SUCCESS)
                    LogError("Failed setting {0}'s ultimate ability to {1}: {2}", EnumName(character),
                             EnumName(ultimate), EnumName(reply.Status));
            }));
}

void VXCharacterLoadoutService::SetBuddyCharacter(Character character,
                                                  LoadoutCallback<SetBuddyCharacterResult> callback)
{
    // The character is the whole request. Nothing is stored here on success, so whoever tracks the
    // buddy has to take the change from the result or from later data.
    m_rpcManager->Send<Method::SET_BUDDY_CHARACTER>(
        {.Character = character},
        Deliver<SetBuddyCharacterResult, Loadout::SetBuddyCharacterOutProto>(std::move(callback)));
}

void VXCharacterLoadoutService::EquipTinkrelToCombatCardSlot(
    Character character, TinkrelType tinkrel, const CharacterLoadoutCombatCardSlot& slot,
    LoadoutCallback<EquipTinkrelToCombatCardSlotResult> callback)
{
    // The same server method as EquipTinkrel, but with the slot filled in from the card slot. The
    // request is created first and then sent, the two steps that SwapTinkrelCardSlots pulls apart
    // to send a pair.
    m_rpcManager->Send(m_rpcManager->CreateActionRequest<Method::EQUIP_CHARACTER_TINKREL_ACTION>(
        {.Character = character, .TargetSlot = slot.ToEquipProto(), .TinkrelType = tinkrel},
        Deliver<EquipTinkrelToCombatCardSlotResult, Loadout::EquipCharacterTinkrelOutProto>(std::move(callback))));
}

void VXCharacterLoadoutService::UnequipTinkrelFromCombatCardSlot(
    Character character, TinkrelType tinkrel, const CharacterLoadoutCombatCardSlot& slot,
    LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> callback)
{
    // The counterpart of the slot-bound equip: the filled slot says where to take the Tinkrel
    // from, which matters when a character has several card slots.
    m_rpcManager->Send(m_rpcManager->CreateActionRequest<Method::UNEQUIP_CHARACTER_TINKREL_ACTION>(
        {.Character = character, .TargetSlot = slot.ToEquipProto(), .TinkrelType = tinkrel},
        Deliver<UnequipTinkrelFromCombatCardSlotResult, Loadout::UnequipCharacterTinkrelOutProto>(
            std::move(callback))));
}

void VXCharacterLoadoutService::UnlockCharacterCombatCardSlotReplacement(
    Character character, CardSlot slot, LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback)
{
    Loadout::CharacterCombatCardSlotUpgradePointAllocationProto allocation{.CharacterCombatCardSlot = slot};
    // This flag is what makes the allocation an unlock; UpgradeCombatCardSlot builds the same
    // message with a level in its place.
    allocation.SetUnlockReplacement(true);
    Loadout::CharacterUpgradePointAllocationProto request;
    request.SetCombatCardSlot(allocation);
    Allocate(character, std::move(request), std::move(callback));
}

// Shares its result type with the unlock above, because both are the same kind of allocation and
// come back with the same reply.
void VXCharacterLoadoutService::UpgradeCombatCardSlot(
    Character character, CardSlot slot, int32_t level,
    LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback)
{
    Loadout::CharacterCombatCardSlotUpgradePointAllocationProto allocation{.CharacterCombatCardSlot = slot};
    // The level is sent as the caller gave it, with nothing added: to go from 2 to 3 the caller
    // passes 3. UpgradeModItemSlot differs, as it works out the next level itself.
    allocation.SetLevel(level);
    Loadout::CharacterUpgradePointAllocationProto request;
    request.SetCombatCardSlot(allocation);
    Allocate(character, std::move(request), std::move(callback));
}

void VXCharacterLoadoutService::UpgradeModItemSlot(Character character, const CharacterModItemSlot& slot,
                                                   LoadoutCallback<UpgradeCharacterModItemSlotResult> callback)
{
    Loadout::CharacterUpgradePointAllocationProto request;
    // The request names the level to reach, not the number of steps, so a slot at level 2 asks for
    // 3. A stale slot record would therefore ask for the wrong level.
    request.SetModItemSlot({.CharacterModItemSlotTemplateId = slot.TemplateID, .Level = slot.Level + 1});
    Allocate(character, std::move(request), std::move(callback));
}

// The shared end of the three upgrade methods. The template is defined in this source file, so its
// uses have to stay here too; calling it from elsewhere would need the definition in the header.
template <class Result>
void VXCharacterLoadoutService::Allocate(Character character,
                                         Protos::CharacterLoadout::CharacterUpgradePointAllocationProto allocation,
                                         LoadoutCallback<Result> callback)
{
    // Deliver doesn't fit here: it builds the result from the whole reply, while these results are
    // built from its status. No logging step runs, so a refusal shows only in the callback's
    // result.
    m_rpcManager->Send<Method::ALLOCATE_CHARACTER_UPGRADE_POINTS>(
        {.Character = character, .Allocation = std::move(allocation)},
        Unowned([callback](const Loadout::AllocateCharacterUpgradePointsOutProto& reply) {
            if (callback)
                callback(Result(reply.Status));
        }));
}

void VXCharacterLoadoutService::SwapTinkrelCardSlots(
    Character unequipCharacter, TinkrelType unequipTinkrelType, const CharacterLoadoutCombatCardSlot& unequipSlot,
    Character equipCharacter, TinkrelType equipTinkrelType, const CharacterLoadoutCombatCardSlot& equipSlot,
    LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> unequipCallback,
    LoadoutCallback<EquipTinkrelToCombatCardSlotResult> equipCallback)
{
    // The order in the list counts: the unequip goes in ahead of the equip, so the Tinkrel is
    // asked to leave its old place before one is asked to take the new place.
    std::vector<ActionRequestPtr> requests;
    requests.push_back(m_rpcManager->CreateActionRequest<Method::UNEQUIP_CHARACTER_TINKREL_ACTION>(
        {.Character = unequipCharacter, .TargetSlot = unequipSlot.ToEquipProto(), .TinkrelType = unequipTinkrelType},
        Deliver<UnequipTinkrelFromCombatCardSlotResult, Loadout::UnequipCharacterTinkrelOutProto>(
            std::move(unequipCallback))));
    // The two halves keep separate callbacks, so one can report a refusal while the other reports
    // success; a caller has to look at both.
    requests.push_back(m_rpcManager->CreateActionRequest<Method::EQUIP_CHARACTER_TINKREL_ACTION>(
        {.Character = equipCharacter, .TargetSlot = equipSlot.ToEquipProto(), .TinkrelType = equipTinkrelType},
        Deliver<EquipTinkrelToCombatCardSlotResult, Loadout::EquipCharacterTinkrelOutProto>(std::move(equipCallback))));
    // Both requests go in a single Send, so no other call from this service can come between them.
    m_rpcManager->Send(std::move(requests), true);
}

std::shared_ptr<Veltrix::Quarnix::IActionRequest> VXCharacterLoadoutService::MakeRefreshCharacterLoadoutsRequest()
{
    // The request goes back to the caller unsent and with an empty reply handler.
    // RefreshCharacterLoadoutsRPCRepository returns it from MakeRequest, so this path reports no
    // result.
    return m_rpcManager->CreateActionRequest<Method::REFRESH_CHARACTER_LOADOUTS_ACTION>({}, {});
}

} // namespace Tavro
