/*
 * Holds two small value records read from protocol messages: a character's active and unlocked
 * ultimates, and the slot and level of a combat card. A deck search for an exact level compares
 * the whole card slot record, while a search for any level compares its Slot alone. Both records
 * can also be default-built, with empty or zero fields.
 */
#pragma once

#include "protocol/Protos.h"
#include "protocol/characterloadout/CharacterLoadout.h"

#include <cstdint>
#include <vector>

namespace Corvane::SharedProtos::CombatV2 {
// Named only, since the constructor that reads its fields is defined in the source file.
struct CombatCardSourceCharacterCombatCardSlotV2Proto;
}

namespace Tavro {

struct CharacterUltimateAbilitySlot {
    CharacterUltimateAbilitySlot() = default;
    explicit CharacterUltimateAbilitySlot(const Protos::characterloadout::CharacterUltimateAbilitySlotProto& proto)
        : ActiveUltimate(proto.ActiveUltimate)
        , UnlockedUltimates(proto.UnlockedUltimates)
    {
    }

    Protos::Common::CharacterUltimate ActiveUltimate{};
    std::vector<Protos::Common::CharacterUltimate> UnlockedUltimates;
};

/// The slot that a combat card came from, at the level it was played.
struct CombatCardSlot {
    CombatCardSlot() = default;
    CombatCardSlot(Protos::characterloadout::CharacterCombatCardSlot slot, int32_t level)
        : Slot(slot)
        , Level(level)
    {
    }
    explicit CombatCardSlot(const Protos::CombatV2::CombatCardSourceCharacterCombatCardSlotV2Proto& proto);

    // Gives a new record and leaves this one unchanged: level 3 gives level 4 of the same slot. It
    // checks no upper limit, so the caller must know whether that level exists.
    CombatCardSlot NextLevelSlot() const { return {Slot, Level + 1}; }
    // Slot and Level must both match, so one slot at levels 2 and 3 makes two different values.
    bool operator==(const CombatCardSlot&) const = default;

    Protos::characterloadout::CharacterCombatCardSlot Slot{};
    int32_t Level = 0;
};

} // namespace Tavro
