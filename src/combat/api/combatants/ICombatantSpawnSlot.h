#pragma once

#include "combat/api/CombatantSignals.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace Tavro {

class CombatantTinkrelSlot;

/// A place in the combat scene where a combatant stands, facing the fight.
class ICombatantSpawnSlot : public virtual Object {
public:
    virtual int32_t Order() const = 0;
    virtual SlotType Type() const = 0;
    /// What a combatant's model stands under.
    virtual Engine::Transform& Transform() const = 0;
    /// Where a companion of the combatant stands; null outside the list.
    virtual Ref<CombatantTinkrelSlot> GetTinkrelSlot(int32_t index) const = 0;
};

/// The spawn slots of the combat scene, by kind.
class ICombatantSpawnSlotsManager : public virtual Object {
public:
    /// Null, with an error, when there is none at the index.
    virtual Ref<ICombatantSpawnSlot> GetSlot(SlotType slotType, int32_t index) const = 0;
    virtual bool TryGetSlot(SlotType slotType, int32_t index, Ref<ICombatantSpawnSlot>& slot) const = 0;
    virtual bool TryGetSlots(SlotType slotType, const std::vector<Ref<ICombatantSpawnSlot>>*& slots) const = 0;
};

} // namespace Tavro
