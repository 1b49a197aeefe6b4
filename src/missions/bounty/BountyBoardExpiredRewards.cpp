/*
 * Asks the server after login for rewards left on ended boards and shows them on a screen whose
 * button opens a loot box. Control runs from the login signal to the request, then through
 * OnCollected and the message queue to ShowUIWindow, which gives the screen its rewards through
 * Prepare.
 */
#include "missions/bounty/BountyBoardExpiredRewards.h"

#include "account/api/messages/IQueuedMessageManager.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/episodes/IEpisodesManager.h"
#include "missions/bounty/BountyBoardDetails.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIWindow.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Tavro {

void BountyBoardExpiredRewardsNotifier::Describe(TypeBuilder<BountyBoardExpiredRewardsNotifier>& type)
{
    using Self = BountyBoardExpiredRewardsNotifier;
    type.Inject(&Self::m_episodesManager)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_queuedMessageManager)
        .Inject(&Self::m_featureGateSettings);
}

void BountyBoardExpiredRewardsNotifier::OnSignalFired(const LoginDidSucceedSignal&)
{
    // The flag is set once the request is sent, not when it succeeds, so a failed reply is not
    // retried at the next login. While the feature is disabled the flag stays false, and a later
    // login can still ask.
    if (m_hasCheckedRewards || m_featureGateSettings->IsBountyBoardDisabled())
        return;
    m_episodesManager->CollectExpiredBountyBoardRewards({this, &BountyBoardExpiredRewardsNotifier::OnCollected});
    m_hasCheckedRewards = true;
}

void BountyBoardExpiredRewardsNotifier::OnCollected(const CollectExpiredBountyBoardRewardResult& result)
{
    if (!result.DidSucceed() || result.Rewards.empty())
        return;
    // The lambda keeps its own copy of the rewards, because the result is only borrowed for this
    // callback and the message may be shown later.
    m_queuedMessageManager->QueueMessage(MessagePriorityType::BountyBoardExpiredRewards,
                                         {this, [this, rewards = result.Rewards] { ShowUIWindow(rewards); }});
}

void BountyBoardExpiredRewardsNotifier::ShowUIWindow(const std::vector<Reward>& rewards)
{
    m_uiWindow->Present<BountyBoardExpiredRewardsViewController>(
        true, {this, [rewards](BountyBoardExpiredRewardsViewController& screen) { screen.Prepare(rewards); }});
}

void BountyBoardExpiredRewardsViewController::Describe(TypeBuilder<BountyBoardExpiredRewardsViewController>& type)
{
    using Self = BountyBoardExpiredRewardsViewController;
    type.Field<&Self::m_collectRewardsButton>().Method<&Self::OnRewardsDidTap>();
}

void BountyBoardExpiredRewardsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_collectRewardsButton->OnTap() += {this, &BountyBoardExpiredRewardsViewController::OnRewardsDidTap};
}

void BountyBoardExpiredRewardsViewController::ViewWillUnload()
{
    // Removes the same object and method pair that ViewWillLoad() added, so the two must change
    // together.
    m_collectRewardsButton->OnTap() -= {this, &BountyBoardExpiredRewardsViewController::OnRewardsDidTap};
    UIViewController::ViewWillUnload();
}

void BountyBoardExpiredRewardsViewController::OnRewardsDidTap()
{
    // Disabled before anything is presented, so that a second tap cannot open a second loot box
    // while this screen goes away.
    m_collectRewardsButton->SetDisabled(true);
    const LootBoxViewControllerOptions options(m_rewards, LootBoxID(LootBoxType::Mission), {}, std::nullopt,
                                               LootBoxRewardType::Map);
    Window()->Present<LootBoxViewController>(true,
                                             {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
    Dismiss();
}

} // namespace Tavro
