#pragma once

#include "combat/api/combatants/ICombatantSpawnSlot.h"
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
class CombatantSpawnSlot final : public Component, public ICombatantSpawnSlot {
public:
    static void Describe(TypeBuilder<CombatantSpawnSlot>& type);

    int32_t Order() const override { return m_order; }
    SlotType Type() const override { return m_slotType; }
    Engine::Transform& Transform() const override { return GetTransform(); }
    Ref<CombatantTinkrelSlot> GetTinkrelSlot(int32_t index) const override;

private:
    void OnAwake() override;
    void OnUpdate() override;
    /// For authoring, while its marks are shown: a ray along the slot's facing and a wire sphere, in its type's colour.
    void DrawGizmos() const;

    int32_t m_order = 0;
    SlotType m_slotType = SlotType::Background;
    std::vector<Ref<CombatantTinkrelSlot>> m_tinkrelSlots;
};

/// Finds the spawn slots below it when it wakes.
class CombatantSpawnManager final : public Component, public ICombatantSpawnSlotsManager {
public:
    static void Describe(TypeBuilder<CombatantSpawnManager>& type);

    Ref<ICombatantSpawnSlot> GetSlot(SlotType slotType, int32_t index) const override;
    bool TryGetSlot(SlotType slotType, int32_t index, Ref<ICombatantSpawnSlot>& slot) const override;
    bool TryGetSlots(SlotType slotType, const std::vector<Ref<ICombatantSpawnSlot>>*& slots) const override;

private:
    void OnAwake() override;

    std::map<SlotType, std::vector<Ref<ICombatantSpawnSlot>>> m_cachedSlots;
};

} // namespace Tavro
