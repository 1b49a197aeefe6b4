/*
 * Turns a card template message into a plain value with its display and behaviors already
 * converted. FromTemplate is a pure conversion that keeps no link to the message's parts.
 */
#pragma once

#include "combat/api/core/CombatCardBehavior.h"
#include "combat/api/core/CombatCardDisplay.h"
#include "protocol/combatv2/CombatV2Fwd.h"

namespace Tavro {

/// A card's template.
struct CombatCardData {
    static CombatCardData FromTemplate(const std::string& templateId,
                                       const Protos::Settings::CombatCardV2TemplateProto& proto)
    {
        // The initializers must keep the order in which the members are declared. Building the
        // behaviors from an iterator pair lets the explicit CombatCardBehavior constructor run on
        // each element, in message order.
        return {
            .TemplateId = templateId,
            .Card = proto.CombatCard,
            .EnergyCost = proto.CombatCost.OrDefault().EnergyCost,
            .Display = CombatCardDisplay(proto.CombatCardDisplay.OrDefault()),
            .Behaviors = std::vector<CombatCardBehavior>(proto.Behaviors.begin(), proto.Behaviors.end()),
            .PlayerAction = proto.PlayerAction,
            .OpponentAction = proto.OpponentAction,
        };
    }

    std::string TemplateId;
    Protos::CombatV2::CombatCardV2 Card{};
    // Zero also when the template has no cost message, so a free card and one without a cost look
    // the same.
    int32_t EnergyCost = 0;
    CombatCardDisplay Display;
    std::vector<CombatCardBehavior> Behaviors;
    Protos::CombatV2::CombatCardActionV2 PlayerAction{};
    Protos::CombatV2::CombatCardActionV2 OpponentAction{};
};

} // namespace Tavro
