/*
 * Translates one behavior message, from a fight or from a card template, into the client's form.
 * Both constructors pass through the same Read, which fills the optional for the kind it finds and
 * then works out whether the behavior acts in upkeep.
 */
#include "combat/api/core/CombatCardBehavior.h"

#include "protocol/settings/ClientCombatV2GameMasterTemplates.h"

namespace Tavro {

namespace {

using namespace Protos::CombatV2;

/// A card in a fight and a card's template are different messages with the same members.
template <class Proto>
void Read(const Proto& proto, CombatCardBehavior& behavior)
{
    // Read sets what it finds and clears nothing, so it relies on a freshly constructed behavior.
    // A kind not asked for here leaves all the optionals empty.
    if (const auto attack = proto.AttackBehavior())
        behavior.AttackBehavior = {attack->Damage(), attack->DamageMultiplier, attack->Target, attack->Stat()};
    if (const auto defend = proto.DefendBehavior())
        behavior.DefendBehavior = {defend->Armor(), defend->ArmorMultiplier, defend->Stat()};
    if (const auto modify = proto.ModifyStatBehavior()) {
        const auto& target = modify->Target.OrDefault();
        // Whatever is not aimed at the opponent, a missing target included, gives false.
        behavior.ModifyStatBehavior = {modify->StatDelta, target.Target == CombatTargetV2::COMBAT_TARGET_OPPONENT,
                                       target.Stat};
    }
    if (const auto transfer = proto.TransferStatBehavior()) {
        const auto& from = transfer->From.OrDefault();
        const auto& to = transfer->To.OrDefault();
        // The values follow the member order: delta, both targets, then both stats. Swapping from
        // and to within a pair would still compile but reverse the transfer.
        behavior.TransferStatBehavior = {transfer->StatDelta, from.Target, to.Target, from.Stat, to.Stat};
    }
    if (const auto add = proto.AddToDeckBehavior())
        behavior.AddToDeckBehavior = {add->Count, add->CombatCard, add->Target};
    // This kind carries no data; its presence alone is the information.
    if (proto.RemoveFromDeckBehavior())
        behavior.RemoveFromDeckBehavior.emplace();

    const auto& repeat = proto.AddMultiTurnTarget;
    // Without AddAsMultiTurn this is false whatever the trigger. With it, a missing trigger
    // message counts as upkeep, while a message with another trigger gives false.
    behavior.IsMultiTurnUpkeepBehavior =
        proto.AddAsMultiTurn
        && (!repeat || repeat->Trigger == AddMultiTurnBehaviorTargetV2Proto::Types::Trigger::UPKEEP);
}

} // namespace

CombatCardBehavior::CombatCardBehavior(const CombatCardBehaviorV2Proto& proto)
{
    Read(proto, *this);
}

CombatCardBehavior::CombatCardBehavior(const Protos::Settings::CombatCardBehaviorV2TemplateProto& proto)
{
    Read(proto, *this);
}

} // namespace Tavro
