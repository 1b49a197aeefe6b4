/*
 * Lets callers read the player's loadouts and ask for changes to them. Lookups answer at once,
 * with a bool and an out parameter, while changes take a callback that receives a status or a
 * result record. Loadouts are handed out as shared pointers, so a caller shares the object and
 * does not get its own copy.
 */
#pragma once

#include "characters/api/loadout/BuddyCharacter.h"
#include "characters/api/loadout/LoadoutResultsFwd.h"
#include "engine/object/Object.h"
#include "protocol/characterloadout/CharacterCombatCardSlotFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavro {

// The interface uses these types just behind pointers and references, so their names are enough
// here; code that touches their members must include the definitions.
class ICharacterLoadout;
struct CharacterLoadoutCombatCardSlot;
struct CharacterModItemSlot;

/// Owns the player's robots and the buddy choice. Every change that the player makes to a loadout goes through
/// here; a change that the server confirms comes back as CharacterLoadoutDidUpdateSignal.
class ICharacterLoadoutManager : public virtual Object {
public:
    using Character = Protos::Common::Character;
    using TinkrelType = Protos::Tinkrel::TinkrelV3Type;
    using CardSlot = Protos::characterloadout::CharacterCombatCardSlot;
    using LoadoutPtr = std::shared_ptr<ICharacterLoadout>;

    // The return type is qualified because the method has the struct's name and hides it inside
    // this class.
    virtual Tavro::BuddyCharacter BuddyCharacter() const = 0;
    /// In the order in which the server first sent them.
    virtual std::vector<LoadoutPtr> Loadouts() const = 0;
    // Test the result before using loadout: the signature promises nothing about what it holds
    // after false.
    virtual bool TryGetCharacterLoadout(Character character, LoadoutPtr& loadout) const = 0;
    /// The buddy's, whether or not the buddy exists.
    virtual bool TryGetCurrentCharacterLoadout(LoadoutPtr& loadout) const = 0;
    // Reports a bare status, where the service's method of the same name hands back an
    // EquipTinkrelResult; an implementation that goes through the service has to derive the one
    // from the other.
    virtual void EquipTinkrel(Character target, TinkrelType tinkrel, Callback<void(EquipTinkrelStatus)> callback) = 0;
    virtual void UnequipTinkrel(Character target, TinkrelType tinkrel,
                                Callback<void(UnequipTinkrelStatus)> callback) = 0;
    /// The first loadout with the companion in a card slot replacement.
    virtual bool TryGetLoadoutWithEquippedTinkrel(TinkrelType tinkrel, LoadoutPtr& loadout) const = 0;
    // Besides the loadout, this overload gives the slot that holds the companion, in the form that
    // the unequip and swap calls below take.
    virtual bool TryGetLoadoutWithEquippedTinkrel(TinkrelType tinkrel, LoadoutPtr& loadout,
                                                  CharacterLoadoutCombatCardSlot& slot) const = 0;
    // The callback may be left out, so an implementation must cope with an empty one. Default
    // arguments follow the static type of the call: a call through an implementing class sees this
    // default only if that class repeats it.
    virtual void RefreshLoadouts(LoadoutCallback<RefreshLoadoutsResult> callback = {}) = 0;
    // The item goes by its own numeric id and the socket by its template id, the string that
    // ModItemSlot::TemplateID holds in the character's template.
    virtual void EquipCharacterModItem(Character character, int64_t itemId, const std::string& modItemSlotTemplateId,
                                       LoadoutCallback<EquipCharacterModItemResult> callback) = 0;
    virtual void UnequipCharacterModItem(Character character, int64_t itemId, const std::string& modItemSlotTemplateId,
                                         LoadoutCallback<UnequipCharacterModItemResult> callback) = 0;
    /// The new buddy arrives with the inventory, not with the reply.
    virtual void SetBuddyCharacter(Character character, LoadoutCallback<SetBuddyCharacterResult> callback) = 0;
    /// A companion that sits in another robot's slot moves from there in the same batch.
    virtual void EquipTinkrelToCombatCardSlot(Character character, TinkrelType tinkrel,
                                              const CharacterLoadoutCombatCardSlot& slot,
                                              LoadoutCallback<EquipTinkrelToCombatCardSlotResult> callback) = 0;
    // Names the slot as well as the companion, where UnequipTinkrel names the companion alone.
    virtual void UnequipTinkrelFromCombatCardSlot(Character character, TinkrelType tinkrel,
                                                  const CharacterLoadoutCombatCardSlot& slot,
                                                  LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> callback) = 0;
    // Shares its result type with UnlockCombatCardSlotReplacement, so a handler cannot tell from
    // the type which of the two was asked for.
    virtual void UpgradeCombatCardSlot(Character character, CardSlot slot, int32_t level,
                                       LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback) = 0;
    virtual void
    UnlockCombatCardSlotReplacement(Character character, CardSlot slot,
                                    LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback) = 0;
    // The price of activating each slot is the ActivationCost in the character's loadout template.
    virtual void ActivateCharacterModItemSlot(Character character, const std::string& slotTemplateID,
                                              LoadoutCallback<ActivateCharacterModItemSlotResult> callback) = 0;
    // The first three arguments describe the slot to empty, the next three the slot to fill. Both
    // groups have the same types, so exchanging them still compiles. Each half reports to its own
    // callback, with its own result type, and the two characters may differ.
    virtual void SwapTinkrelCardSlots(Character unequipCharacter, TinkrelType unequipTinkrel,
                                      const CharacterLoadoutCombatCardSlot& unequipSlot, Character equipCharacter,
                                      TinkrelType equipTinkrel, const CharacterLoadoutCombatCardSlot& equipSlot,
                                      LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> unequipCallback,
                                      LoadoutCallback<EquipTinkrelToCombatCardSlotResult> equipCallback) = 0;
    // Takes the slot record itself, where activation takes just the slot's template id.
    virtual void UpgradeModItemSlot(Character character, const CharacterModItemSlot& slot,
                                    LoadoutCallback<UpgradeCharacterModItemSlotResult> callback) = 0;
    // Takes a single ultimate, as CharacterUltimateAbilitySlot has one active ultimate beside its
    // list of unlocked ones.
    virtual void SetCharacterUltimateAbility(Character character, Protos::Common::CharacterUltimate ultimate,
                                             LoadoutCallback<SetCharacterUltimateAbilityResult> callback) = 0;
};

} // namespace Tavro
