/*
 * Declares the requests that change or refresh loadouts on the server. The arguments name the
 * robot and, where needed, the companion, item or slot, and the outcome reaches the caller through
 * a callback. There are no getters, so a caller that needs the state must keep it. The last method
 * stands apart: it returns a request object and takes no callback.
 */
#pragma once

#include "characters/api/loadout/LoadoutResultsFwd.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/characterloadout/CharacterCombatCardSlotFwd.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

#include <memory>
#include <string>

namespace Veltrix::Quarnix {
// The name is enough for a shared_ptr return type; code that uses the request needs its
// definition.
class IActionRequest;
}

namespace Tavro {

struct CharacterLoadoutCombatCardSlot;
struct CharacterModItemSlot;

/// The server's loadout methods. It keeps nothing; each reply comes back as a result record.
class ICharacterLoadoutService : public virtual Object {
public:
    using Character = Protos::Common::Character;
    using TinkrelType = Protos::Tinkrel::TinkrelV3Type;
    using CardSlot = Protos::characterloadout::CharacterCombatCardSlot;

    // The callback gets its result by const reference, so a handler that needs the record after it
    // returns should copy it.
    virtual void EquipTinkrel(Character target, TinkrelType tinkrel, LoadoutCallback<EquipTinkrelResult> callback) = 0;
    // No slot is named here; UnequipTinkrelFromCombatCardSlot is the call that names one.
    virtual void UnequipTinkrel(Character target, TinkrelType tinkrel,
                                LoadoutCallback<UnequipTinkrelResult> callback) = 0;
    // Has no default callback, unlike the manager's method, so the caller must pass one
    // explicitly.
    virtual void RefreshLoadouts(LoadoutCallback<RefreshLoadoutsResult> callback) = 0;
    // Identifies the socket by template id alone, while UpgradeModItemSlot below wants the whole
    // slot record.
    virtual void ActivateCharacterModItemSlot(Character character, const std::string& slotTemplateID,
                                              LoadoutCallback<ActivateCharacterModItemSlotResult> callback) = 0;
    // The item id picks one owned item, so two items of the same template stay distinct.
    virtual void EquipCharacterModItem(Character character, int64_t itemId, const std::string& modItemSlotTemplateId,
                                       LoadoutCallback<EquipCharacterModItemResult> callback) = 0;
    // Takes the same three keys as equipping, socket included, but answers with its own result
    // type.
    virtual void UnequipCharacterModItem(Character character, int64_t itemId, const std::string& modItemSlotTemplateId,
                                         LoadoutCallback<UnequipCharacterModItemResult> callback) = 0;
    virtual void SetCharacterUltimateAbility(Character character, Protos::Common::CharacterUltimate ultimate,
                                             LoadoutCallback<SetCharacterUltimateAbilityResult> callback) = 0;
    virtual void SetBuddyCharacter(Character character, LoadoutCallback<SetBuddyCharacterResult> callback) = 0;
    // Has no argument for a slot that the companion may already hold; SwapTinkrelCardSlots takes
    // both ends of a move.
    virtual void EquipTinkrelToCombatCardSlot(Character character, TinkrelType tinkrel,
                                              const CharacterLoadoutCombatCardSlot& slot,
                                              LoadoutCallback<EquipTinkrelToCombatCardSlotResult> callback) = 0;
    virtual void UnequipTinkrelFromCombatCardSlot(Character character, TinkrelType tinkrel,
                                                  const CharacterLoadoutCombatCardSlot& slot,
                                                  LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> callback) = 0;
    // Carries no level, unlike UpgradeCombatCardSlot, though both answer with the same result
    // type.
    virtual void UnlockCharacterCombatCardSlotReplacement(
        Character character, CardSlot slot,
        LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback) = 0;
    /// Raises the slot to that level.
    virtual void UpgradeCombatCardSlot(Character character, CardSlot slot, int32_t level,
                                       LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback) = 0;
    /// Raises the socket one level.
    virtual void UpgradeModItemSlot(Character character, const CharacterModItemSlot& slot,
                                    LoadoutCallback<UpgradeCharacterModItemSlotResult> callback) = 0;
    /// One batch: the companion leaves its slot, then goes into the other.
    virtual void SwapTinkrelCardSlots(Character unequipCharacter, TinkrelType unequipTinkrelType,
                                      const CharacterLoadoutCombatCardSlot& unequipSlot, Character equipCharacter,
                                      TinkrelType equipTinkrelType, const CharacterLoadoutCombatCardSlot& equipSlot,
                                      LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> unequipCallback,
                                      LoadoutCallback<EquipTinkrelToCombatCardSlotResult> equipCallback) = 0;
    /// The refresh that the polls send; nobody reads its reply.
    virtual std::shared_ptr<Veltrix::Quarnix::IActionRequest> MakeRefreshCharacterLoadoutsRequest() = 0;
};

} // namespace Tavro
