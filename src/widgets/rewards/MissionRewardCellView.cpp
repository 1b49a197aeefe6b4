/*
 * Fills the cell when the view starts: the text straight from the stored reward, the icon later
 * through a coroutine. The reward therefore has to be configured before the start.
 */
#include "widgets/rewards/MissionRewardCellView.h"

#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/rewards/IRewardIconRepository.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void MissionRewardCellView::Describe(TypeBuilder<MissionRewardCellView>& type)
{
    type.Field<&MissionRewardCellView::m_iconImage>()
        .Field<&MissionRewardCellView::m_textView>()
        .Field<&MissionRewardCellView::m_textViewRewardName>(Optional)
        .Field<&MissionRewardCellView::m_rewardTextFormat>()
        .Inject(&MissionRewardCellView::m_gmtService)
        .Inject(&MissionRewardCellView::m_rewardIcons);
}

void MissionRewardCellView::OnStart()
{
    if (!m_reward)
        return;
    const std::string name = m_reward->GetRewardName(*m_gmtService);
    // A reward named Coin with amount 5 reads "Coin" with "x 5" on the line below under the
    // default format.
    m_textView->SetText(Text::Format(m_rewardTextFormat, name, m_reward->Amount()));
    if (m_textViewRewardName)
        m_textViewRewardName->SetText(name);
    SetIconImageAsync(this, *m_reward);
}

Task<> MissionRewardCellView::SetIconImageAsync(Ref<MissionRewardCellView> self, Reward reward)
{
    const Ref<Sprite> icon = co_await self->m_rewardIcons->GetIconAsync(std::move(reward), 0);
    // The view may be gone by the time the icon arrives, hence the second look at self. Without an
    // icon the image keeps its sprite.
    if (self && icon)
        self->m_iconImage->SetSprite(icon);
}

} // namespace Tavro
