/*
 * Connects the gift cells to their authored fields and passes a tap on the open button on as
 * OnOpen. The cell knows nothing of the gift box itself, so whoever subscribes decides what
 * opening does.
 */
#include "social/gifting/screens/GiftCells.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void SendOnlyGiftGridCell::Describe(TypeBuilder<SendOnlyGiftGridCell>& type)
{
    type.NoMembers();
}

void GiftTableCell::Describe(TypeBuilder<GiftTableCell>& type)
{
    type.Field<&GiftTableCell::m_messageFormat>(Optional)
        .Field<&GiftTableCell::m_messageTextView>()
        .Field<&GiftTableCell::m_openButton>();
}

void GiftTableCell::OnAwake()
{
    UITableCell::OnAwake();
    m_openButton->OnTap() += {this, &GiftTableCell::OnOpenTapped};
}

void GiftTableCell::OnDestroy()
{
    // The button may already be gone during teardown, and then there is nothing to unsubscribe
    // from.
    if (m_openButton)
        m_openButton->OnTap() -= {this, &GiftTableCell::OnOpenTapped};
}

void GiftTableCell::SetGiftMessage(const std::string& sender, const std::string& giftItem)
{
    m_messageTextView->SetText(m_messageFormat, sender, giftItem);
}

void GiftTableCell::OnOpenTapped()
{
    OnOpen();
}

} // namespace Tavro
