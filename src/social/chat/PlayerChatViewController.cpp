/*
 * Runs a chat screen for the one channel whose id is set on it as a field. Loading clears the rows
 * already under the list's root, and configuring asks the chat controller for the channel. The
 * controller's answer comes back through a callback that opens the room, and sending hands the
 * input field's text to the same controller.
 */
#include "social/chat/PlayerChatViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/TextField.h"
#include "social/chat/ChatCellView.h"
#include "social/chat/ChatController.h"

namespace Tavro::VeltrixChat {

void PlayerChatViewController::Describe(TypeBuilder<PlayerChatViewController>& type)
{
    using Self = PlayerChatViewController;
    type.Field<&Self::m_inputField>()
        .Field<&Self::m_listRootRectTransform>(Optional)
        .Field<&Self::m_chatController>()
        .Field<&Self::m_chatChannelId>("chatChannelId")
        .Inject(&Self::m_player)
        .Inject(&Self::m_chatManager)
        .Method<&Self::OnSendMessage>();
}

void PlayerChatViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    ResetMessageCells();
}

void PlayerChatViewController::ResetMessageCells()
{
    // The root is registered as Optional, so a layout without one leaves nothing to clear.
    if (!m_listRootRectTransform)
        return;
    // Rows left under the list's root by the layout; the list makes its own.
    for (const Ref<ChatCellView>& row : m_listRootRectTransform->GetComponentsInChildren<ChatCellView>(true))
        Destroy(&row->GetSceneObject());
}

void PlayerChatViewController::ConfigureViews()
{
    // The room can't be opened here, because the id to open arrives with the callback, not from
    // this call.
    m_chatController->Initialize(m_chatChannelId, {this, &PlayerChatViewController::OnChannelReady});
}

void PlayerChatViewController::OnChannelReady(const std::string& channelId)
{
    LogInfo("CreatPublicChatChannel Response '{}': {}", m_chatChannelId, channelId);
    // An empty id opens no room; the log line above is then the sole trace of the answer.
    if (!channelId.empty())
        m_chatController->OpenChatRoom(channelId);
}

void PlayerChatViewController::OnSendMessage()
{
    // Holds back a text of zero length; a single space still counts as text and is sent.
    if (!m_inputField->GetText().empty())
        m_chatController->OnSendMessage(m_inputField->GetText());
}

} // namespace Tavro::VeltrixChat
