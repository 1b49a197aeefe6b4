/*
 * Wraps a card message and derives its display and behaviors once, at construction. The queries
 * then read those derived members.
 */
#include "combat/api/core/CombatCard.h"

#include <algorithm>

namespace Tavro {

using SourceType = CombatCardSource::SourceType;

// The message is moved into RawProto first, so the body must read RawProto; the parameter is
// already moved from. Later changes to RawProto do not reach Display or Behaviors.
CombatCard::CombatCard(Protos::CombatV2::CombatCardV2Proto proto)
    : RawProto(std::move(proto))
{
    if (RawProto.CombatCardDisplay)
        Display = CombatCardDisplay(*RawProto.CombatCardDisplay);
    for (const auto& behavior : RawProto.Behaviors)
        Behaviors.emplace_back(behavior);
}

bool CombatCard::HasAddToDeckBehavior(Protos::CombatV2::CombatTargetV2 target) const
{
    return std::ranges::any_of(Behaviors, [&](const CombatCardBehavior& behavior) {
        return behavior.AddToDeckBehavior && behavior.AddToDeckBehavior->Target == target;
    });
}

const CombatCardSlot* CombatCard::SlotIdentity() const
{
    // CardSlot has meaning only for this source type, so other sources give null. The pointer
    // leads into this card's own Display and lives no longer than that.
    if (!Display || Display->Source.Type != SourceType::CharacterCombatCardSlot)
        return nullptr;
    return &Display->Source.CardSlot;
}

} // namespace Tavro
