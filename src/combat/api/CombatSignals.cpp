/*
 * Fills combat signals from server replies and from the combat context. The two From functions
 * translate a rewards reply, granted or refused, and share one helper for the next raid's start,
 * while the join and finish signals share another that reads the combat type from their context.
 */
#include "combat/api/CombatSignals.h"
#include "combat/api/core/CombatRewards.h"
#include "combat/api/session/ICombatContext.h"
#include "core/api/util/TimeUtility.h"
#include "engine/base/DateTime.h"
#include "protocol/combatv2/CombatV2Rpc.h"

namespace Tavro {
namespace {

std::optional<DateTime> NextRaidStartTimeOf(const Protos::CombatV2::GetCombatRewardsV2OutProto& reply)
{
    const auto* rewards = reply.Rewards.Get();
    // The start time sits inside the rewards, so a reply without them has none either. Zero or a
    // negative value counts as no next raid and must not reach the conversion, or it would come
    // out as a real date.
    if (!rewards || rewards->NextRaidCombatStartMs <= 0)
        return std::nullopt;
    return TimeUtility::ServerUnixTimeToUTC(rewards->NextRaidCombatStartMs);
}

// Works for a signal of any type that has a CombatContext member, which spares the signals a
// common base.
template <class Signal>
Protos::CombatV2::CombatV2Proto_CombatType CombatTypeOf(const Signal& signal)
{
    return signal.CombatContext ? signal.CombatContext->CombatType() : Protos::CombatV2::CombatV2Proto_CombatType{};
}

} // namespace

Protos::CombatV2::CombatV2Proto_CombatType CombatDidJoinSignal::CombatType() const
{
    return CombatTypeOf(*this);
}

Protos::CombatV2::CombatV2Proto_CombatType CombatDidFinishSignal::CombatType() const
{
    return CombatTypeOf(*this);
}

// Rewards gets an object even when the reply has none, so a receiver can read it without a null
// check. DidReceiveRewards is what tells empty rewards from received ones.
CombatDidReceiveRewardsSignal
CombatDidReceiveRewardsSignal::From(const Protos::CombatV2::GetCombatRewardsV2OutProto& reply,
                                    Protos::Tutorial::Tutorial tutorial)
{
    return {
        .Rewards =
            std::make_shared<const CombatRewards>(reply.Rewards ? CombatRewards(*reply.Rewards) : CombatRewards()),
        .CombatResult = reply.CombatResult,
        .DidReceiveRewards = reply.Rewards.OrDefault().ReceivedRewards,
        .NextRaidStartTime = NextRaidStartTimeOf(reply),
        .CombatTutorial = tutorial,
    };
}

// Result is the answer to the request and CombatResult the outcome of the fight. The next start
// time is still passed on if the refused reply carries it.
CombatDidNotReceiveRewardsSignal
CombatDidNotReceiveRewardsSignal::From(const Protos::CombatV2::GetCombatRewardsV2OutProto& reply)
{
    return {
        .Result = reply.Result, .CombatResult = reply.CombatResult, .NextRaidStartTime = NextRaidStartTimeOf(reply)};
}

} // namespace Tavro
