#pragma once

#include "account/api/progression/IPlayerLevelUpScreen.h"
#include "account/api/progression/ProgressionReward.h"
#include "account/progression/LevelUpResult.h"
#include "core/api/audio/TavroAudioEventName.h"
#include "inventory/api/rewards/Reward.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Nerin {
class UITextView;
}

namespace Tavro {

class AudioAssetManager;
class IPlayerManager;
class IPlayerProgressionManager;
class UIButton;

/// Tells the player of a new level: it asks the server for the player's levels as it opens, shows the old and the
/// new level, and hands the player's rewards back to the rewards sequence when the player collects.
class PlayerLevelUpViewController final : public UIViewController, public IPlayerLevelUpScreen {
public:
    static void Describe(TypeBuilder<PlayerLevelUpViewController>& type);

    void Prepare(LevelUpCompletion onCompleteCallback) override
    {
        m_onCompleteCallback = std::move(onCompleteCallback);
    }

    const Ref<UIButton>& CollectRewardsButton() const { return m_collectRewardsButton; }

private:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnLevelUpResult(const LevelUpResult& result);
    void OnCollectTapped();

    Ref<UIButton> m_collectRewardsButton;
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UITextView> m_currentLevelTextView;
    Ref<Nerin::UITextView> m_nextLevelTextView;
    TavroAudioEventName m_levelUpAudioEvent = TavroAudioEventName::Victory;

    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<IPlayerManager> m_playerManager;
    Ref<AudioAssetManager> m_audioAssetManager;

    std::optional<LevelUpResult> m_result;
    LevelUpCompletion m_onCompleteCallback;
};

} // namespace Tavro
