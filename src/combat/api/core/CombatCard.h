#pragma once

#include "combat/api/core/CombatCardBehavior.h"
#include "combat/api/core/CombatCardDisplay.h"
#include "protocol/combatv2/CombatV2.h"

namespace Tavro {

/// A card as the server sent it, with the numbers of its holder.
class CombatCard {
public:
    CombatCard() = default;
    explicit CombatCard(Protos::CombatV2::CombatCardV2Proto proto);

    Protos::CombatV2::CombatCardV2 Card() const { return RawProto.CombatCard; }
    int32_t EnergyCost() const { return RawProto.CombatCost ? RawProto.CombatCost->EnergyCost : 0; }
    /// The charge an ultimate card needs.
    int32_t UltimateCooldownCost() const { return RawProto.CombatCost ? RawProto.CombatCost->TurnCooldownCost : 0; }
    bool HasAddToDeckBehavior(Protos::CombatV2::CombatTargetV2 target) const;
    /// The slot a card came from, when it came from one.
    const CombatCardSlot* SlotIdentity() const;
    int32_t GetHashCode() const { return static_cast<int32_t>(Card()); }
    /// The rest is made from the message.
    bool operator==(const CombatCard& other) const { return RawProto == other.RawProto; }

    Protos::CombatV2::CombatCardV2Proto RawProto;
    std::optional<CombatCardDisplay> Display;
    std::vector<CombatCardBehavior> Behaviors;
};

} // namespace Tavro
