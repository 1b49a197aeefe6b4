#pragma once

#include "ui/screens/UIViewController.h"
#include "ui/views/UIProps.h"
#include "widgets/lootbox/LootBoxViewControllerOptions.h"

#include <unordered_set>

namespace Nerin {
class UITextView;
}

namespace Nerin {
class Halvorn;
}

namespace Tavro {

class IAssetBundleManager;
class ICharacterLoadoutManager;
class IGlobalGameFeatureGateSettings;
class IRewardIconRepository;
class IStreaksProgressModal;
class LootBoxRewardCell;
class LootRewardTrailView;
class UIButton;
class UIViewFactory;

/// The last step of every reward presentation: the rewards as cells, the first one large, revealed one after
/// another; on dismissal each icon flies to where the rewards go.
class RewardsViewController final : public UIViewController {
public:
    using Case = Reward::Case;

    static void Describe(TypeBuilder<RewardsViewController>& type);

    void Prepare(const LootBoxViewControllerOptions& options, const std::vector<LootBoxRewards>& rewards);
    /// The action runs when the screen is dismissed.
    void RevealRewards(Callback<> onRewardSequenceComplete);
    void SkipRewardRevealSequence();

    using Nerin::UIViewController::Dismiss;
    void Dismiss() override;
    void BackDismiss() override;

    const std::vector<Ref<LootBoxRewardCell>>& RewardCells() const { return m_rewardCells; }
    const std::vector<LootBoxRewards>& ShownRewards() const { return m_rewards; }
    bool IsRevealSequenceFinished() const { return m_isRevealSequenceFinished; }
    const Ref<IStreaksProgressModal>& StreaksProgressModal() const { return m_streaksProgressModalViewController; }

    /// Each group sorted by kind, highest first, without the kinds not shown, and with equal rewards merged into
    /// one. Works on copies: the caller's messages keep their amounts.
    std::vector<LootBoxRewards> FilterRewards(const std::vector<LootBoxRewards>& groups) const;
    /// The same with any rule of what is shown.
    static std::vector<LootBoxRewards> MergeRewards(const std::vector<LootBoxRewards>& groups,
                                                    const std::function<bool(const Reward&)>& isShown);

private:
    static constexpr float CELL_FADE_SECONDS = 0.2f;

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

    static bool IsUpgradePoints(const Reward& reward);
    bool IsShown(const Reward& reward) const;
    void ConfigureLootBoxRewardItems();
    Task<> ConfigureEnvironmentHalvorn();
    void RevealReward(size_t index);
    void SetStreaksShown(bool isShown);
    void FinishReveal();
    void PresentStreaks();
    void CheckTutorials();
    void OnUpgradeSocketTapped();
    Task<> FlyIcon(Ref<LootBoxRewardCell> cell);

    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IRewardIconRepository> m_rewardIcons;
    Ref<IGlobalGameFeatureGateSettings> m_globalGameFeatureGateSettings;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    Ref<UIProps::Factory> m_lootboxEnvironmentFactory;

    std::vector<Case> m_validRewardTypes;
    Ref<Transform> m_foregroundTransform;
    Ref<Transform> m_rewardSlotParentTransform;
    Ref<Transform> m_promotedViewTransform;
    Ref<Nerin::UITextView> m_promotedSlotHeaderText;
    Ref<LootRewardTrailView> m_rewardTweenerPrefab;
    Ref<Transform> m_endSequenceTargetTransform;
    Ref<Nerin::Halvorn> m_halvornPrefab;
    Ref<Transform> m_halvornContainerRectTransform;
    Ref<IStreaksProgressModal> m_streaksProgressModalViewController;
    /// Shows every reward at once; gone once all are shown.
    Ref<SceneObject> m_skipRevealControl;
    Ref<UIButton> m_upgradeSocketButton;
    Ref<UIButton> m_dismissButton;

    std::string m_rewardEnvironmentPrefabName = "RewardsEnvironment.prefab";
    std::string m_levelUpBundleName = "props/props_levelup";
    std::string m_rewardsSlotPrefabName = "RewardSlotParentTransform";

    LootBoxViewControllerOptions m_options;
    std::vector<LootBoxRewards> m_rewards;
    std::vector<Ref<LootBoxRewardCell>> m_rewardCells;
    std::unordered_set<Case> m_validRewardTypesHashset;
    Ref<Nerin::Halvorn> m_halvorn;
    bool m_shouldAttemptBotLevelUpJITModal = false;
    bool m_streaksWerePresented = false;
    bool m_isRevealSequenceFinished = false;
    Callback<> m_onRewardsSequenceComplete;
};

} // namespace Tavro
