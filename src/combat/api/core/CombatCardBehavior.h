#pragma once

#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2.h"

#include <optional>

namespace Corvane::SharedProtos::Settings {
struct CombatCardBehaviorV2TemplateProto;
}

namespace Tavro {

/// Deals a fixed amount, or as much as a stat.
struct CombatCardAttackBehavior {
    bool TargetsOpponent() const { return Target == Protos::CombatV2::CombatTargetV2::COMBAT_TARGET_OPPONENT; }

    int32_t Damage = 0;
    float Multiplier = 0;
    Protos::CombatV2::CombatTargetV2 Target{};
    Protos::CombatV2::CombatStatV2 Stat{};
};

/// Gives a fixed amount of armour, or as much as a stat.
struct CombatCardDefendBehavior {
    int32_t Armor = 0;
    float Multiplier = 0;
    Protos::CombatV2::CombatStatV2 Stat{};
};

struct CombatCardModifyStatBehavior {
    int32_t Delta = 0;
    bool TargetsOpponent = false;
    Protos::CombatV2::CombatStatV2 Stat{};
};

struct CombatCardTransferStatBehavior {
    bool IsFromSelf() const { return FromTarget == Protos::CombatV2::CombatTargetV2::COMBAT_TARGET_SELF; }
    bool IsFromOpponent() const { return FromTarget == Protos::CombatV2::CombatTargetV2::COMBAT_TARGET_OPPONENT; }
    bool IsToSelf() const { return ToTarget == Protos::CombatV2::CombatTargetV2::COMBAT_TARGET_SELF; }
    bool IsToOpponent() const { return ToTarget == Protos::CombatV2::CombatTargetV2::COMBAT_TARGET_OPPONENT; }

    int32_t Delta = 0;
    Protos::CombatV2::CombatTargetV2 FromTarget{};
    Protos::CombatV2::CombatTargetV2 ToTarget{};
    Protos::CombatV2::CombatStatV2 FromStat{};
    Protos::CombatV2::CombatStatV2 ToStat{};
};

struct CombatCardAddToDeckBehavior {
    int32_t Count = 0;
    std::string Card; ///< A template id.
    Protos::CombatV2::CombatTargetV2 Target{};
};

struct CombatCardRemoveFromDeckBehavior {};

/// One effect of a card. At most one kind is present, and none for the kinds that the client does not show.
struct CombatCardBehavior {
    CombatCardBehavior() = default;
    explicit CombatCardBehavior(const Protos::CombatV2::CombatCardBehaviorV2Proto& proto);
    explicit CombatCardBehavior(const Protos::Settings::CombatCardBehaviorV2TemplateProto& proto);

    std::optional<CombatCardAttackBehavior> AttackBehavior;
    std::optional<CombatCardDefendBehavior> DefendBehavior;
    std::optional<CombatCardModifyStatBehavior> ModifyStatBehavior;
    std::optional<CombatCardTransferStatBehavior> TransferStatBehavior;
    std::optional<CombatCardAddToDeckBehavior> AddToDeckBehavior;
    std::optional<CombatCardRemoveFromDeckBehavior> RemoveFromDeckBehavior;
    bool IsMultiTurnUpkeepBehavior = false; ///< Acts in later upkeep phases, not when the card is played.
};

} // namespace Tavro
