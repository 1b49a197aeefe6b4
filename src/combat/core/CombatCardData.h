/*
 * Gathers what one card template holds as plain value members, with defaults so that a new
 * CombatCardData starts empty instead of with indeterminate numbers.
 */
#pragma once

#include "combat/core/CombatCardBehavior.h"
#include "combat/core/CombatCardDisplay.h"
#include "protocol/combatv2/CombatV2Fwd.h"

namespace Tavro {

/// A card's template.
struct CombatCardData {
    std::string TemplateId;
    Protos::CombatV2::CombatCardV2 Card{};
    int32_t EnergyCost = 0;
    CombatCardDisplay Display;
    std::vector<CombatCardBehavior> Behaviors;
    Protos::CombatV2::CombatCardActionV2 PlayerAction{};
    Protos::CombatV2::CombatCardActionV2 OpponentAction{};
};

} // namespace Tavro
