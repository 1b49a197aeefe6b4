#pragma once

#include "combat/api/core/CombatRewards.h"
#include "missions/api/MissionDetails.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class ParticleSystem;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IGameStateManager;
class IStreaksManager;
class IRewardsSequencer;
class UIButton;
class XpBoostBar;

/// The end of a fight: won or lost, the XP bars of the player and the buddy, the other rewards to collect, the
/// daily win streak, and then back to the map.
class CombatResultsViewController final : public UIViewController {
public:
    using CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult;

    static void Describe(TypeBuilder<CombatResultsViewController>& type);

    void Prepare(CombatResult result, std::optional<CombatRewards> rewards);
    /// Only the first rewards with a value count.
    void SetRewards(std::optional<CombatRewards> rewards);
    void CollectRewards();
    void Dismiss() override;

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    std::vector<Ref<XpBoostBar>> XpBars() const;
    void OnRewardsReady();
    void OnStreakChecked(const std::vector<Reward>* streakRewards, bool isAvailable);
    void OnStreakTurnedIn(const std::optional<MissionDetails>& missionDetails);
    void PresentRewards(std::vector<Reward> rewards, std::optional<MissionDetails> missionDetails);
    Routine DismissAfterDelay();

    Ref<XpBoostBar> m_playerXpBoostBar;
    Ref<XpBoostBar> m_lumariXpBoostBar;
    Ref<Nerin::UITextView> m_resultVictoryText;
    Ref<Nerin::UITextView> m_resultDefeatText;
    std::string m_victoryText;
    std::string m_defeatText;
    std::string m_missionTemplateID = "MISSION_STREAKS_DAILY_WIN_COMBAT";
    std::vector<Ref<ParticleSystem>> m_resultParticleFX;
    Ref<UIButton> m_collectRewardsButton;
    float m_defeatDelaySeconds = 3;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<IStreaksManager> m_streaksManager;
    Ref<IRewardsSequencer> m_rewardsSequencer;

    CombatResult m_result{};
    std::optional<CombatRewards> m_rewards;
    bool m_hasNonXpRewards = false;
    bool m_hasXpRewards = false;
    bool m_isDismissed = false;
};

} // namespace Tavro
