/*
 * Keeps the entry that a chat row shows and passes taps on its button to the SelectedMessage
 * callback. The tap handler is attached on enable and detached on disable, so a disabled row
 * reports no taps; a row without a button skips both.
 */
#include "social/chat/ChatCellView.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"

namespace Tavro::VeltrixChat {

void ChatCellView::Describe(TypeBuilder<ChatCellView>& type)
{
    type.Field<&ChatCellView::m_select>("select", Optional);
}

void ChatCellView::SetData(const ChatDataPtr& data, bool)
{
    m_data = data;
    m_shownDataIndex = DataIndex();
}

void ChatCellView::OnEnable()
{
    if (m_select)
        m_select->OnTap() += {this, &ChatCellView::OnMessageSelected};
}

void ChatCellView::OnDisable()
{
    if (m_select)
        m_select->OnTap() -= {this, &ChatCellView::OnMessageSelected};
}

void ChatCellView::OnMessageSelected()
{
    if (SelectedMessage)
        SelectedMessage(*this);
}

} // namespace Tavro::VeltrixChat
