/*
 * Lets a test decide, through gmock expectations, what each streak call does; a callback runs only
 * if the test's own action invokes it.
 */
#pragma once

#include "missions/api/MissionDetails.h"
#include "missions/api/streaks/GetStreaksResult.h"
#include "missions/api/streaks/IStreaksManager.h"

#include <gmock/gmock.h>

namespace Tavro {

/// For screens that turn in a streak that the sandbox's server does not hold.
class MockStreaksManager : public IStreaksManager {
public:
    MOCK_METHOD(void, GetStreaks, (Callback<void(const GetStreaksResult&)> resultCallback), (override));
    // gmock has no built-in default for a reference return, so a test must set an action, such as
    // ReturnRef, before this is called.
    MOCK_METHOD(const std::optional<std::vector<MissionDetails>>&, StreakMissionsDetails, (), (const, override));
    MOCK_METHOD(void, CheckNextTierReady,
                (const std::string& missionTemplateID, StreakCallback callback, bool refreshStreaks), (override));
    MOCK_METHOD(void, CheckRewardsAvailable,
                (const std::string& missionTemplateID, StreakCallback callback, bool refreshStreaks), (override));
    // The first callback type holds a comma, so it has its own parentheses; without them the macro
    // would split it into two parameters.
    MOCK_METHOD(void, TryTurnInStreakMission,
                (const std::string& missionTemplateID, (Callback<void(const std::vector<Reward>*, bool)> callback),
                 Callback<void(const std::optional<MissionDetails>&)> onSignalFired),
                (override));
};

} // namespace Tavro
