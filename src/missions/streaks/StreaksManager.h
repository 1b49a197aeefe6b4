#pragma once

#include "inventory/api/rewards/Reward.h"
#include "missions/api/streaks/GetStreaksResult.h"
#include "missions/api/streaks/IStreaksManager.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"

namespace Tavro {

class IFTUEState;
class INarrativeManager;
class IRPCManager;
class IQueuedMessageManager;
class UIWindow;

/// Asks the server for the streak missions.
class IStreaksService : public virtual Object {
public:
    virtual void GetStreaks(Callback<void(const GetStreaksResult&)> resultCallback) = 0;
};

class VXStreaksService final : public IStreaksService {
public:
    static void Describe(TypeBuilder<VXStreaksService>& type);

    void GetStreaks(Callback<void(const GetStreaksResult&)> resultCallback) override;

private:
    Ref<IRPCManager> m_rpcManager;
};

/// Keeps the last list of streaks, tells whether a streak's next step or its reward is due, and turns one in.
class StreaksManager final : public IStreaksManager {
public:
    static void Describe(TypeBuilder<StreaksManager>& type);

    void GetStreaks(Callback<void(const GetStreaksResult&)> resultCallback) override;
    const std::optional<std::vector<MissionDetails>>& StreakMissionsDetails() const override
    {
        return m_streakMissionsDetails;
    }
    void CheckNextTierReady(const std::string& missionTemplateID, StreakCallback callback,
                            bool refreshStreaks) override;
    void CheckRewardsAvailable(const std::string& missionTemplateID, StreakCallback callback,
                               bool refreshStreaks) override;
    void TryTurnInStreakMission(const std::string& missionTemplateID,
                                Callback<void(const std::vector<Reward>*, bool)> callback,
                                Callback<void(const std::optional<MissionDetails>&)> onSignalFired) override;

    /// Queues the login streak's screen when its reward waits.
    void PresentLoginBonusView();

    /// The first streak whose template id contains the asked one.
    static const MissionDetails* FindStreak(const std::string& missionTemplateID,
                                            const std::optional<std::vector<MissionDetails>>& list);
    static bool IsNextTierReady(const MissionDetails* streak);
    static bool AreRewardsAvailable(const MissionDetails* streak);

private:
    void Check(const std::string& missionTemplateID, StreakCallback callback, bool refreshStreaks,
               bool (*evaluate)(const MissionDetails*));
    void TurnIn(const MissionDetails& streak, Callback<void(const std::vector<Reward>*, bool)> callback,
                Callback<void(const std::optional<MissionDetails>&)> onSignalFired);

    std::string m_missionTemplateID = "MISSION_STREAKS_DAILY_LOGIN";
    std::optional<std::vector<MissionDetails>> m_streakMissionsDetails;
    Ref<IStreaksService> m_streaksService;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<UIWindow> m_uiWindow;
    Ref<IQueuedMessageManager> m_queuedMessageManager;
};

/// After each login outside the first-time experience, offers the login streak's reward when one waits.
class LoginBonusPresenter final : public virtual Object, public ISignalListener<LoginDidSucceedSignal> {
public:
    static void Describe(TypeBuilder<LoginBonusPresenter>& type);

    void OnSignalFired(const LoginDidSucceedSignal&) override;

private:
    Ref<StreaksManager> m_streaksManager;
    Ref<IFTUEState> m_ftueState;
};

} // namespace Tavro
