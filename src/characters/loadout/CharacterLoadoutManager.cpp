/*
 * Holds the player's loadouts and passes loadout requests on to the service. State comes in by two
 * routes, the inventory service's events and loadouts carried in replies, and both end in
 * OnCharacterLoadoutUpdated, which changes the map and then fires a signal. Requests whose reply
 * is used here wrap the caller's callback, so the held state is current before the caller hears
 * the result; the others hand the callback straight to the service. Initialize subscribes to the
 * inventory events and Dispose undoes it.
 */
#include "characters/loadout/CharacterLoadoutManager.h"

#include "characters/api/loadout/ICharacterLoadoutService.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/service/IInventoryService.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/loadout/LoadoutResults.h"
#include "signals/CharacterSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void CharacterLoadoutManager::Describe(TypeBuilder<CharacterLoadoutManager>& type)
{
    // None of these is optional, and the methods use them without a null test, apart from the one
    // in Dispose.
    type.Inject(&CharacterLoadoutManager::m_loadoutService)
        .Inject(&CharacterLoadoutManager::m_inventoryService)
        .Inject(&CharacterLoadoutManager::m_inventory)
        .Inject(&CharacterLoadoutManager::m_signalBus)
        .Inject(&CharacterLoadoutManager::m_loadoutTemplates);
}

void CharacterLoadoutManager::Initialize()
{
    m_inventoryService->OnCharacterLoadoutUpdated() += {this, &CharacterLoadoutManager::OnCharacterLoadoutUpdated};
    m_inventoryService->OnBuddyCharacterUpdated() += {this, &CharacterLoadoutManager::OnBuddyCharacterUpdated};
}

void CharacterLoadoutManager::Dispose()
{
    // Without an inventory service Initialize can't have subscribed, so there is nothing to take
    // back.
    if (!m_inventoryService)
        return;
    m_inventoryService->OnCharacterLoadoutUpdated() -= {this, &CharacterLoadoutManager::OnCharacterLoadoutUpdated};
    m_inventoryService->OnBuddyCharacterUpdated() -= {this, &CharacterLoadoutManager::OnBuddyCharacterUpdated};
}

// Updates a known robot's loadout in place instead of replacing it, so code that already holds the
// shared pointer sees the new state. Only the first proto for a robot creates an object.
void CharacterLoadoutManager::OnCharacterLoadoutUpdated(const Protos::characterloadout::CharacterLoadoutProto& proto)
{
    std::shared_ptr<CharacterLoadout> loadout;
    if (const auto* found = m_characterLoadouts.TryGet(proto.Character)) {
        loadout = *found;
        loadout->ApplyUpdate(proto);
    } else {
        // The template is looked up once, at creation. Later template changes reach the loadout
        // through the template signal's handler below.
        loadout = std::make_shared<CharacterLoadout>(proto, m_loadoutTemplates->TryGetLoadout(proto.Character));
        m_characterLoadouts.Add(proto.Character, loadout);
    }
    // Fired last, for new and updated loadouts alike, so a listener that asks this manager for the
    // robot already finds the new state.
    m_signalBus->Fire(CharacterLoadoutDidUpdateSignal{loadout});
}

void CharacterLoadoutManager::OnBuddyCharacterUpdated(const Protos::characterloadout::BuddyCharacterProto& proto)
{
    const Tavro::BuddyCharacter buddy = Tavro::BuddyCharacter::From(proto);
    // A proto that names the buddy already held is dropped, so repeated inventory deltas don't
    // wake the listeners.
    if (buddy == m_buddyCharacter)
        return;
    // Stored before the signal goes out, so a listener calling BuddyCharacter() gets the new
    // choice.
    m_buddyCharacter = buddy;
    m_signalBus->Fire(BuddyCharacterDidUpdateSignal{m_buddyCharacter});
}

void CharacterLoadoutManager::OnSignalFired(const PlayerDidLevelUpSignal&)
{
    // The signal's content isn't needed: a level-up simply asks the service for all loadouts
    // again, with an empty callback since nobody here waits for the result.
    RefreshLoadouts();
}

// Carries new template data into the loadouts already held and fires one signal for each of them.
// A template for a robot without a loadout is passed over; it never creates one.
void CharacterLoadoutManager::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<ICharacterLoadoutGameMasterTemplates>& signal)
{
    if (!signal.Template)
        return;
    for (const auto& [character, loadoutTemplate] : signal.Template->Loadouts()) {
        if (const auto* loadout = m_characterLoadouts.TryGet(character)) {
            // A second owner of the loadout. The found pointer leads into the map, which a
            // listener could change during Fire, while this copy stays valid.
            const std::shared_ptr<CharacterLoadout> held = *loadout;
            held->ApplyUpdate(loadoutTemplate);
            m_signalBus->Fire(CharacterLoadoutDidUpdateSignal{held});
        }
    }
}

std::vector<ICharacterLoadoutManager::LoadoutPtr> CharacterLoadoutManager::Loadouts() const
{
    // The vector is a snapshot, in the map's order, but the loadouts in it are shared: a later
    // update shows through the returned pointers, while a robot added later doesn't appear.
    std::vector<LoadoutPtr> loadouts;
    loadouts.reserve(m_characterLoadouts.size());
    for (const auto& [character, loadout] : m_characterLoadouts)
        loadouts.push_back(loadout);
    return loadouts;
}

bool CharacterLoadoutManager::TryGetCharacterLoadout(Character character, LoadoutPtr& loadout) const
{
    const auto* found = m_characterLoadouts.TryGet(character);
    // The out parameter is written in both cases, so a failed lookup clears whatever the caller
    // had in it.
    loadout = found ? *found : nullptr;
    return found != nullptr;
}

bool CharacterLoadoutManager::TryGetCurrentCharacterLoadout(LoadoutPtr& loadout) const
{
    // Until a buddy is known this looks up the default Character value, which finds nothing unless
    // a loadout is held under it.
    return TryGetCharacterLoadout(m_buddyCharacter.Character, loadout);
}

bool CharacterLoadoutManager::TryGetLoadoutWithEquippedTinkrel(TinkrelType tinkrel, LoadoutPtr& loadout) const
{
    // The slot is found anyway by the full search and is dropped here.
    CharacterLoadoutCombatCardSlot slot;
    return TryGetLoadoutWithEquippedTinkrel(tinkrel, loadout, slot);
}

// Searches the combat-card slots of each held loadout and stops at the first match, in map order
// and then slot order. It looks at slot replacements only, unlike UnequipTinkrel, which asks the
// loadout itself.
bool CharacterLoadoutManager::TryGetLoadoutWithEquippedTinkrel(TinkrelType tinkrel, LoadoutPtr& loadout,
                                                               CharacterLoadoutCombatCardSlot& slot) const
{
    // Cleared up front, so each path that returns false leaves a null loadout and a default slot.
    loadout = nullptr;
    slot = {};
    // Without an inventory record the answer is false at once, and no loadout is searched.
    const auto record = m_inventory->TryGetTinkrelRecord(tinkrel);
    if (!record)
        return false;
    for (const auto& [character, held] : m_characterLoadouts) {
        for (const CharacterLoadoutCombatCardSlot& cardSlot : held->CombatCardSlots()) {
            const auto& equipped = cardSlot.Replacement.EquippedTinkrel;
            // The slot may have no companion, so that is tested before its type is compared.
            if (equipped && equipped->TinkrelType == record->TinkrelType) {
                loadout = held;
                // A copy: later updates of the loadout don't reach the caller's slot.
                slot = cardSlot;
                return true;
            }
        }
    }
    return false;
}

void CharacterLoadoutManager::EquipTinkrel(Character target, TinkrelType tinkrel,
                                           Callback<void(EquipTinkrelStatus)> callback)
{
    m_loadoutService->EquipTinkrel(target, tinkrel, {this, [this, callback](const EquipTinkrelResult& result) {
                                                         // A loadout in the reply is applied whatever the
                                                         // status says, and before the callback, so the
                                                         // caller can read the new state from this manager.
                                                         if (result.LoadoutProto)
                                                             OnCharacterLoadoutUpdated(*result.LoadoutProto);
                                                         callback(result.Status);
                                                     }});
}

void CharacterLoadoutManager::UnequipTinkrel(Character target, TinkrelType tinkrel,
                                             Callback<void(UnequipTinkrelStatus)> callback)
{
    LoadoutPtr loadout;
    // Answered locally: if the robot has no loadout here, or the companion isn't on it, the
    // callback gets Failure before this method returns and no request is sent.
    if (!TryGetCharacterLoadout(target, loadout) || !loadout->IsTinkrelEquipped(tinkrel)) {
        callback(UnequipTinkrelStatus::Failure);
        return;
    }
    m_loadoutService->UnequipTinkrel(target, tinkrel, {this, [this, callback](const UnequipTinkrelResult& result) {
                                                           // Applied regardless of the status, as in
                                                           // EquipTinkrel.
                                                           if (result.LoadoutProto)
                                                               OnCharacterLoadoutUpdated(*result.LoadoutProto);
                                                           callback(result.Status);
                                                       }});
}

void CharacterLoadoutManager::RefreshLoadouts(LoadoutCallback<RefreshLoadoutsResult> callback)
{
    m_loadoutService->RefreshLoadouts(std::move(callback));
}

void CharacterLoadoutManager::EquipCharacterModItem(Character character, int64_t itemId,
                                                    const std::string& modItemSlotTemplateId,
                                                    LoadoutCallback<EquipCharacterModItemResult> callback)
{
    m_loadoutService->EquipCharacterModItem(character, itemId, modItemSlotTemplateId,
                                            {this, [this, itemId, callback](const EquipCharacterModItemResult& result) {
                                                 // On failure neither the cached inventory nor the
                                                 // loadout changes, but the callback still runs.
                                                 if (result.DidSucceed()) {
                                                     // Done before the loadout update, whose signal would
                                                     // otherwise reach listeners while the fitted item
                                                     // was still in the cached inventory. It doesn't
                                                     // depend on the reply carrying a loadout.
                                                     m_inventory->RemoveCharacterModFromCachedInventory(itemId);
                                                     if (result.CharacterLoadoutProto)
                                                         OnCharacterLoadoutUpdated(*result.CharacterLoadoutProto);
                                                 }
                                                 callback(result);
                                             }});
}

void CharacterLoadoutManager::UnequipCharacterModItem(Character character, int64_t itemId,
                                                      const std::string& modItemSlotTemplateId,
                                                      LoadoutCallback<UnequipCharacterModItemResult> callback)
{
    m_loadoutService->UnequipCharacterModItem(character, itemId, modItemSlotTemplateId,
                                              {this, [this, callback](const UnequipCharacterModItemResult& result) {
                                                   // Needs both a Success status and a loadout; any
                                                   // other reply goes to the callback without changing
                                                   // what is held.
                                                   if (result.Status == UnequipCharacterModItemResultStatus::Success
                                                       && result.CharacterLoadoutProto)
                                                       OnCharacterLoadoutUpdated(*result.CharacterLoadoutProto);
                                                   callback(result);
                                               }});
}

void CharacterLoadoutManager::SetBuddyCharacter(Character character, LoadoutCallback<SetBuddyCharacterResult> callback)
{
    // The choice isn't stored here. m_buddyCharacter changes only when OnBuddyCharacterUpdated
    // runs, so don't count on BuddyCharacter() giving the new robot right after this call.
    m_loadoutService->SetBuddyCharacter(character, std::move(callback));
}

// Picks one of three ways by where the companion sits now. If it is in no slot, it is equipped
// directly; if it is in a slot of robot A and the target is A, the call is refused; if the target
// is B, it is moved from A to B in one swap request.
void CharacterLoadoutManager::EquipTinkrelToCombatCardSlot(Character character, TinkrelType tinkrel,
                                                           const CharacterLoadoutCombatCardSlot& slot,
                                                           LoadoutCallback<EquipTinkrelToCombatCardSlotResult> callback)
{
    LoadoutPtr owner;
    CharacterLoadoutCombatCardSlot ownerSlot;
    // Also taken when the inventory has no record of the companion, leaving the decision to the
    // service.
    if (!TryGetLoadoutWithEquippedTinkrel(tinkrel, owner, ownerSlot)) {
        m_loadoutService->EquipTinkrelToCombatCardSlot(character, tinkrel, slot, std::move(callback));
        return;
    }
    if (owner->Character() == character) {
        // A move between two slots of one robot is refused here, as the server would.
        Protos::CharacterLoadout::EquipCharacterTinkrelOutProto refused{
            .Status = Protos::CharacterLoadout::EquipCharacterTinkrelOutProto::Types::Status::
                ERROR_TINKREL_ALREADY_EQUIPPED_TO_CHARACTER_TINKREL_SLOT};
        // Runs before this method returns, with a result built from a local proto, so callers must
        // be ready for an immediate answer.
        callback(EquipTinkrelToCombatCardSlotResult(refused));
        return;
    }
    // The same companion stands on both sides: it leaves ownerSlot and enters slot. The unequip
    // callback is left empty, so the caller hears of the equip half alone.
    m_loadoutService->SwapTinkrelCardSlots(owner->Character(), tinkrel, ownerSlot, character, tinkrel, slot, {},
                                           std::move(callback));
}

void CharacterLoadoutManager::UnequipTinkrelFromCombatCardSlot(
    Character character, TinkrelType tinkrel, const CharacterLoadoutCombatCardSlot& slot,
    LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> callback)
{
    // Sent without checking the held loadouts, unlike UnequipTinkrel.
    m_loadoutService->UnequipTinkrelFromCombatCardSlot(character, tinkrel, slot, std::move(callback));
}

void CharacterLoadoutManager::UpgradeCombatCardSlot(
    Character character, CardSlot slot, int32_t level,
    LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback)
{
    // The level is the one to reach, not the current one: the upgrade panel passes 3 for a slot at
    // level 2. Nothing is written to the held loadout here.
    m_loadoutService->UpgradeCombatCardSlot(character, slot, level, std::move(callback));
}

void CharacterLoadoutManager::UnlockCombatCardSlotReplacement(
    Character character, CardSlot slot, LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback)
{
    m_loadoutService->UnlockCharacterCombatCardSlotReplacement(
        character, slot,
        {this, [this, character, slot, callback](const UnlockCharacterCombatCardSlotReplacementResult& result) {
             // Announced on success only, and before the callback. The signal names just the robot
             // and the slot; the held loadout isn't touched here.
             if (result.DidSucceed())
                 m_signalBus->Fire(CharacterLoadoutCombatCardSlotDidUnlockReplacementSignal{character, slot});
             callback(result);
         }});
}

void CharacterLoadoutManager::ActivateCharacterModItemSlot(Character character, const std::string& slotTemplateID,
                                                           LoadoutCallback<ActivateCharacterModItemSlotResult> callback)
{
    m_loadoutService->ActivateCharacterModItemSlot(
        character, slotTemplateID,
        {this, [this, callback](const ActivateCharacterModItemSlotResult& result) {
             // The loadout is applied only if the activation succeeded, while the callback gets
             // each result.
             if (result.Status == ActivateCharacterModItemSlotStatus::Success && result.LoadoutProto)
                 OnCharacterLoadoutUpdated(*result.LoadoutProto);
             callback(result);
         }});
}

void CharacterLoadoutManager::SwapTinkrelCardSlots(
    Character unequipCharacter, TinkrelType unequipTinkrel, const CharacterLoadoutCombatCardSlot& unequipSlot,
    Character equipCharacter, TinkrelType equipTinkrel, const CharacterLoadoutCombatCardSlot& equipSlot,
    LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> unequipCallback,
    LoadoutCallback<EquipTinkrelToCombatCardSlotResult> equipCallback)
{
    // Both callbacks go to the service as they are. The two companions may be the same one, as
    // when EquipTinkrelToCombatCardSlot moves it between robots.
    m_loadoutService->SwapTinkrelCardSlots(unequipCharacter, unequipTinkrel, unequipSlot, equipCharacter, equipTinkrel,
                                           equipSlot, std::move(unequipCallback), std::move(equipCallback));
}

void CharacterLoadoutManager::UpgradeModItemSlot(Character character, const CharacterModItemSlot& slot,
                                                 LoadoutCallback<UpgradeCharacterModItemSlotResult> callback)
{
    m_loadoutService->UpgradeModItemSlot(character, slot, std::move(callback));
}

void CharacterLoadoutManager::SetCharacterUltimateAbility(Character character,
                                                          Protos::Common::CharacterUltimate ultimate,
                                                          LoadoutCallback<SetCharacterUltimateAbilityResult> callback)
{
    m_loadoutService->SetCharacterUltimateAbility(
        character, ultimate, {this, [this, callback](const SetCharacterUltimateAbilityResult& result) {
                                  // The order matters: ResultProto has to be known to exist before
                                  // its CharacterLoadout is read.
                                  if (result.DidSucceed() && result.ResultProto && result.ResultProto->CharacterLoadout)
                                      OnCharacterLoadoutUpdated(*result.ResultProto->CharacterLoadout);
                                  callback(result);
                              }});
}

} // namespace Tavro
