#pragma once

#include "combat/api/CombatantSignals.h"
#include "engine/scene/Component.h"

#include <map>

namespace Tavro {

/// Where a companion of a combatant stands, under the combatant's spawn slot.
class CombatantTinkrelSlot final : public Component {
public:
    static void Describe(TypeBuilder<CombatantTinkrelSlot>& type);

    int32_t Order() const { return m_order; }

private:
    int32_t m_order = 0;
};

/// A place in the combat scene where a combatant stands, facing the fight.
class CombatantSpawnSlot final : public Component {
public:
    static void Describe(TypeBuilder<CombatantSpawnSlot>& type);

    int32_t Order() const { return m_order; }
    SlotType Type() const { return m_slotType; }
    /// Null outside the list.
    Ref<CombatantTinkrelSlot> GetTinkrelSlot(int32_t index) const;

private:
    void OnAwake() override;

    int32_t m_order = 0;
    SlotType m_slotType = SlotType::Background;
    std::vector<Ref<CombatantTinkrelSlot>> m_tinkrelSlots;
};

/// The spawn slots of the combat scene, by kind.
class ICombatantSpawnSlotsManager : public virtual Object {
public:
    /// Null, with an error, when there is none at the index.
    virtual Ref<CombatantSpawnSlot> GetSlot(SlotType slotType, int32_t index) const = 0;
    virtual bool TryGetSlot(SlotType slotType, int32_t index, Ref<CombatantSpawnSlot>& slot) const = 0;
    virtual bool TryGetSlots(SlotType slotType, const std::vector<Ref<CombatantSpawnSlot>>*& slots) const = 0;
};

/// Finds the spawn slots below it when it wakes.
class CombatantSpawnManager final : public Component, public ICombatantSpawnSlotsManager {
public:
    static void Describe(TypeBuilder<CombatantSpawnManager>& type);

    Ref<CombatantSpawnSlot> GetSlot(SlotType slotType, int32_t index) const override;
    bool TryGetSlot(SlotType slotType, int32_t index, Ref<CombatantSpawnSlot>& slot) const override;
    bool TryGetSlots(SlotType slotType, const std::vector<Ref<CombatantSpawnSlot>>*& slots) const override;

private:
    void OnAwake() override;

    std::map<SlotType, std::vector<Ref<CombatantSpawnSlot>>> m_cachedSlots;
};

} // namespace Tavro
