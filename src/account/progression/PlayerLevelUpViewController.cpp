/*
 * Runs the level-up screen from its sound to the collected rewards. Loading plays the sound, sends
 * the level-up request and disables the collect button; OnLevelUpResult stores the reply in
 * m_result and enables the button again. OnCollectTapped then picks the player's own rewards out
 * of that reply, passes them to the completion callback and dismisses the screen. The button and
 * labels are optional, so each is checked before use.
 */
#include "account/progression/PlayerLevelUpViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "account/api/progression/IPlayerProgressionManager.h"
#include "core/audio/AudioAssetManager.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

using Track = Protos::Player::PlayerProgressionTrackType;

void PlayerLevelUpViewController::Describe(TypeBuilder<PlayerLevelUpViewController>& type)
{
    using Self = PlayerLevelUpViewController;
    type.Field<&Self::m_collectRewardsButton>(Optional)
        .Field<&Self::m_nameTextView>(Optional)
        .Field<&Self::m_currentLevelTextView>(Optional)
        .Field<&Self::m_nextLevelTextView>(Optional)
        .Field<&Self::m_levelUpAudioEvent>()
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_audioAssetManager, Optional);
}

void PlayerLevelUpViewController::ConfigureViews()
{
    // Without a template for the default track there are no levels to show, and the labels, the
    // name included, keep what they had.
    const auto info = m_progressionManager->TryGetProgressionInfo(Track::PLAYER_PROGRESSION_TRACK_DEFAULT);
    if (!info)
        return;
    if (m_nameTextView)
        m_nameTextView->SetText(m_playerManager->Codename());
    if (m_currentLevelTextView)
        m_currentLevelTextView->SetText(std::to_string(info->CurrentLevel));
    if (m_nextLevelTextView)
        m_nextLevelTextView->SetText(std::to_string(info->EffectiveLevelFromXP()));
}

void PlayerLevelUpViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(m_levelUpAudioEvent);
    m_progressionManager->LevelUpPlayer({this, &PlayerLevelUpViewController::OnLevelUpResult});
    if (m_collectRewardsButton) {
        m_collectRewardsButton->SetInteractable(false);
        m_collectRewardsButton->OnTap() += {this, &PlayerLevelUpViewController::OnCollectTapped};
    }
}

void PlayerLevelUpViewController::ViewWillUnload()
{
    // Removes this screen's handlers before the base class unloads, so a late tap cannot call into
    // a screen that is going away.
    if (m_collectRewardsButton)
        m_collectRewardsButton->OnTap().RemoveAllOf(*this);
    UIViewController::ViewWillUnload();
}

void PlayerLevelUpViewController::OnLevelUpResult(const LevelUpResult& result)
{
    // A failed level-up still lets the player collect what the reply carries.
    if (!result.DidSucceed())
        m_signalBus->Fire(ShowUIToastSignal{EnumName(result.ResultStatus), UIToastType::Error});
    m_result = result;
    if (m_collectRewardsButton)
        m_collectRewardsButton->SetInteractable(true);
}

void PlayerLevelUpViewController::OnCollectTapped()
{
    m_collectRewardsButton->SetInteractable(false);
    std::vector<Reward> rewards;
    if (m_result) {
        for (const ProgressionRewards& level : m_result->Rewards) {
            // The reply can hold levels of several tracks, and only the player's count here. With
            // two rewards on a player track and three on a robot's, two are handed on. A track
            // without a template is not a player track either, so its rewards are left out.
            if (m_progressionManager->IsPlayerTrack(level.TrackType))
                rewards.insert(rewards.end(), level.Rewards.begin(), level.Rewards.end());
        }
    }
    // Handed back once: the screen goes on fading after the first tap.
    if (const LevelUpCompletion onComplete = std::exchange(m_onCompleteCallback, {}))
        onComplete(LootBoxRewardType::PlayerLevelUp, std::move(rewards), std::nullopt);
    Dismiss();
}

} // namespace Tavro
