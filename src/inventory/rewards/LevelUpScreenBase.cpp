/*
 * Ties the closing of a level-up screen to its completion: the continue button leads to Dismiss,
 * which reports the stored reward type. A derived screen has to call SetCompletion before that, or
 * the close reports to nobody.
 */
#include "inventory/rewards/LevelUpScreenBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void LevelUpScreenBase::Describe(TypeBuilder<LevelUpScreenBase>& type)
{
    type.Field<&LevelUpScreenBase::m_titleText>()
        .Field<&LevelUpScreenBase::m_detailText>()
        .Field<&LevelUpScreenBase::m_continueButton>();
}

void LevelUpScreenBase::SetCompletion(LevelUpCompletion onComplete, LootBoxRewardType rewardType)
{
    m_onCompleteCallback = std::move(onComplete);
    m_rewardType = rewardType;
}

void LevelUpScreenBase::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_continueButton->OnTap() += {this, [this] { Dismiss(); }};
}

void LevelUpScreenBase::ViewWillUnload()
{
    if (m_continueButton)
        m_continueButton->OnTap().RemoveAllOf(*this);
    UIViewController::ViewWillUnload();
}

void LevelUpScreenBase::Dismiss()
{
    // The exchange empties the member before the call, so a second Dismiss, even one from inside
    // the callback, finds nothing to run.
    if (const LevelUpCompletion onComplete = std::exchange(m_onCompleteCallback, {}))
        onComplete(m_rewardType, std::nullopt, std::nullopt);
    UIViewController::Dismiss();
}

} // namespace Tavro
