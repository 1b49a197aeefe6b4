#pragma once

#include "account/api/progression/IPlayerProgressionManager.h"
#include "account/api/progression/LevelUpTrackResult.h"
#include "account/api/progression/ProgressionReward.h"
#include "characters/api/screens/IBotScreens.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "inventory/api/rewards/LevelUpCompletion.h"
#include "inventory/api/rewards/Reward.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class ParticleSystem;
}

namespace Nerin {
class UITextView;
class UIView;
} // namespace Nerin

namespace Tavro {

class CharacterHalvorn;
class IContactGameMasterTemplates;
class UIButton;

/// A robot's level-up: its model strikes a pose and powers up, a badge shows the old and the new level, and the
/// server's rewards for the new levels are handed back to the rewards sequence with the upgrade points they bring.
class BotLevelUpViewController final : public UIViewController, public IBotLevelUpScreen {
public:
    static constexpr float BUTTON_FADE_SECONDS = 0.2f;
    static constexpr float MODEL_WAIT_SECONDS = 3;

    static void Describe(TypeBuilder<BotLevelUpViewController>& type);

    /// The alternate view is the presenter's own robot view: while it shows this track's robot, the robot powers up
    /// there, seen through this screen, whose own view stays hidden.
    void Prepare(Protos::Player::PlayerProgressionTrackType trackType, LevelUpCompletion onCompleteCallback,
                 Ref<CharacterHalvorn> characterHalvorn) override;

    /// The track whose level this screen raises.
    Protos::Player::PlayerProgressionTrackType Track() const { return m_track; }
    bool AnimationsAreComplete() const { return m_animationsAreComplete; }
    bool HasResult() const { return m_result.has_value(); }

private:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

    bool UsesAlternateView() const;
    void ShowPresentersView();
    Routine GetHalvornTarget(Callback<void(Ref<Transform>)> onComplete);
    void AttachAnimationListener(Ref<Transform> instance);
    void OnIdlePoseFinished();
    void OnAnimationEvent(const std::string& eventName);
    void OnLevelUpResult(const LevelUpTrackResult& result);
    Routine ShowRewardsButton();
    void OnCollectTapped();
    void OnSkipTapped();
    void ShowRewards();

    Ref<Engine::ParticleSystem> m_levelUpParticles;
    Ref<UIButton> m_skipButton;
    Ref<Animator> m_levelBadgeAnimator;
    Tarrow::AnimatorTriggerHandle m_shouldRevealTriggerHandle = "ShouldReveal";
    Tarrow::AnimatorTriggerHandle m_levelUpActivateTriggerHandle = "ShouldLevelUp";
    Ref<UIButton> m_collectRewardsButton;
    Ref<Nerin::UITextView> m_botNameTextView;
    Ref<CharacterHalvorn> m_botHalvorn;
    float m_botHalvornFadeInSeconds = 0.5f;
    Ref<Nerin::UIView> m_botHalvornUIView;
    Ref<Nerin::UITextView> m_currentLevelTextView;
    Ref<Nerin::UITextView> m_nextLevelTextView;
    Ref<Nerin::UITextView> m_nextLevelTextViewDropOutline;
    std::string m_botLevelUpActivateEventID = "BotLevelUpActivate";
    std::string m_showLevelDisplayEventID = "ShowLevelDisplay";
    float m_initialPoseAnimDuration = 1;
    std::string m_continueStringID = "ID_BUTTON_CONTINUE";

    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<IContactGameMasterTemplates> m_contactTemplates;

    Protos::Player::PlayerProgressionTrackType m_track{};
    std::optional<LevelUpTrackResult> m_result;
    LevelUpCompletion m_onCompleteCallback;
    std::optional<PlayerProgressionInfo> m_progressionInfo;
    Ref<CharacterHalvorn> m_alternateBotHalvorn;
    bool m_animationsAreComplete = false;
    bool m_hasNonXpRewards = false;
};

} // namespace Tavro
