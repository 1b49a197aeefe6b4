#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Object.h"

#include <string>

namespace Tavro {

class CombinerAnalytics;
class CombinerCombatSession;
struct CombinerCombatContext;
struct GetVivurCombatRewardsResult;
struct LeaveVivurCombatResult;
struct StartVivurCombatResult;

/// Owns a vivur fight from its pre-fight screen to its end: the context, the analytics and the session.
class ICombinerSessionManager : public virtual Object {
public:
    /// None until the server accepted the start.
    virtual CombinerCombatSession* Session() const = 0;
    /// None outside a fight's set-up or play.
    virtual CombinerCombatContext* Context() const = 0;
    virtual CombinerAnalytics* Analytics() const = 0;
    /// False, with an error, while a set-up or a fight is under way.
    virtual bool StartSetup(const CombinerCombatContext& context) = 0;
    virtual void StartCombat(const std::string& combatID, Callback<void(const StartVivurCombatResult&)> callback) = 0;
    virtual void LeaveCombat(Callback<void(const LeaveVivurCombatResult&)> callback = {}) = 0;
    virtual void GetRewards(Callback<void(const GetVivurCombatRewardsResult&)> callback) = 0;
};

} // namespace Tavro
