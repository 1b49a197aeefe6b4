#pragma once

#include "ui/screens/UIViewController.h"
#include "widgets/lootbox/LootBoxViewControllerOptions.h"

#include <unordered_map>

namespace Engine {
class CanvasGroup;
}

namespace Nerin {
class Halvorn;
class UIView;
} // namespace Nerin

namespace Tavro {

class CharacterHalvorn;

class HapticManager;
class ICharacterLoadoutManager;
class ILightingManager;
class IPlayerProgressionManager;
class LootBox;
class LootBoxFactory;
class IRewardsSequencer;
class UIButton;
class XpBoostBar;

/// A box type that the screen can show, with the 3-D view it needs.
struct LootBoxHalvorn {
    static void Describe(TypeBuilder<LootBoxHalvorn>& type);

    LootBoxType Type = LootBoxType::None;
    Ref<Nerin::Halvorn> Prefab;
};

/// Hands out a grant in a box: the player taps it open, watches the XP bars fill, and is led through the rewards
/// sequence. When all of that has ended the screen closes and the caller's completion runs, once.
class LootBoxViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<LootBoxViewController>& type);

    void Prepare(LootBoxViewControllerOptions options);
    /// Opens the box at once.
    void SkipRewardRevealSequence() { OnLootBoxOpen(); }

    using Nerin::UIViewController::Dismiss;
    void Dismiss() override;
    void BackDismiss() override;

    const Ref<UIButton>& DismissButton() const { return m_dismissButton; }
    const LootBoxViewControllerOptions& Options() const { return m_options; }
    bool IsLootBoxReady() const { return m_isLootBoxReady; }
    bool HasOpened() const { return m_hasOpened; }
    /// The player's and the buddy's, those that the layout has.
    std::vector<Ref<XpBoostBar>> XpBars() const;

private:
    static constexpr float BOT_HALVORN_FADE_SECONDS = 0.5f;
    static constexpr float DISMISS_TWEEN_DELAY_SECONDS = 1.8f;
    static constexpr float FADE_SECONDS = 0.2f;

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

    /// Holds the screen by reference, so that it carries on after the screen closes and clears up the box.
    static Task<> CreateLootBox(Ref<LootBoxViewController> self, LootBoxID id);
    void OnLootBoxIntroComplete() { m_isLootBoxReady = true; }
    void OnBoxDidTap();
    void OnLootBoxOpen();
    void OnXPBarsComplete();
    void StartRewardsView();

    Ref<LootBoxFactory> m_lootBoxFactory;
    Ref<HapticManager> m_hapticManager;
    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<ICharacterLoadoutManager> m_characterLoadOutManager;
    Ref<ILightingManager> m_lightingManager;
    Ref<IRewardsSequencer> m_rewardsSequencer;

    std::vector<LootBoxHalvorn> m_halvornPrefabs;
    Ref<Nerin::Halvorn> m_environmentHalvorn;
    Ref<CharacterHalvorn> m_botHalvorn;
    Ref<Nerin::UIView> m_botHalvornUIView;
    /// Tells the player to tap the box, until it opens.
    Ref<SceneObject> m_tapHint;
    Ref<XpBoostBar> m_playerXpBoostBar;
    Ref<XpBoostBar> m_lumariXpBoostBar;
    Ref<UIButton> m_boxButton;
    Ref<UIButton> m_dismissButton;
    Ref<Nerin::UIView> m_backgroundView;
    Ref<CanvasGroup> m_interactablesGroup;

    LootBoxViewControllerOptions m_options;
    Callback<> m_onComplete;
    std::unordered_map<LootBoxType, Ref<Nerin::Halvorn>> m_cachedHalvornPrefabs;
    std::vector<Reward> m_xpRewards;
    bool m_hasXpRewards = false;
    uint32_t m_tapCounter = 0;
    bool m_isLootBoxReady = false;
    bool m_hasOpened = false;
    bool m_isDismissing = false;
    bool m_hasStartedRewards = false;
    Ref<LootBox> m_lootBoxInstance;
};

} // namespace Tavro
