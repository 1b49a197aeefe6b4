/*
 * Shows an XP grant as a text and a bar that fills from the old XP to the new. SetRewards sums the
 * gains and starts the fill, the end of the fill triggers the collect animation, and that
 * animation's event reports completion. Where a stage cannot run, the chain skips ahead, so
 * completion is still reported. Configure must run before the bar is used for another grant.
 */
#include "account/progression/XpBoostBar.h"

#include "account/progression/IPlayerProgressionManager.h"
#include "characters/loadout/ICharacterLoadoutManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"

namespace Tavro {

namespace {

const AnimatorName COLLECT_TRIGGER("Collect");

} // namespace

void XpBoostBar::Describe(TypeBuilder<XpBoostBar>& type)
{
    type.Field<&XpBoostBar::m_isRobotBar>()
        .Field<&XpBoostBar::m_progressBar>()
        .Field<&XpBoostBar::m_gainText>()
        .Field<&XpBoostBar::m_animator>(Optional)
        .Inject(&XpBoostBar::m_progressionManager)
        .Inject(&XpBoostBar::m_characterLoadoutManager)
        .Method<&XpBoostBar::OnCollectXpCompleteEvent>();
}

void XpBoostBar::Configure()
{
    // Without this reset, a reused bar would count as complete and its next completion would be
    // swallowed.
    m_isComplete = false;
    m_gainText->SetText("");
}

void XpBoostBar::SetVisibility(bool isVisible)
{
    GetSceneObject().SetActive(isVisible);
}

XpBoostBar::Gains XpBoostBar::GainsOf(const std::vector<Reward>& rewards) const
{
    Gains gains;
    for (const Reward& reward : rewards) {
        // The same rewards carry separate amounts for robot and player, and a bar adds up only its
        // own kind.
        if (m_isRobotBar) {
            gains.base += reward.NonPlayerBaseXpGain();
            gains.boost += reward.NonPlayerBoostXpGain();
            gains.social += reward.NonPlayerSocialXpGain();
        } else {
            gains.base += reward.BaseXpGain();
            gains.boost += reward.NonSocialPlayerXpBoostGain();
            gains.social += reward.SocialPlayerXpBoostGain();
        }
    }
    return gains;
}

void XpBoostBar::SetRewards(const std::vector<Reward>& rewards)
{
    const Gains gains = GainsOf(rewards);
    m_gainText->SetText(fmt::format("+{} XP", gains.Total()));
    const auto info =
        m_isRobotBar
            ? m_progressionManager->TryGetProgressionInfo(m_characterLoadoutManager->BuddyCharacter().Character)
            : m_progressionManager->TryGetProgressionInfo(
                  Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT);
    // With no progression there is nothing to fill, but the presenter still waits for the
    // completion event.
    if (!info) {
        OnFillFinished();
        return;
    }
    // The server has added the XP already: the bar runs from before the grant to now, within the current level.
    const int64_t floor = info->RequirementOf(info->CurrentLevel);
    // The span is at least 1, which keeps the clamps' bounds in order. Take a level from 1000 to
    // 3000 XP, 1200 XP now and a gain of 500: the span is 2000, before is -300 clamped to 0, and
    // after is 200.
    const int64_t span = std::max<int64_t>(1, info->NextLevelXPRequirement() - floor);
    const float before = float(std::clamp<int64_t>(info->CurrentXP - gains.Total() - floor, 0, span));
    const float after = float(std::clamp<int64_t>(info->CurrentXP - floor, 0, span));
    m_progressBar->Set(before, float(span), false);
    m_progressBar->Set(after, true, true, {this, &XpBoostBar::OnFillFinished});
}

void XpBoostBar::OnFillFinished()
{
    // An animator that is missing or inactive would never play the clip that reports completion,
    // so the event is raised directly.
    if (m_animator && m_animator->GetSceneObject().IsActiveInHierarchy())
        m_animator->SetTrigger(COLLECT_TRIGGER);
    else
        OnCollectXpCompleteEvent();
}

void XpBoostBar::OnCollectXpCompleteEvent()
{
    // The flag is set before listeners are told, so IsComplete is already true for them, and a
    // second call does nothing.
    if (std::exchange(m_isComplete, true))
        return;
    OnCollectXpComplete();
}

} // namespace Tavro
