#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Object.h"

#include <optional>
#include <span>

namespace Tavro {

class CombinerAnalytics;
class VivurCombatPlayerAction;
class VivurCombatPlayerMovement;
struct CombinerCombatContext;
struct GetVivurCombatRewardsResult;
struct LeaveVivurCombatResult;
struct StartVivurCombatResult;
struct UpdateVivurCombatResult;

/// The server's vivur fight: start, poll, leave and collect. Each callback is called once, unless the request is
/// lost in transport; an empty callback is not called.
class ICombinerCombatService : public virtual Object {
public:
    virtual void StartCombat(const CombinerCombatContext& context,
                             Callback<void(const StartVivurCombatResult&)> callback) = 0;
    virtual void LeaveCombat(const CombinerCombatContext& context, const CombinerAnalytics& analytics,
                             Callback<void(const LeaveVivurCombatResult&)> callback) = 0;
    /// The request is whole when this returns, so the caller may clear its lists.
    virtual void UpdateCombat(const CombinerCombatContext& context, std::optional<int32_t> lastCombatLogIndex,
                              std::span<const VivurCombatPlayerAction> predictions,
                              std::span<const VivurCombatPlayerMovement> movements,
                              Callback<void(const UpdateVivurCombatResult&)> callback) = 0;
    virtual void GetRewards(const CombinerCombatContext& context, const CombinerAnalytics& analytics,
                            Callback<void(const GetVivurCombatRewardsResult&)> callback) = 0;
};

} // namespace Tavro
