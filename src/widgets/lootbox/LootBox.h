#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "core/animation/PlayableAnimationBase.h"
#include "di/Factory.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/Event.h"
#include "inventory/api/rewards/IRewardIconRepository.h"
#include "inventory/api/rewards/Reward.h"
#include "ui/controls/UIButton.h"

#include <map>

namespace Nerin {
class UITextView;
}

namespace Engine {
class Camera;
class Image;
class TimelineAsset;
class TimelinePlayer;
} // namespace Engine

namespace Tavro {

class LootBox;

/// One of the box's animations, played by the tap that it names.
class LootBoxAnimation final : public PlayableAnimationBase {
public:
    static void Describe(TypeBuilder<LootBoxAnimation>& type);

    uint32_t Taps() const { return m_taps; }
    void SetAnimator(Ref<Animator> animator) { m_animator = std::move(animator); }
    const Ref<Animator>& GetBoxAnimator() const { return m_animator; }

private:
    uint32_t m_taps = 0;
};

/// Plays the box's exit timeline; its markers report the box's intro and opening.
class LootBoxPlayableDirectorController final : public Component {
public:
    static void Describe(TypeBuilder<LootBoxPlayableDirectorController>& type);

    /// Once: a play that runs is not restarted.
    void PlayExitTimeline();
    void OnIntroDidComplete();
    void OnLootBoxDidOpen();

private:
    void OnAwake() override;

    Ref<TimelinePlayer> m_director;
    Ref<TimelineAsset> m_exitPlayableAsset;
    Ref<LootBox> m_lootBox;
    bool m_isPlayingExit = false;
};

/// The animated 3-D box that the player taps open before the rewards. Its authored animations and timelines report
/// the end of its intro and its opening.
class LootBox final : public Component {
public:
    static void Describe(TypeBuilder<LootBox>& type);

    const Ref<Engine::Camera>& MainCamera() const { return m_mainCamera; }
    uint32_t TapsRequired() const { return m_tapsRequired; }
    float ItemStaggerDelaySeconds() const { return m_itemStaggerDelaySeconds; }
    float ItemTextDelaySeconds() const { return m_itemTextDelaySeconds; }
    const Ref<Sprite>& TempEncryptedCartridgeSprite() const { return m_tempEncryptedCartridgeSprite; }
    void SetTempEncryptedCartridgeSprite(Ref<Sprite> sprite) { m_tempEncryptedCartridgeSprite = std::move(sprite); }

    /// The screen counts taps from 1; the last animation's tap also starts the exit.
    void TriggerAnimation(uint32_t tap);
    void IntroCompleted() { OnIntroComplete(); }
    void Opened() { OnOpen(); }

    Event<> OnIntroComplete;
    Event<> OnOpen;

private:
    void OnAwake() override;

    Ref<Animator> m_animator;
    Ref<Engine::Camera> m_mainCamera;
    uint32_t m_tapsRequired = 0;
    Ref<LootBoxPlayableDirectorController> m_directorController;
    float m_itemStaggerDelaySeconds = 0;
    float m_itemTextDelaySeconds = 0;
    Ref<Sprite> m_tempRelicIcon;
    Ref<Sprite> m_tempEncryptedCartridgeSprite;
    Ref<IRewardIconRepository> m_rewardIcons;
    std::vector<Ref<LootBoxAnimation>> m_animations;
    std::map<uint32_t, Ref<LootBoxAnimation>> m_cachedAnimations;
};

/// Where the box of each kind of grant lies.
class LootBoxPrefabArchive final : public BundledAssetArchiveBase<LootBoxID, SceneObject> {
public:
    static void Describe(TypeBuilder<LootBoxPrefabArchive>& type) { type.NoMembers(); }
};

/// Makes the box of a grant, injected, under a parent.
class LootBoxFactory : public IFactory<Task<Ref<LootBox>>(LootBoxID, Ref<Transform>)> {};

class LootBoxFactoryImpl final : public LootBoxFactory {
public:
    static void Describe(TypeBuilder<LootBoxFactoryImpl>& type);

    /// Empty, with a warning, for a kind without a box.
    Task<Ref<LootBox>> Create(LootBoxID type, Ref<Transform> parentTransform) override;

private:
    Ref<Container> m_container;
    Ref<IAsyncAssetArchive<LootBoxID, SceneObject>> m_assetArchive;
};

/// The kinds of reward that a box can hold an object for.
enum class RewardType : int32_t {
    None,
    Quorite,
    Tinkrel,
    SendOnlyGift,
    Item,
    XP,
    MapResource,
    CharacterModItem,
    Rereviv,
    Mission,
    AvatarPortrait,
    UpgradePoint,
    RelicItem,
    CharacterUnlock,
};

/// A kind of reward and what shows it inside a box.
struct ItemConfig {
    static void Describe(TypeBuilder<ItemConfig>& type);

    Tavro::RewardType RewardType = Tavro::RewardType::None;
    Ref<SceneObject> RootSceneNode;
    Ref<Image> SpriteRenderer; ///< Where the icon goes.
};

/// A slot inside a box that shows the object of one kind of reward, or its default.
class LootBoxRewardItemSlot final : public Component {
public:
    static void Describe(TypeBuilder<LootBoxRewardItemSlot>& type);

    bool HasConfigured() const { return m_hasConfigured; }
    void Configure(Tavro::RewardType rewardType, Ref<Sprite> icon);

private:
    void OnEnable() override;
    static void Show(const ItemConfig& config, bool isShown, const Ref<Sprite>& icon);

    std::vector<ItemConfig> m_configs;
    ItemConfig m_defaultConfig;
    bool m_hasConfigured = false;
};

/// A button that stands for one reward: its amount, and the name of what it is.
class LootBoxRewardSlotButton final : public UIButton {
public:
    static void Describe(TypeBuilder<LootBoxRewardSlotButton>& type);

    const std::optional<Tavro::Reward>& Reward() const { return m_reward; }
    const Ref<Nerin::UITextView>& QuantityTextView() const { return m_quantityTextView; }

    void Configure(Tavro::Reward reward, const std::string& itemName);

private:
    std::optional<Tavro::Reward> m_reward;
    Ref<Nerin::UITextView> m_quantityTextView;
};

} // namespace Tavro
