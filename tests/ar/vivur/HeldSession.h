/*
 * Gives fight tests a session manager whose session is set by plain assignment, with no server and
 * no set-up behind it.
 */
#pragma once

#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>

namespace Tavro {

/// Holds one session, or none, as the session manager would between a start and a leave.
class HeldSession final : public ICombinerSessionManager {
public:
    static void Describe(TypeBuilder<HeldSession>& type) { type.NoMembers(); }
    // The caller borrows this pointer: it is null while the member is empty and dangles once the
    // member is reset.
    CombinerCombatSession* Session() const override { return session.get(); }
    CombinerCombatContext* Context() const override { return nullptr; }
    CombinerAnalytics* Analytics() const override { return nullptr; }
    bool StartSetup(const CombinerCombatContext&) override { return false; }
    // This and the two calls below drop their callback without running it, so a test cannot wait
    // for an answer from them.
    void StartCombat(const std::string&, Callback<void(const StartVivurCombatResult&)>) override {}
    void LeaveCombat(Callback<void(const LeaveVivurCombatResult&)>) override {}
    void GetRewards(Callback<void(const GetVivurCombatRewardsResult&)>) override {}

    std::unique_ptr<CombinerCombatSession> session;
};

} // namespace Tavro
