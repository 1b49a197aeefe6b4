#pragma once

#include "engine/object/Ref.h"
#include "inventory/api/rewards/Reward.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "ui/screens/UIViewController.h"

#include <vector>

namespace Tavro {

class IEpisodesManager;
class IGlobalGameFeatureGateSettings;
class IQueuedMessageManager;
class UIButton;
class UIWindow;
struct CollectExpiredBountyBoardRewardResult;

/// Once after the login, collects what boards that ended while the player was away left, and shows it on the map.
class BountyBoardExpiredRewardsNotifier final : public virtual Object, public ISignalListener<LoginDidSucceedSignal> {
public:
    static void Describe(TypeBuilder<BountyBoardExpiredRewardsNotifier>& type);

    void OnSignalFired(const LoginDidSucceedSignal&) override;
    void ShowUIWindow(const std::vector<Reward>& rewards);

private:
    void OnCollected(const CollectExpiredBountyBoardRewardResult& result);

    bool m_hasCheckedRewards = false;
    Ref<IEpisodesManager> m_episodesManager;
    Ref<UIWindow> m_uiWindow;
    Ref<IQueuedMessageManager> m_queuedMessageManager;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
};

/// Tells the player that an ended board left rewards, and hands them out.
class BountyBoardExpiredRewardsViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<BountyBoardExpiredRewardsViewController>& type);

    void Prepare(const std::vector<Reward>& rewards) { m_rewards = rewards; }
    void OnRewardsDidTap();

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

    Ref<UIButton> m_collectRewardsButton;
    std::vector<Reward> m_rewards;
};

} // namespace Tavro
