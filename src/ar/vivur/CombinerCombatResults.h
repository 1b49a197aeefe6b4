/*
 * Carries the outcome of the vivur combat requests back to the caller. A result is built either
 * from a bare status or from the reply message, which supplies the status and, where the type has
 * one, a payload. A result built from a bare status holds no payload, so the optional has to be
 * tested before it is read.
 */
#pragma once

#include "account/api/progression/ProgressionRewards.h"
#include "protocol/Protos.h"
#include "protocol/vivur/VivurRpc.h"

#include <optional>
#include <vector>

namespace Tavro {

/// How a start went.
struct StartVivurCombatResult {
    using StatusType = Protos::Vivur::StartVivurCombatOutProto_Status;

    explicit StartVivurCombatResult(StatusType status)
        : Status(status)
    {
    }
    explicit StartVivurCombatResult(const Protos::Vivur::StartVivurCombatOutProto& reply)
        : Status(reply.Status)
        , CombatProto(reply.Combat ? std::optional(*reply.Combat) : std::nullopt)
    {
    }
    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    // Filled independently of Status: a successful reply without a combat message leaves this
    // empty, so DidSucceed() alone does not permit a dereference. It is a copy and can outlive the
    // reply.
    std::optional<Protos::Vivur::VivurCombatProto> CombatProto;
};

/// How a poll went, with the whole reply.
struct UpdateVivurCombatResult {
    using StatusType = Protos::Vivur::UpdateVivurCombatOutProto_Status;

    explicit UpdateVivurCombatResult(StatusType status)
        : Status(status)
    {
    }
    explicit UpdateVivurCombatResult(const Protos::Vivur::UpdateVivurCombatOutProto& reply)
        : Status(reply.Status)
        , RawProto(reply)
    {
    }
    bool DidSucceed() const { return Status == StatusType::SUCCESS; }
    // Points into RawProto, so it is valid only while this result lives and RawProto is unchanged.
    // Null when the result was built from a bare status or the reply carried no combat message.
    const Protos::Vivur::VivurCombatProto* CombatProto() const { return RawProto ? RawProto->Combat.Get() : nullptr; }

    StatusType Status{};
    std::optional<Protos::Vivur::UpdateVivurCombatOutProto> RawProto;
};

struct LeaveVivurCombatResult {
    using StatusType = Protos::Vivur::LeaveVivurCombatOutProto_Status;

    explicit LeaveVivurCombatResult(StatusType status)
        : Status(status)
    {
    }
    explicit LeaveVivurCombatResult(const Protos::Vivur::LeaveVivurCombatOutProto& reply)
        : Status(reply.Status)
    {
    }

    StatusType Status{};
};

/// How collecting the rewards went; the rewards come from the reply's loot.
struct GetVivurCombatRewardsResult {
    using StatusType = Protos::Vivur::GetVivurCombatRewardsOutProto_Status;

    explicit GetVivurCombatRewardsResult(StatusType status)
        : Status(status)
    {
    }
    explicit GetVivurCombatRewardsResult(const Protos::Vivur::GetVivurCombatRewardsOutProto& reply);
    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    std::optional<std::vector<Reward>> Rewards;
};

} // namespace Tavro
