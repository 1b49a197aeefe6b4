#pragma once

#include "account/api/progression/ProgressionReward.h"
#include "inventory/api/rewards/LevelUpCompletion.h"
#include "inventory/api/rewards/Reward.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class UIButton;
class UILocalizedTextView;

/// A screen of the rewards sequence that tells of one level-up or unlock. Its continue button closes it, and the
/// closing hands what it granted back to the sequence, once.
class LevelUpScreenBase : public UIViewController {
public:
    static void Describe(TypeBuilder<LevelUpScreenBase>& type);

    using Nerin::UIViewController::Dismiss;
    void Dismiss() override;

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void SetCompletion(LevelUpCompletion onComplete, LootBoxRewardType rewardType);

    Ref<UILocalizedTextView> m_titleText;
    Ref<Nerin::UITextView> m_detailText;
    Ref<UIButton> m_continueButton;

private:
    LevelUpCompletion m_onCompleteCallback;
    LootBoxRewardType m_rewardType = LootBoxRewardType::None;
};

} // namespace Tavro
