/*
 * Shows how the fight ended, plays out its rewards and leads back to the map. Rewards may come
 * early through Prepare or later through SetRewards; ConfigureViews sends early ones through
 * SetRewards too, so both follow one path. Experience bars fill first, then the collect button
 * appears if other rewards remain. CollectRewards checks the streak mission, adds its rewards and
 * starts the reward sequence. The ways out meet in Dismiss, which acts only once.
 */
#include "combat/screens/CombatResultsViewController.h"

#include "core/api/state/IGameStateManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/rewards/IRewardsSequencer.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/streaks/GetStreaksResult.h"
#include "missions/api/streaks/IStreaksManager.h"
#include "protocol/combatv2/CombatV2.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "widgets/lootbox/LootBoxViewControllerOptions.h"
#include "widgets/xp/XpBoostBar.h"

namespace Tavro {

void CombatResultsViewController::Describe(TypeBuilder<CombatResultsViewController>& type)
{
    using Self = CombatResultsViewController;
    type.Field<&Self::m_playerXpBoostBar>(Optional)
        .Field<&Self::m_lumariXpBoostBar>(Optional)
        .Field<&Self::m_resultVictoryText>()
        .Field<&Self::m_resultDefeatText>()
        .Field<&Self::m_victoryText>()
        .Field<&Self::m_defeatText>()
        .Field<&Self::m_missionTemplateID>()
        .Field<&Self::m_resultParticleFX>()
        .Field<&Self::m_collectRewardsButton>()
        .Field<&Self::m_defeatDelaySeconds>()
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_streaksManager)
        .Inject(&Self::m_rewardsSequencer);
}

// Both bars are optional. Dropping the absent ones here spares the callers a null test.
std::vector<Ref<XpBoostBar>> CombatResultsViewController::XpBars() const
{
    std::vector<Ref<XpBoostBar>> bars;
    for (const Ref<XpBoostBar>& bar : {m_playerXpBoostBar, m_lumariXpBoostBar}) {
        if (bar)
            bars.push_back(bar);
    }
    return bars;
}

void CombatResultsViewController::Prepare(CombatResult result, std::optional<CombatRewards> rewards)
{
    m_result = result;
    m_rewards = std::move(rewards);
    // Hidden until SetRewards or OnRewardsReady decides that the player needs it.
    m_collectRewardsButton->GetSceneObject().SetActive(false);
    for (const Ref<XpBoostBar>& bar : XpBars()) {
        bar->Configure();
        bar->SetVisibility(false);
    }
}

void CombatResultsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_collectRewardsButton->OnTap() += {this, &CombatResultsViewController::CollectRewards};
    m_collectRewardsButton->GetSceneObject().SetActive(false);
    for (const Ref<XpBoostBar>& bar : XpBars())
        bar->OnCollectXpComplete += {this, &CombatResultsViewController::OnRewardsReady};
}

void CombatResultsViewController::ViewWillUnload()
{
    // Removes the same handlers that ViewWillLoad added, so a later load does not subscribe them
    // twice.
    m_collectRewardsButton->OnTap() -= {this, &CombatResultsViewController::CollectRewards};
    for (const Ref<XpBoostBar>& bar : XpBars())
        bar->OnCollectXpComplete -= {this, &CombatResultsViewController::OnRewardsReady};
    UIViewController::ViewWillUnload();
}

void CombatResultsViewController::ConfigureViews()
{
    // A result other than a loss or a win leaves both texts as they were authored.
    if (m_result == CombatResult::COMBAT_RESULT_LOSE) {
        m_resultVictoryText->GetSceneObject().SetActive(false);
        m_resultDefeatText->GetSceneObject().SetActive(true);
        m_resultDefeatText->SetText(m_defeatText);
    } else if (m_result == CombatResult::COMBAT_RESULT_WIN) {
        m_resultDefeatText->GetSceneObject().SetActive(false);
        m_resultVictoryText->GetSceneObject().SetActive(true);
        m_resultVictoryText->SetText(m_victoryText);
    }
    // Rewards that came before the screen would otherwise never be shown, nor let the player leave.
    if (m_rewards)
        SetRewards(std::exchange(m_rewards, std::nullopt));
}

void CombatResultsViewController::SetRewards(std::optional<CombatRewards> rewards)
{
    // Once rewards are held, later ones are ignored. That is why ConfigureViews empties m_rewards
    // before passing its contents here; otherwise this test would drop them.
    if (m_rewards)
        return;
    if (!rewards) {
        // The rewards failed: the collect button is the way back to the map.
        m_collectRewardsButton->GetSceneObject().SetActive(true);
        // m_rewards stays empty, so a tap makes CollectRewards dismiss the screen directly.
        return;
    }
    // An empty list is not a failure: there is nothing to collect, so the screen closes by itself
    // after the delay, whatever the result.
    if (rewards->Rewards.empty()) {
        StartRoutine(DismissAfterDelay());
        return;
    }
    m_rewards = std::move(rewards);
    const auto isValid = [](const Reward& reward) { return reward.IsValid(); };
    // Invalid rewards count towards neither flag. If all are invalid, both flags are false and the
    // flow goes on to CollectRewards without a tap.
    m_hasNonXpRewards =
        std::ranges::any_of(m_rewards->Rewards, [&](const Reward& r) { return isValid(r) && !r.IsXPReward(); });
    m_hasXpRewards =
        std::ranges::any_of(m_rewards->Rewards, [&](const Reward& r) { return isValid(r) && r.IsXPReward(); });
    for (const Ref<XpBoostBar>& bar : XpBars()) {
        bar->SetVisibility(m_hasXpRewards);
        if (m_hasXpRewards)
            bar->SetRewards(m_rewards->Rewards);
    }
    // Without experience no bar has anything to complete, so the next step is called directly.
    if (!m_hasXpRewards)
        OnRewardsReady();
}

Routine CombatResultsViewController::DismissAfterDelay()
{
    co_await WaitSeconds(m_defeatDelaySeconds);
    Dismiss();
}

void CombatResultsViewController::OnRewardsReady()
{
    const auto bars = XpBars();
    // Each bar reports for itself. With two bars, the first report stops here and the one that
    // finds both complete goes on.
    if (m_hasXpRewards && std::ranges::any_of(bars, [](const Ref<XpBoostBar>& bar) { return !bar->IsComplete(); }))
        return;
    // Experience alone needs no tap, as the bars have already shown it.
    if (m_hasNonXpRewards)
        m_collectRewardsButton->GetSceneObject().SetActive(true);
    else
        CollectRewards();
}

void CombatResultsViewController::CollectRewards()
{
    // Reached from the button after the rewards failed to arrive.
    if (!m_rewards) {
        Dismiss();
        return;
    }
    // Blocks another tap while the streak request is under way, which would start a second
    // turn-in.
    m_collectRewardsButton->SetInteractable(false);
    m_streaksManager->TryTurnInStreakMission(m_missionTemplateID, {this, &CombatResultsViewController::OnStreakChecked},
                                             {this, &CombatResultsViewController::OnStreakTurnedIn});
}

void CombatResultsViewController::OnStreakChecked(const std::vector<Reward>* streakRewards, bool isAvailable)
{
    // A copy, so streak rewards are added for the presentation and m_rewards keeps only the
    // fight's own.
    std::vector<Reward> rewards = m_rewards->Rewards;
    if (!isAvailable) {
        PresentRewards(std::move(rewards), std::nullopt);
        return;
    }
    // The list may be null even when the streak is available; then only the fight's rewards are
    // shown.
    if (streakRewards)
        std::ranges::copy_if(*streakRewards, std::back_inserter(rewards), &Reward::IsValid);
    // The merged rewards move into the callback, because this method returns before they are
    // needed if the answer comes later.
    m_streaksManager->GetStreaks(
        {this, [this, rewards = std::move(rewards)](const GetStreaksResult& result) mutable {
             std::optional<MissionDetails> details;
             // Takes the first entry whose mission has the authored template. No list or no match
             // leaves the details empty, and the rewards are still presented.
             for (const MissionDetails& entry : result.MissionDetails.value_or(std::vector<MissionDetails>())) {
                 if (entry.Mission && entry.Mission->Proto.MissionTemplateId == m_missionTemplateID) {
                     details = entry;
                     break;
                 }
             }
             PresentRewards(std::move(rewards), std::move(details));
         }});
}

void CombatResultsViewController::OnStreakTurnedIn(const std::optional<MissionDetails>& missionDetails)
{
    // The signal goes out only when the turn-in yields mission details.
    if (missionDetails)
        m_signalBus->Fire(MissionDidTurnInSignal{missionDetails->MissionId});
}

void CombatResultsViewController::PresentRewards(std::vector<Reward> rewards,
                                                 std::optional<MissionDetails> missionDetails)
{
    LootBoxViewControllerOptions options(rewards, LootBoxID(LootBoxType::Combat), {}, std::move(missionDetails),
                                         LootBoxRewardType::Combat);
    // Dismiss is handed over as a callback, so the sequence leaves the screen by the same way as
    // the other paths.
    m_rewardsSequencer->StartSequence(std::move(options), {this, &CombatResultsViewController::Dismiss}, nullptr);
}

void CombatResultsViewController::Dismiss()
{
    // The delay, the button and the reward sequence can each lead here. Setting and testing the
    // flag in one step makes later calls do nothing, so the state change and the base dismissal
    // are not repeated.
    if (std::exchange(m_isDismissed, true))
        return;
    m_collectRewardsButton->SetDisabled(true);
    for (const Ref<ParticleSystem>& effect : m_resultParticleFX) {
        if (effect)
            effect->Stop(false);
    }
    m_gameStateManager->SetState(GameState::Map);
    UIViewController::Dismiss();
}

} // namespace Tavro
