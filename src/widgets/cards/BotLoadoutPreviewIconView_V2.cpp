/*
 * Shows one card's icon and, on a tap, raises OnDidTapIcon with the slot data configured last and
 * the tooltip anchor.
 */
#include "widgets/cards/BotLoadoutPreviewIconView_V2.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "widgets/cards/CombatCardIconImageView.h"

namespace Tavro {

void BotLoadoutPreviewIconView_V2::Describe(TypeBuilder<BotLoadoutPreviewIconView_V2>& type)
{
    using Self = BotLoadoutPreviewIconView_V2;
    type.Field<&Self::m_previewIcon>().Field<&Self::m_tooltipAnchor>();
}

void BotLoadoutPreviewIconView_V2::ConfigureData(const CharacterLoadoutCombatCardSlotViewModel& viewModel)
{
    // The data is stored even when the icon stays unchanged, so a tap reports the newest slot.
    if (viewModel.Card.Display)
        m_previewIcon->SetImage(*viewModel.Card.Display);
    m_cardData = viewModel;
}

void BotLoadoutPreviewIconView_V2::OnAwake()
{
    OnTap() += {this, &BotLoadoutPreviewIconView_V2::OnIconTapped};
}

void BotLoadoutPreviewIconView_V2::OnDestroy()
{
    if (GetButton())
        OnTap().RemoveAllOf(*this);
}

void BotLoadoutPreviewIconView_V2::OnIconTapped()
{
    // Until the first ConfigureData the card data is an empty optional, which listeners have to
    // expect.
    OnDidTapIcon(m_cardData, m_tooltipAnchor);
}

} // namespace Tavro
