#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "engine/object/Event.h"
#include "engine/routine/Routine.h"
#include "inventory/api/rewards/Reward.h"
#include "ui/kit/UIView.h"

#include <optional>

namespace Nerin {
class UITextView;
}

namespace Engine {
class Image;
}

namespace Tavro {

class AudioAssetManager;
class AvatarImageView;
class BuddyCharacterDataUtility;
class ICharacterDataUtility;
class IGlobalGameFeatureGateSettings;
class IPlayerManager;
class PlayerDataUtility;
class XpAcceleratorImageView;

/// The player's or the buddy robot's XP as a bar. Given a grant's rewards it fills in layers, the base XP, the XP an
/// accelerator added and the total, counts the XP up, and raises OnCollectXpComplete at the end.
class XpBoostBar final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<XpBoostBar>& type);

    /// Reads the track as it stands now and draws it; clears IsComplete.
    void Configure();
    void SetVisibility(bool isVisible);
    /// Keeps the rewards, works out their gains and starts the fill.
    void SetRewards(const std::vector<Reward>& rewards);
    bool IsComplete() const { return m_isComplete; }

    int32_t BaseXpGain() const { return m_baseXpGain; }
    int32_t BoostXpGain() const { return m_boostXpGain; }
    int32_t SocialXpGain() const { return m_socialXpGain; }
    int64_t FinalXp() const { return m_finalXp; }
    /// How far the top layer has filled, from 0 to 1.
    float BaseFill() const;
    /// The XP that the bar counts, as shown.
    std::string ShownXp() const;

    Event<> OnCollectXpComplete;

private:
    /// The XP that the progress text counts through while a layer fills.
    struct CountUp {
        int64_t from = 0;
        int64_t to = 0;
    };

    void ComputeGains();
    void SetAllBars(float fill);
    void PlaySound(TavroAudioEventName eventName);
    Routine Animate();
    /// Fills one layer from start to end, counting the progress text up on the way when asked to.
    Routine Fill(Ref<Image> bar, float start, float end, std::optional<CountUp> countUp);
    void ShowProgress(int64_t xp);
    ICharacterDataUtility& Data() const;

    bool m_isPlayer = false;
    bool m_showLevel = true;
    bool m_showBoostData = true;
    bool m_showAvatar = true;
    std::string m_playerTitleID = "ID_PLAYER_XP_TITLE";
    std::string m_lumariTitleID = "ID_LUMARI_XP_TITLE";
    /// Seconds that one layer takes to fill.
    float m_fillBarSpeed = 1;
    /// Seconds before the first layer starts.
    float m_fillBarDelay = 1;
    /// Seconds of pause after each layer.
    float m_fillBarSubDelay = 0.5f;
    TavroAudioEventName m_xpGainAudioEvent = TavroAudioEventName::SlideChime;
    TavroAudioEventName m_xpGainFinishAudioEvent = TavroAudioEventName::MapPing;

    Ref<Nerin::UITextView> m_xpProgressText;
    Ref<Nerin::UITextView> m_requiredXpToNextLevelText;
    Ref<Nerin::UITextView> m_titleText;
    Ref<Nerin::UITextView> m_levelText;
    Ref<Nerin::UITextView> m_xpAcceleratorBoostText;
    Ref<SceneObject> m_levelBadgeObject;
    Ref<SceneObject> m_avatarImageParentObject;
    Ref<SceneObject> m_visibleObject;
    Ref<Image> m_baseXpBar;
    Ref<Image> m_boostXpBar;
    Ref<Image> m_gainedXpBar;
    Ref<Image> m_socialXpBar;
    Ref<XpAcceleratorImageView> m_xpAcceleratorImageView;
    Ref<AvatarImageView> m_avatarImageView;

    Ref<IGlobalGameFeatureGateSettings> m_featureGates;
    Ref<IPlayerManager> m_playerManager;
    Ref<PlayerDataUtility> m_playerData;
    Ref<BuddyCharacterDataUtility> m_buddyData;
    Ref<AudioAssetManager> m_audioAssetManager;

    bool m_isComplete = false;
    bool m_acceleratorsEnabled = true;
    std::vector<Reward> m_rewards;
    int32_t m_baseXpGain = 0;
    int32_t m_boostXpGain = 0;
    int32_t m_socialXpGain = 0;
    int64_t m_finalXp = 0;
    RoutineHandle m_animation;
};

} // namespace Tavro
