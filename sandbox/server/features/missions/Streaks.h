#pragma once

#include "protocol/Protos.h"
#include "protocol/mission/Mission.h"
#include "sandbox/server/Server.h"

// The daily streaks: missions that reward one step a day, here the daily combat win and the daily login.

namespace Sandbox {

/// The player's streak missions, kept with the account.
struct StreaksState {
    static void Describe(TypeBuilder<StreaksState>& type);

    bool isStocked = false;
    std::vector<Protos::Mission::MissionDetailsProto> missions;
    int64_t nextMissionId = 1;
};

/// A won fight counts one step of the daily win streak, once a day; the step's reward then waits to be turned in.
void RecordCombatWin(Server& server, Account& account);
/// The player logs in on a new day: the login streak counts the day, and that day's reward waits.
void RecordDailyLogin(Server& server, Account& account);

} // namespace Sandbox
