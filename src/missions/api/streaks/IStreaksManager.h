#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Object.h"

#include <optional>
#include <vector>

namespace Tavro {

struct GetStreaksResult;
struct MissionDetails;
class Reward;

/// The player's streaks: missions that reward coming back day after day. It keeps the last list it was sent.
class IStreaksManager : public virtual Object {
public:
    using StreakCallback = Callback<void(const std::optional<MissionDetails>&, bool)>;

    virtual void GetStreaks(Callback<void(const GetStreaksResult&)> resultCallback) = 0;
    /// None until the first successful fetch.
    virtual const std::optional<std::vector<MissionDetails>>& StreakMissionsDetails() const = 0;
    /// The streak's details, and whether its next step counts from now.
    virtual void CheckNextTierReady(const std::string& missionTemplateID, StreakCallback callback,
                                    bool refreshStreaks) = 0;
    /// The streak's details, and whether a reward is waiting.
    virtual void CheckRewardsAvailable(const std::string& missionTemplateID, StreakCallback callback,
                                       bool refreshStreaks) = 0;
    /// Turns the streak in when a reward is waiting. The flag says that a turn-in was made, not that it succeeded;
    /// `onSignalFired` follows only a successful one.
    virtual void TryTurnInStreakMission(const std::string& missionTemplateID,
                                        Callback<void(const std::vector<Reward>*, bool)> callback,
                                        Callback<void(const std::optional<MissionDetails>&)> onSignalFired) = 0;
};

} // namespace Tavro
