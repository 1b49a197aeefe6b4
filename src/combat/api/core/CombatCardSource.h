#pragma once

#include "characters/api/loadout/CardSlotRecords.h"

#include "protocol/combatv2/CombatV2Fwd.h"
#include <optional>

namespace Tavro {

/// Where a card that the server sent comes from: a companion, a slot of the robot's loadout, its deck or its ultimate.
struct CombatCardSource {
    enum class SourceType {
        None,
        TinkrelId,
        CharacterCombatCardSlot,
        IsCharacterDefaultDeck,
        IsAddToDeckBehavior,
        CharacterUltimateAbilitySlot,
        TinkrelType,
    };

    CombatCardSource() = default;
    explicit CombatCardSource(SourceType type)
        : Type(type)
    {
    }
    explicit CombatCardSource(const Protos::CombatV2::CombatCardSourceDisplayV2Proto& proto);

    SourceType Type = SourceType::None;
    Protos::Tinkrel::TinkrelV3Type TinkrelType{}; ///< Only for a companion's card.
    CombatCardSlot CardSlot;                      ///< Only for a slot's card.
    std::optional<CharacterUltimateAbilitySlot> UltimateAbilitySlot;
};

} // namespace Tavro
