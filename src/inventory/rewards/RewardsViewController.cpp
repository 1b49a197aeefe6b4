/*
 * Fills a screen with one cell per granted reward, reveals the cells in turn and sends their icons
 * off as the screen closes. Prepare comes first: it stores the options, builds m_rewardCells and
 * picks which of the two buttons is active. RevealRewards then links the cells, so that the finish
 * event of one starts the next, and SkipRewardRevealSequence cuts that chain short. Both ways end
 * in FinishReveal, PresentStreaks and CheckTutorials. Dismiss goes through the same cells to fade
 * them, and runs the completion that RevealRewards stored.
 */
#include "inventory/rewards/RewardsViewController.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/screens/IBotScreens.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/rewards/RewardIconRepository.h"
#include "inventory/rewards/RewardsViews.h"
#include "missions/api/streaks/IStreaksProgressModal.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/UIWindow.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/screens/UIViewFactory.h"

namespace Tavro {

// The fields marked Optional are tested for null before use; the rest are used as if they were
// set, apart from the buttons, which ViewWillUnload and BackDismiss also test.
void RewardsViewController::Describe(TypeBuilder<RewardsViewController>& type)
{
    type.Field<&RewardsViewController::m_validRewardTypes>()
        .Field<&RewardsViewController::m_foregroundTransform>()
        .Field<&RewardsViewController::m_rewardSlotParentTransform>()
        .Field<&RewardsViewController::m_promotedViewTransform>()
        .Field<&RewardsViewController::m_promotedSlotHeaderText>()
        .Field<&RewardsViewController::m_rewardTweenerPrefab>(Optional)
        .Field<&RewardsViewController::m_endSequenceTargetTransform>()
        .Field<&RewardsViewController::m_halvornPrefab>(Optional)
        .Field<&RewardsViewController::m_halvornContainerRectTransform>()
        .Field<&RewardsViewController::m_streaksProgressModalViewController>(Optional)
        .Field<&RewardsViewController::m_skipRevealControl>(Optional)
        .Field<&RewardsViewController::m_upgradeSocketButton>()
        .Field<&RewardsViewController::m_dismissButton>()
        .Inject(&RewardsViewController::m_assetBundleManager)
        .Inject(&RewardsViewController::m_viewFactory)
        .Inject(&RewardsViewController::m_rewardIcons)
        .Inject(&RewardsViewController::m_globalGameFeatureGateSettings)
        .Inject(&RewardsViewController::m_characterLoadoutManager)
        .Inject(&RewardsViewController::m_lootboxEnvironmentFactory)
        .Method<&RewardsViewController::SkipRewardRevealSequence>();
}

void RewardsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // IsShown looks kinds up in this set. Until it is filled every kind counts as not shown, so
    // loading has to come before Prepare.
    m_validRewardTypesHashset = {m_validRewardTypes.begin(), m_validRewardTypes.end()};
    m_upgradeSocketButton->OnTap() += {this, &RewardsViewController::OnUpgradeSocketTapped};
    m_dismissButton->OnTap() += {this, [this] { Dismiss(); }};
}

void RewardsViewController::ViewWillUnload()
{
    // Takes back what ViewWillLoad subscribed, so that a tap can no longer reach this controller
    // once its view is gone.
    for (const Ref<UIButton>& button : {m_upgradeSocketButton, m_dismissButton}) {
        if (button)
            button->OnTap().RemoveAllOf(*this);
    }
    UIViewController::ViewWillUnload();
}

// Call it once per screen, after the view has loaded: new cells are appended to m_rewardCells, not
// put in place of old ones. The backdrop is loaded asynchronously and is not waited for, so the
// cells can be revealed before it appears.
void RewardsViewController::Prepare(const LootBoxViewControllerOptions& options,
                                    const std::vector<LootBoxRewards>& rewards)
{
    m_options = options;
    m_rewards = rewards;
    ConfigureLootBoxRewardItems();
    SetStreaksShown(false);
    ConfigureEnvironmentHalvorn();

    // Has to follow ConfigureLootBoxRewardItems, which may replace m_rewards with the filtered
    // list; upgrade points that were filtered out do not count. One button is active at a time:
    // the upgrade button if there are points to spend, otherwise the plain dismiss button.
    const bool hasUpgradePoints = std::ranges::any_of(
        m_rewards, [](const LootBoxRewards& group) { return std::ranges::any_of(group.Rewards, &IsUpgradePoints); });
    m_upgradeSocketButton->GetSceneObject().SetActive(hasUpgradePoints);
    m_dismissButton->GetSceneObject().SetActive(!hasUpgradePoints);
}

bool RewardsViewController::IsUpgradePoints(const Reward& reward)
{
    // The currency is read only once the kind is known to be Currency.
    return reward.Type() == Case::Currency
           && reward.Currency() == Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency::UPGRADE_POINT;
}

bool RewardsViewController::IsShown(const Reward& reward) const
{
    // The gate comes before the authored list: with XPAccelerators disabled, a boost stays hidden
    // even if m_validRewardTypes names its kind.
    if (reward.Type() == Case::XpBoostLoot
        && m_globalGameFeatureGateSettings->IsFeatureDisabled(FeatureGate::XPAccelerators))
        return false;
    return m_validRewardTypesHashset.contains(reward.Type());
}

std::vector<LootBoxRewards> RewardsViewController::FilterRewards(const std::vector<LootBoxRewards>& groups) const
{
    return MergeRewards(groups, [this](const Reward& reward) { return IsShown(reward); });
}

std::vector<LootBoxRewards> RewardsViewController::MergeRewards(const std::vector<LootBoxRewards>& groups,
                                                                const std::function<bool(const Reward&)>& isShown)
{
    std::vector<LootBoxRewards> filtered;
    for (const LootBoxRewards& group : groups) {
        std::vector<Reward> sorted = group.Rewards;
        // Stable, so rewards of one kind keep the order they were granted in. The order matters on
        // screen, since the first reward that gets a cell is the large one.
        std::ranges::stable_sort(sorted, std::greater<>(), [](const Reward& r) { return static_cast<int>(r.Type()); });
        // The group is added before its rewards are filtered, so a group with nothing to show
        // stays in the result with an empty list.
        LootBoxRewards& shown = filtered.emplace_back(group.LootBoxRewardType, std::vector<Reward>());
        for (const Reward& reward : sorted) {
            if (!isShown(reward))
                continue;
            // Two equal rewards of 5 become one of 10, at the place of the first. The search
            // covers only this group, so equal rewards in different groups stay apart.
            const auto equal = std::ranges::find(shown.Rewards, reward);
            // Copies: adding up must not change the amounts in the messages that the caller holds.
            if (equal == shown.Rewards.end())
                shown.Rewards.push_back(reward.Copy());
            else // The server's amounts may add up past the largest count: the sum stops there.
                equal->SetAmount(
                    int32_t(std::clamp<int64_t>(int64_t(equal->Amount()) + reward.Amount(), INT32_MIN, INT32_MAX)));
        }
    }
    return filtered;
}

// Builds the loot cells, then the progression cells. anyCell turns true with the first cell made,
// and until then a group is laid out as the promoted one. A first group of three gives one large
// cell and a grid with two small ones; a second group gets a grid with its own header. With no
// rewards in the options, m_rewards stays as Prepare received it and no loot cells are made.
void RewardsViewController::ConfigureLootBoxRewardItems()
{
    if (m_options.Rewards && !m_options.Rewards->empty()) {
        m_rewards = FilterRewards(*m_options.Rewards);
        bool anyCell = false;
        for (const LootBoxRewards& group : m_rewards) {
            Ref<Transform> parent;
            // A promoted group of one needs no grid, because its only reward goes into the large
            // cell.
            if (!anyCell && group.Rewards.size() <= 1) {
                m_promotedSlotHeaderText->SetText(group.GetHeaderTitle());
            } else if (const auto slot = m_assetBundleManager->TryLoadAsset<RewardsSlotParentView>(
                           m_levelUpBundleName, m_rewardsSlotPrefabName)) {
                const Ref<RewardsSlotParentView> grid = Instantiate(slot, m_rewardSlotParentTransform);
                parent = grid->GridLayoutTransform();
                if (anyCell) {
                    grid->SetHeaderText(group.GetHeaderTitle());
                } else {
                    // The promoted group's title already stands above the large cell, so its grid
                    // hides its own header.
                    grid->ToggleHeader(false);
                    m_promotedSlotHeaderText->SetText(group.GetHeaderTitle());
                }
            } else if (!anyCell) {
                m_promotedSlotHeaderText->SetText(group.GetHeaderTitle());
            }
            for (const Reward& reward : group.Rewards) {
                // If the grid prefab could not be loaded, parent is null and the small cells go
                // straight under m_rewardSlotParentTransform.
                const Ref<LootBoxRewardCell> cell =
                    anyCell ? m_viewFactory->Create<LootBoxRewardCell>(parent ? parent : m_rewardSlotParentTransform)
                            : Ref<LootBoxRewardCell>(
                                  m_viewFactory->Create<LootBoxRewardCellLarge>(m_promotedViewTransform));
                if (!cell)
                    continue;
                cell->Configure(reward);
                m_rewardCells.push_back(cell);
                // Set only after a cell was really made: if creation fails, the next reward gets
                // another try at the large place.
                anyCell = true;
            }
        }
    }
    if (m_options.ProgressionRewards.empty())
        return;
    m_shouldAttemptBotLevelUpJITModal = true;
    for (const ProgressionReward& reward : m_options.ProgressionRewards) {
        if (const Ref<LootBoxRewardCell> cell = m_viewFactory->Create<LootBoxRewardCell>(m_rewardSlotParentTransform)) {
            cell->Configure(reward);
            m_rewardCells.push_back(cell);
        }
    }
}

// Without the environment there is no camera for the robot view, so the method logs and stops; the
// reward cells do not depend on it.
Task<> RewardsViewController::ConfigureEnvironmentHalvorn()
{
    const Ref<SceneObject> prop =
        co_await m_lootboxEnvironmentFactory->Create(m_rewardEnvironmentPrefabName, &GetTransform());
    const Ref<RewardsEnvironment> environment = prop ? prop->GetComponent<RewardsEnvironment>() : nullptr;
    if (!environment) {
        LogError("Unable to spawn Rewards Environment");
        co_return;
    }
    if (!m_halvornPrefab)
        co_return;
    m_halvorn = Instantiate(m_halvornPrefab, m_halvornContainerRectTransform);
    ComponentExtensions::ConfigureHalvorn(*this, *m_halvorn, &environment->GetSceneObject(), environment->GetCamera());
}

void RewardsViewController::RevealRewards(Callback<> onRewardSequenceComplete)
{
    m_onRewardsSequenceComplete = std::move(onRewardSequenceComplete);
    // Each handler captures its own index, so the end of cell i reveals cell i + 1.
    for (size_t i = 0; i < m_rewardCells.size(); ++i)
        m_rewardCells[i]->RevealFinishedEvent += {this, [this, i] { RevealReward(i + 1); }};
    RevealReward(0);
}

// With three cells, index 0 and 1 only play their cell, while index 2 plays the last one and
// finishes the sequence as that animation starts. When the last cell ends, its handler calls with
// index 3, which plays nothing but goes through the finishing steps again. With no cells, index 0
// finishes at once.
void RewardsViewController::RevealReward(size_t index)
{
    if (index < m_rewardCells.size())
        m_rewardCells[index]->PlayRevealSequence(m_rewardCells[index]->GetTransform().Position());
    if (index + 1 >= m_rewardCells.size()) {
        FinishReveal();
        PresentStreaks();
        CheckTutorials();
    } else {
        m_isRevealSequenceFinished = false;
    }
}

void RewardsViewController::SkipRewardRevealSequence()
{
    if (m_isRevealSequenceFinished)
        return;
    // Skipping a cell also clears its finish event. Otherwise the end of the skip animation would
    // start the next cell's reveal.
    for (const Ref<LootBoxRewardCell>& cell : m_rewardCells)
        cell->SkipRevealSequence();
    PresentStreaks();
    FinishReveal();
    CheckTutorials();
}

void RewardsViewController::FinishReveal()
{
    m_isRevealSequenceFinished = true;
    if (m_skipRevealControl)
        m_skipRevealControl->SetActive(false);
}

void RewardsViewController::SetStreaksShown(bool isShown)
{
    // The field holds an interface, so the scene object is reached through a cast to Component.
    if (const Ref<Component> view = m_streaksProgressModalViewController.As<Component>())
        view->GetSceneObject().SetActive(isShown);
}

void RewardsViewController::PresentStreaks()
{
    // The finishing steps can run more than once, so the flag lets the streaks be presented a
    // single time.
    if (!m_options.MissionDetails || !m_streaksProgressModalViewController || m_streaksWerePresented)
        return;
    m_streaksWerePresented = true;
    SetStreaksShown(true);
    m_streaksProgressModalViewController->SetMissionDetails(m_options.MissionDetails);
}

void RewardsViewController::CheckTutorials()
{
    // Reading the flag also clears it, so the robot level-up tutorial is asked for once. It takes
    // precedence: the gift tutorial is not fired in the same call.
    if (std::exchange(m_shouldAttemptBotLevelUpJITModal, false)) {
        m_signalBus->Fire(
            PlayerDidTriggerTutorialModalSignal{.PlayerTutorialType = PlayerTutorialType::FirstBotLeveledUpJit});
        return;
    }
    for (const LootBoxRewards& group : m_rewards) {
        if (std::ranges::any_of(group.Rewards, [](const Reward& r) { return r.Type() == Case::SendOnlyGift; }))
            m_signalBus->Fire(
                PlayerDidTriggerTutorialModalSignal{.PlayerTutorialType = PlayerTutorialType::FirstGiftWithFriendsJit});
    }
}

void RewardsViewController::OnUpgradeSocketTapped()
{
    // Disabled first, so that neither a second tap nor BackDismiss can use this button while the
    // loadout screen is being presented.
    m_upgradeSocketButton->SetDisabled(true);
    const Protos::Common::Character buddy = m_characterLoadoutManager->BuddyCharacter().Character;
    if (m_window)
        m_window->Present<IBotLoadoutScreen>(
            true, {this, [buddy](IBotLoadoutScreen& loadout) { loadout.Prepare(buddy, {}); }});
    Dismiss();
}

// Going back works only when the player could also leave by a button: one that is active in the
// scene, enabled and not disabled.
void RewardsViewController::BackDismiss()
{
    const auto usable = [](const Ref<UIButton>& button) {
        return button && button->GetSceneObject().IsActiveInHierarchy() && button->IsEnabled() && !button->Disabled();
    };
    if (usable(m_dismissButton) || usable(m_upgradeSocketButton))
        UIViewController::BackDismiss();
}

// The cell must hold a Reward and the prefab must be set; Dismiss checks both.
Task<> RewardsViewController::FlyIcon(Ref<LootBoxRewardCell> cell)
{
    const Ref<LootRewardTrailView> trail = Instantiate(m_rewardTweenerPrefab, m_foregroundTransform);
    // The markers are set before the first wait, because the tween's OnStart falls back to its own
    // transform when StartMarker is null.
    trail->Tween()->StartMarker = &cell->GetTransform();
    trail->Tween()->EndMarker = m_endSequenceTargetTransform;
    const Ref<Sprite> icon = co_await m_rewardIcons->GetIconAsync(*cell->Reward(), 0);
    // The trail may have been destroyed while the icon was loading, so it is tested again.
    if (trail && icon)
        trail->SetIcon(icon);
}

void RewardsViewController::Dismiss()
{
    for (const Ref<LootBoxRewardCell>& cell : m_rewardCells) {
        cell->FadeOut(CELL_FADE_SECONDS);
        // Cells made from a ProgressionReward have no Reward, so they fade without a flying icon.
        if (cell->Reward() && m_rewardTweenerPrefab)
            FlyIcon(cell);
    }
    SetStreaksShown(false);
    // The completion is moved out before it runs, so a second Dismiss, even one made from inside
    // it, does not run it again.
    if (const Callback<> onComplete = std::exchange(m_onRewardsSequenceComplete, {}))
        onComplete();
    UIViewController::Dismiss();
}

} // namespace Tavro
