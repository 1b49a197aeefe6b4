/*
 * Declares the service through which loadout changes reach the server. Callers hand over plain
 * game values and a callback, and get the outcome later as a typed result; no method returns it
 * directly. The methods fall into direct changes, upgrades that go through the private Allocate,
 * and one that only builds a request. The RPC manager is the sole member, so calls share no
 * loadout data with each other.
 */
#pragma once

#include "characters/api/loadout/ICharacterLoadoutService.h"
#include "engine/object/Ref.h"
#include "protocol/characterloadout/CharacterLoadoutRpcFwd.h"

namespace Tavro {

// A forward declaration is enough for the Ref below; the source file includes the full interface.
class IRPCManager;

/// Sends the loadout methods, logs what the server refused, and hands each reply on as its result record.
class VXCharacterLoadoutService final : public ICharacterLoadoutService {
public:
    static void Describe(TypeBuilder<VXCharacterLoadoutService>& type);

    // Names no slot; use EquipTinkrelToCombatCardSlot to pick the card slot.
    void EquipTinkrel(Character target, TinkrelType tinkrel, LoadoutCallback<EquipTinkrelResult> callback) override;
    void UnequipTinkrel(Character target, TinkrelType tinkrel, LoadoutCallback<UnequipTinkrelResult> callback) override;
    void RefreshLoadouts(LoadoutCallback<RefreshLoadoutsResult> callback) override;
    void ActivateCharacterModItemSlot(Character character, const std::string& slotTemplateID,
                                      LoadoutCallback<ActivateCharacterModItemSlotResult> callback) override;
    void EquipCharacterModItem(Character character, int64_t itemId, const std::string& modItemSlotTemplateId,
                               LoadoutCallback<EquipCharacterModItemResult> callback) override;
    void UnequipCharacterModItem(Character character, int64_t itemId, const std::string& modItemSlotTemplateId,
                                 LoadoutCallback<UnequipCharacterModItemResult> callback) override;
    void SetCharacterUltimateAbility(Character character, Protos::Common::CharacterUltimate ultimate,
                                     LoadoutCallback<SetCharacterUltimateAbilityResult> callback) override;
    void SetBuddyCharacter(Character character, LoadoutCallback<SetBuddyCharacterResult> callback) override;
    void EquipTinkrelToCombatCardSlot(Character character, TinkrelType tinkrel,
                                      const CharacterLoadoutCombatCardSlot& slot,
                                      LoadoutCallback<EquipTinkrelToCombatCardSlotResult> callback) override;
    void UnequipTinkrelFromCombatCardSlot(Character character, TinkrelType tinkrel,
                                          const CharacterLoadoutCombatCardSlot& slot,
                                          LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> callback) override;
    void UnlockCharacterCombatCardSlotReplacement(
        Character character, CardSlot slot,
        LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback) override;
    // Takes the level to reach, not the number of levels to add.
    void UpgradeCombatCardSlot(Character character, CardSlot slot, int32_t level,
                               LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback) override;
    // Takes the slot as it stands now and asks for one level more, so pass a current record: a
    // slot at level 4 asks for 5.
    void UpgradeModItemSlot(Character character, const CharacterModItemSlot& slot,
                            LoadoutCallback<UpgradeCharacterModItemSlotResult> callback) override;
    // Takes one Tinkrel out and puts another in, on the same character or on two different ones.
    // The two outcomes come through separate callbacks.
    void SwapTinkrelCardSlots(Character unequipCharacter, TinkrelType unequipTinkrelType,
                              const CharacterLoadoutCombatCardSlot& unequipSlot, Character equipCharacter,
                              TinkrelType equipTinkrelType, const CharacterLoadoutCombatCardSlot& equipSlot,
                              LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> unequipCallback,
                              LoadoutCallback<EquipTinkrelToCombatCardSlotResult> equipCallback) override;
    // Builds the refresh for the caller to send; RefreshLoadouts builds and sends it in one go.
    std::shared_ptr<Veltrix::Quarnix::IActionRequest> MakeRefreshCharacterLoadoutsRequest() override;

private:
    /// Spends upgrade points; the reply's status is the whole result.
    template <class Result>
    void Allocate(Character character, Protos::CharacterLoadout::CharacterUpgradePointAllocationProto allocation,
                  LoadoutCallback<Result> callback);

    // Injected through Describe and used by every method that sends or builds a request, so it
    // must be set before the first call.
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro
