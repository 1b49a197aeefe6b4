#pragma once

#include "account/api/progression/ProgressionReward.h"
#include "assets/views/AsyncImageViewBase.h"
#include "engine/object/Event.h"
#include "foundation/tarrow/easing/Ease.h"
#include "inventory/api/rewards/Reward.h"
#include "inventory/rewards/RewardIconRepository.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Engine {
class Animator;
class Camera;
class Image;
class ParticleSystem;
} // namespace Engine

namespace Tavro {

class BotUpgradePointIconArchive;
class IGameMasterTemplateService;
class UILocalizedTextView;

/// The picture of a reward, or of a robot's upgrade points.
class LootBoxRewardImageView final : public AsyncImageViewBase<IAsyncAssetArchive<Reward, Sprite>, Reward> {
public:
    static void Describe(TypeBuilder<LootBoxRewardImageView>& type);

    using AsyncImageViewBase::SetImage;
    /// From the authored archive, or else from the game's reward icons.
    void SetImage(const Tavro::Reward& reward);
    void SetUpgradePointImage(Protos::Player::PlayerProgressionTrackType track);

private:
    Ref<IAsyncAssetArchive<Tavro::Reward, Sprite>> m_rewardIcons;
    Ref<BotUpgradePointIconArchive> m_upgradePointArchive;
};

/// One granted reward, revealed by its animation: "ShouldReveal" plays it, and its end calls OnRevealFinished.
class LootBoxRewardCell : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<LootBoxRewardCell>& type);

    const std::optional<Tavro::Reward>& Reward() const { return m_reward; }
    const std::optional<Tavro::ProgressionReward>& ProgressionReward() const { return m_progressionReward; }

    void Configure(const Tavro::Reward& reward);
    void Configure(const Tavro::ProgressionReward& reward);
    void PlayRevealSequence(Vector3 position);
    void SkipRevealSequence();
    void OnRevealFinished();

    Event<> RevealFinishedEvent;

private:
    std::optional<Tavro::Reward> m_reward;
    std::optional<Tavro::ProgressionReward> m_progressionReward;
    Ref<Nerin::UITextView> m_titleText;
    Ref<LootBoxRewardImageView> m_rewardImageView;
    Ref<Nerin::UITextView> m_amountTextView;
    Ref<Transform> m_rewardSlotTransform;
    Ref<Animator> m_animator;
    std::string m_upgradePointNameID = "ID_TITLE_UPGRADE_POINTS";
    Ref<IGameMasterTemplateService> m_gmtService;
};

/// The first reward of a grant, shown larger above the others.
class LootBoxRewardCellLarge final : public LootBoxRewardCell {
public:
    static void Describe(TypeBuilder<LootBoxRewardCellLarge>& type) { type.NoMembers(); }
};

/// A titled grid of one group's rewards.
class RewardsSlotParentView final : public Component {
public:
    static void Describe(TypeBuilder<RewardsSlotParentView>& type);

    const Ref<RectTransform>& GetRectTransform() const { return m_rectTransform; }
    const Ref<Transform>& GridLayoutTransform() const { return m_gridLayoutTransform; }
    void SetHeaderText(const std::string& title);
    void ToggleHeader(bool isShown);

private:
    Ref<RectTransform> m_rectTransform;
    Ref<Transform> m_gridLayoutTransform;
    Ref<UILocalizedTextView> m_headerText;
    Ref<SceneObject> m_header;
};

/// The backdrop scene behind the rewards, with the camera that films it.
class RewardsEnvironment final : public Component {
public:
    static void Describe(TypeBuilder<RewardsEnvironment>& type);

    const Ref<Engine::Camera>& GetCamera() const { return m_camera; }

private:
    Ref<Engine::Camera> m_camera;
};

/// Moves its object along an arc from one marker to another, and bursts on arrival.
class TavroTween final : public Component {
public:
    static void Describe(TypeBuilder<TavroTween>& type);

    Ref<Transform> StartMarker;
    Ref<Transform> EndMarker;
    Ref<ParticleSystem> FXIdle;
    Ref<ParticleSystem> FXBurst;
    float Speed = 1;
    float ArcMagnitude = 1;
    Vector3 ArcDirection{0, -0.25f, 0};
    bool UseUISpace = true;
    Tarrow::Ease Easing;

    bool IsFinished() const { return m_tweenFinished; }

private:
    static constexpr float ARC_DECAY = 0.95f;
    static constexpr float SPEED_JITTER = 0.05f;

    void OnStart() override;
    void OnUpdate() override;

    Ref<Engine::Camera> m_uiCam;
    float m_tweenProgress = 0;
    bool m_tweenFinished = false;
};

/// A reward's icon on its way to where the rewards go.
class LootRewardTrailView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<LootRewardTrailView>& type);

    void SetIcon(Ref<Sprite> icon);
    const Ref<TavroTween>& Tween() const { return m_tween; }

private:
    Ref<Image> m_iconImage;
    Ref<TavroTween> m_tween;
};

} // namespace Tavro
