/*
 * Runs two things side by side, the robot's animation and the level-up request, and joins them in
 * ShowRewardsButton. ViewDidLoad sends the request and OnLevelUpResult stores the answer, while
 * animation events from the model drive the badge and set m_animationsAreComplete. The skip button
 * opens as soon as the answer is in, the collect button only when the animation has reached its
 * activation event too. Both end in ShowRewards, which hands the rewards to the callback from
 * Prepare and dismisses the screen.
 */
#include "characters/screens/BotLevelUpViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/Timer.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "robots/art/CharacterHalvorn.h"
#include "robots/models/CharacterModel.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/View.h"

namespace Tavro {

// Objects marked Optional are tested before use, so a layout may leave them out; the two injected
// services are used without a test.
void BotLevelUpViewController::Describe(TypeBuilder<BotLevelUpViewController>& type)
{
    using Self = BotLevelUpViewController;
    type.Field<&Self::m_levelUpParticles>(Optional)
        .Field<&Self::m_skipButton>(Optional)
        .Field<&Self::m_levelBadgeAnimator>(Optional)
        .Field<&Self::m_shouldRevealTriggerHandle>()
        .Field<&Self::m_levelUpActivateTriggerHandle>()
        .Field<&Self::m_collectRewardsButton>(Optional)
        .Field<&Self::m_botNameTextView>(Optional)
        .Field<&Self::m_botHalvorn>(Optional)
        .Field<&Self::m_botHalvornFadeInSeconds>()
        .Field<&Self::m_botHalvornUIView>(Optional)
        .Field<&Self::m_currentLevelTextView>(Optional)
        .Field<&Self::m_nextLevelTextView>(Optional)
        .Field<&Self::m_nextLevelTextViewDropOutline>(Optional)
        .Field<&Self::m_botLevelUpActivateEventID>()
        .Field<&Self::m_showLevelDisplayEventID>()
        .Field<&Self::m_initialPoseAnimDuration>()
        .Field<&Self::m_continueStringID>()
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_contactTemplates);
}

// Has to run before the view loads, since the track chosen here decides which progression is shown
// and which level-up is requested.
void BotLevelUpViewController::Prepare(Protos::Player::PlayerProgressionTrackType trackType,
                                       LevelUpCompletion onCompleteCallback, Ref<CharacterHalvorn> characterHalvorn)
{
    m_track = trackType;
    m_onCompleteCallback = std::move(onCompleteCallback);
    m_alternateBotHalvorn = std::move(characterHalvorn);
}

void BotLevelUpViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    if (m_collectRewardsButton) {
        // Opacity and input are switched separately, here and in ShowRewardsButton, because hiding
        // a button does not stop its taps.
        m_collectRewardsButton->SetOpacity(0);
        m_collectRewardsButton->SetInteractable(false);
        m_collectRewardsButton->OnTap() += {this, &BotLevelUpViewController::OnCollectTapped};
    }
    if (m_skipButton) {
        m_skipButton->OnTap() += {this, &BotLevelUpViewController::OnSkipTapped};
        m_skipButton->SetOpacity(0);
        // A faded button still takes taps: skipping before the server answers would hand back no rewards.
        m_skipButton->SetInteractable(false);
    }
}

// Takes back the tap handlers added in ViewWillLoad, so the buttons hold none that point to this
// controller after unloading.
void BotLevelUpViewController::ViewWillUnload()
{
    if (m_collectRewardsButton)
        m_collectRewardsButton->OnTap().RemoveAllOf(*this);
    if (m_skipButton)
        m_skipButton->OnTap().RemoveAllOf(*this);
    UIViewController::ViewWillUnload();
}

void BotLevelUpViewController::ConfigureViews()
{
    // Must be set before UsesAlternateView is asked, which answers false without it. If the track
    // has no info, the name, levels and robot are left alone, yet ViewDidLoad still sends the
    // request.
    m_progressionInfo = m_progressionManager->TryGetProgressionInfo(m_track);
    if (!m_progressionInfo)
        return;
    const Protos::Common::Character character = m_progressionInfo->Template.Character;
    if (m_botNameTextView) {
        if (const ContactCharacterData* data = m_contactTemplates->TryGetContactCharacterData(character))
            m_botNameTextView->SetText(Localized(data->Name));
    }
    if (UsesAlternateView()) {
        ShowPresentersView();
        // The listener goes on before the animation is triggered, so that an early event is not
        // missed.
        AttachAnimationListener(m_alternateBotHalvorn->GetTargetInstance());
        StartRoutine(m_alternateBotHalvorn->TriggerStateAnimation(CharacterModelUIState::LevelUpActivate, 0, {}));
    } else if (m_botHalvorn) {
        // This robot first takes the level-up pose; OnIdlePoseFinished then triggers the
        // activation that the presenter's robot gets at once.
        m_botHalvorn->Configure(character, CharacterModelUIState::LevelUp, m_initialPoseAnimDuration,
                                {this, &BotLevelUpViewController::OnIdlePoseFinished});
        StartRoutine(GetHalvornTarget({this, &BotLevelUpViewController::AttachAnimationListener}));
        if (m_botHalvornUIView)
            m_botHalvornUIView->FadeIn(m_botHalvornFadeInSeconds);
    }
    // Both numbers come from the same stored info: with CurrentLevel 4 and EffectiveLevelFromXP()
    // 6 the badge goes from 4 to 6, even if several levels are gained at once.
    const std::string current = std::to_string(m_progressionInfo->CurrentLevel);
    const std::string next = std::to_string(m_progressionInfo->EffectiveLevelFromXP());
    if (m_currentLevelTextView)
        m_currentLevelTextView->SetText(current);
    for (const Ref<Nerin::UITextView>& text : {m_nextLevelTextView, m_nextLevelTextViewDropOutline}) {
        if (text)
            text->SetText(next);
    }
}

void BotLevelUpViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_progressionManager->LevelUpTrack(m_track, {this, &BotLevelUpViewController::OnLevelUpResult});
}

// Waits for the model instance to exist, but no longer than MODEL_WAIT_SECONDS. After a timeout
// the callback receives a null instance, which AttachAnimationListener ignores.
Routine BotLevelUpViewController::GetHalvornTarget(Callback<void(Ref<Transform>)> onComplete)
{
    Tarrow::Timer stopwatch(Tarrow::TimeScale::Scaled);
    stopwatch.Start();
    co_await WaitUntil([&] { return m_botHalvorn->GetTargetInstance() || stopwatch.Elapsed() > MODEL_WAIT_SECONDS; });
    onComplete(m_botHalvorn->GetTargetInstance());
}

void BotLevelUpViewController::AttachAnimationListener(Ref<Transform> instance)
{
    if (!instance)
        return;
    if (const Ref<CharacterModel> model = instance->GetComponentInChildren<CharacterModel>())
        model->AnimationEventDidTrigger += {this, &BotLevelUpViewController::OnAnimationEvent};
}

bool BotLevelUpViewController::UsesAlternateView() const
{
    // The presenter keeps its robot in view for a level-up of that robot; one that shows another robot, or none any
    // more, would power up the wrong robot or nothing at all, so this screen's own view takes over.
    return m_alternateBotHalvorn && m_alternateBotHalvorn->GetSceneObject().IsActiveInHierarchy() && m_progressionInfo
           && m_alternateBotHalvorn->CurrentCharacter() == m_progressionInfo->Template.Character;
}

void BotLevelUpViewController::ShowPresentersView()
{
    // The robot stands in the presenter's view, beneath this screen: the backdrop would hide it.
    if (const Ref<Nerin::View>& view = GetView(); view && view->Background())
        view->Background()->GetSceneObject().SetActive(false);
}

// Asks for the view again, because the presenter's robot may have been hidden or changed while the
// pose was playing.
void BotLevelUpViewController::OnIdlePoseFinished()
{
    if (UsesAlternateView())
        StartRoutine(m_alternateBotHalvorn->TriggerStateAnimation(CharacterModelUIState::LevelUpActivate, 0, {}));
    else if (m_botHalvorn)
        StartRoutine(m_botHalvorn->TriggerStateAnimation(CharacterModelUIState::LevelUpActivate, 0, {}));
}

// The event names are set in the layout and have to match those in the animation. The display
// event reveals the badge; the activation event raises its level and releases the wait in
// ShowRewardsButton.
void BotLevelUpViewController::OnAnimationEvent(const std::string& eventName)
{
    if (eventName == m_showLevelDisplayEventID) {
        if (m_levelBadgeAnimator)
            SetTrigger(*m_levelBadgeAnimator, m_shouldRevealTriggerHandle);
    } else if (eventName == m_botLevelUpActivateEventID) {
        // Set even without a badge or particles, since the collect button waits for this flag
        // alone.
        m_animationsAreComplete = true;
        if (m_levelBadgeAnimator)
            SetTrigger(*m_levelBadgeAnimator, m_levelUpActivateTriggerHandle);
        if (m_levelUpParticles)
            m_levelUpParticles->Play();
    }
}

void BotLevelUpViewController::OnLevelUpResult(const LevelUpTrackResult& result)
{
    m_result = result;
    // True as soon as one reward in one level is not XP; levels holding only XP, or no levels at
    // all, leave it false and the collect button then reads as continue.
    m_hasNonXpRewards = std::ranges::any_of(result.Rewards, [](const ProgressionRewards& level) {
        return std::ranges::any_of(level.Rewards, [](const Reward& reward) { return !reward.IsXPReward(); });
    });
    // Started after m_result is stored, because the routine dereferences it without a test.
    StartRoutine(ShowRewardsButton());
}

Routine BotLevelUpViewController::ShowRewardsButton()
{
    // Offered before the wait below, so the player can leave while the animation is still running.
    if (m_skipButton) {
        m_skipButton->SetInteractable(true);
        m_skipButton->FadeIn(BUTTON_FADE_SECONDS);
    }
    // A flag rather than a direct call, since the event may come before or after the server's
    // answer.
    co_await WaitUntil([this] { return m_animationsAreComplete; });
    // A failed level-up is reported by a toast, but the collect button still follows, so the
    // player can close the screen.
    if (!m_result->DidSucceed())
        m_signalBus->Fire(ShowUIToastSignal{EnumName(m_result->ResultStatus), UIToastType::Error});
    if (!m_collectRewardsButton)
        co_return;
    m_collectRewardsButton->SetInteractable(true);
    if (!m_hasNonXpRewards)
        m_collectRewardsButton->SetText(Localized(m_continueStringID));
    m_collectRewardsButton->FadeIn(BUTTON_FADE_SECONDS);
    if (m_skipButton) {
        // The collect button has taken over by now, so the two do not stay open together.
        m_skipButton->SetInteractable(false);
        m_skipButton->FadeOut(BUTTON_FADE_SECONDS);
    }
}

void BotLevelUpViewController::OnCollectTapped()
{
    // Blocks a second tap while the screen is being dismissed.
    m_collectRewardsButton->SetInteractable(false);
    ShowRewards();
}

void BotLevelUpViewController::OnSkipTapped()
{
    m_skipButton->SetInteractable(false);
    ShowRewards();
    if (m_botHalvornUIView)
        m_botHalvornUIView->FadeOut(m_botHalvornFadeInSeconds);
}

// Gathers the rewards of this track only and adds up its upgrade points: levels 5 and 6 bringing 1
// and 2 points give a single progression reward of 3. A level without a known number of points
// counts as 0.
void BotLevelUpViewController::ShowRewards()
{
    std::vector<Reward> rewards;
    int32_t upgradePoints = 0;
    // A missing result leaves the list empty and the points at 0, and the callback is still
    // called.
    if (m_result) {
        for (const ProgressionRewards& level : m_result->Rewards) {
            if (level.TrackType != m_track)
                continue;
            rewards.insert(rewards.end(), level.Rewards.begin(), level.Rewards.end());
            upgradePoints +=
                m_progressionManager->TryGetAcquiredUpgradePointsForLevel(m_track, level.Level).value_or(0);
        }
    }
    // Also true for an empty list, since none_of holds when there is nothing to test.
    const bool hasNoTypedReward =
        std::ranges::none_of(rewards, [](const Reward& reward) { return reward.Type() != Reward::Case::None; });
    std::optional<std::vector<ProgressionReward>> progressionRewards;
    // Three outcomes: with points, a list of one entry; with no points and no typed reward, an
    // empty list; with typed rewards but no points, no list at all. The callback can tell the last
    // two apart.
    if (upgradePoints >= 1 || hasNoTypedReward) {
        progressionRewards.emplace();
        if (upgradePoints > 0)
            progressionRewards->emplace_back(m_track, upgradePoints);
    }
    // Handed back once: the screen goes on fading after the first tap.
    if (const LevelUpCompletion onComplete = std::exchange(m_onCompleteCallback, {}))
        onComplete(LootBoxRewardType::BotLevelUp, std::move(rewards), std::move(progressionRewards));
    Dismiss();
}

} // namespace Tavro
