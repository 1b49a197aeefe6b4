/*
 * Declares the one place that other code asks for the player's loadouts and the buddy, and through
 * which it changes them. Lookups answer at once from m_characterLoadouts and m_buddyCharacter,
 * while changes go to the loadout service and report through a callback. The held state is
 * refreshed by the two public update handlers and by the template signal, each of which tells
 * listeners through the signal bus.
 */
#pragma once

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"
#include "protocol/characterloadout/CharacterLoadout.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"

namespace Tavro {

class CharacterLoadout;
class ICharacterLoadoutGameMasterTemplates;
class ICharacterLoadoutService;
class IInventory;
class IInventoryService;
class SignalBus;
struct PlayerDidLevelUpSignal;

/// Keeps one loadout for each owned robot and the buddy choice in step with the inventory's delta and with the
/// replies that carry a loadout, and tells the game of each change.
class CharacterLoadoutManager final
    : public ICharacterLoadoutManager,
      public IInitializable,
      public IDisposable,
      public ISignalListener<PlayerDidLevelUpSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<ICharacterLoadoutGameMasterTemplates>> {
public:
    static void Describe(TypeBuilder<CharacterLoadoutManager>& type);

    // Subscribes to the inventory service, so the injected members must be in place before it
    // runs.
    void Initialize() override;
    void Dispose() override;
    // Asks the service for fresh loadouts; nothing is changed locally by the signal itself.
    void OnSignalFired(const PlayerDidLevelUpSignal& signal) override;
    // Affects only robots that already have a loadout here.
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<ICharacterLoadoutGameMasterTemplates>& signal) override;

    // Returned by value, so the caller's copy doesn't follow later changes; listen for the buddy
    // signal instead.
    Tavro::BuddyCharacter BuddyCharacter() const override { return m_buddyCharacter; }
    // Empty until the first loadout has come in.
    std::vector<LoadoutPtr> Loadouts() const override;
    // Returns false and sets the pointer to null when the robot has no loadout.
    bool TryGetCharacterLoadout(Character character, LoadoutPtr& loadout) const override;
    // Current means the buddy's loadout, so it fails while that robot has none here.
    bool TryGetCurrentCharacterLoadout(LoadoutPtr& loadout) const override;
    void EquipTinkrel(Character target, TinkrelType tinkrel, Callback<void(EquipTinkrelStatus)> callback) override;
    // May call back with Failure before returning, without asking the service.
    void UnequipTinkrel(Character target, TinkrelType tinkrel, Callback<void(UnequipTinkrelStatus)> callback) override;
    bool TryGetLoadoutWithEquippedTinkrel(TinkrelType tinkrel, LoadoutPtr& loadout) const override;
    // Also gives the slot that holds the companion, copied; on failure it is reset to its default.
    bool TryGetLoadoutWithEquippedTinkrel(TinkrelType tinkrel, LoadoutPtr& loadout,
                                          CharacterLoadoutCombatCardSlot& slot) const override;
    // The callback may be left out, as the level-up handler does.
    void RefreshLoadouts(LoadoutCallback<RefreshLoadoutsResult> callback = {}) override;
    void EquipCharacterModItem(Character character, int64_t itemId, const std::string& modItemSlotTemplateId,
                               LoadoutCallback<EquipCharacterModItemResult> callback) override;
    void UnequipCharacterModItem(Character character, int64_t itemId, const std::string& modItemSlotTemplateId,
                                 LoadoutCallback<UnequipCharacterModItemResult> callback) override;
    void SetBuddyCharacter(Character character, LoadoutCallback<SetBuddyCharacterResult> callback) override;
    // Equips, moves from another robot or refuses, depending on where the companion sits; a
    // refusal calls back before the method returns.
    void EquipTinkrelToCombatCardSlot(Character character, TinkrelType tinkrel,
                                      const CharacterLoadoutCombatCardSlot& slot,
                                      LoadoutCallback<EquipTinkrelToCombatCardSlotResult> callback) override;
    void UnequipTinkrelFromCombatCardSlot(Character character, TinkrelType tinkrel,
                                          const CharacterLoadoutCombatCardSlot& slot,
                                          LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> callback) override;
    // Takes the level to reach, which is one above the slot's present level when the upgrade panel
    // calls it.
    void UpgradeCombatCardSlot(Character character, CardSlot slot, int32_t level,
                               LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback) override;
    void
    UnlockCombatCardSlotReplacement(Character character, CardSlot slot,
                                    LoadoutCallback<UnlockCharacterCombatCardSlotReplacementResult> callback) override;
    void ActivateCharacterModItemSlot(Character character, const std::string& slotTemplateID,
                                      LoadoutCallback<ActivateCharacterModItemSlotResult> callback) override;
    // Takes one companion out of a slot and puts one into another slot in a single request, with a
    // separate callback for each half.
    void SwapTinkrelCardSlots(Character unequipCharacter, TinkrelType unequipTinkrel,
                              const CharacterLoadoutCombatCardSlot& unequipSlot, Character equipCharacter,
                              TinkrelType equipTinkrel, const CharacterLoadoutCombatCardSlot& equipSlot,
                              LoadoutCallback<UnequipTinkrelFromCombatCardSlotResult> unequipCallback,
                              LoadoutCallback<EquipTinkrelToCombatCardSlotResult> equipCallback) override;
    void UpgradeModItemSlot(Character character, const CharacterModItemSlot& slot,
                            LoadoutCallback<UpgradeCharacterModItemSlotResult> callback) override;
    void SetCharacterUltimateAbility(Character character, Protos::Common::CharacterUltimate ultimate,
                                     LoadoutCallback<SetCharacterUltimateAbilityResult> callback) override;

    /// From the inventory's delta, or from a reply that carries a loadout.
    void OnCharacterLoadoutUpdated(const Protos::characterloadout::CharacterLoadoutProto& proto);
    /// From the inventory's loadouts record.
    void OnBuddyCharacterUpdated(const Protos::characterloadout::BuddyCharacterProto& proto);

private:
    // Holds the default Character value until the inventory reports a buddy.
    Tavro::BuddyCharacter m_buddyCharacter;
    Ref<ICharacterLoadoutService> m_loadoutService;
    Ref<IInventoryService> m_inventoryService;
    Ref<IInventory> m_inventory;
    Ref<SignalBus> m_signalBus;
    // Read when a robot's first loadout is created; later template changes arrive by signal.
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    // Keyed by the robot named in the proto. Entries are added on a robot's first update and then
    // changed in place; this class never removes one or stores a null pointer, which is why the
    // lookups use them unchecked.
    OrderedMap<Character, std::shared_ptr<CharacterLoadout>> m_characterLoadouts;
};

} // namespace Tavro
