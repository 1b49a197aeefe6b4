/*
 * Opens a guild's chat channel and sends the typed text to it. The channel id is only stored when
 * it is handed over; the next late update passes it to the chat controller, which answers through
 * a callback with the id of the room to open. One flag makes this happen once for each change of
 * channel.
 */
#include "social/chat/GuildChatViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/TextField.h"
#include "social/chat/ChatController.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro::VeltrixChat {

void GuildChatViewController::Describe(TypeBuilder<GuildChatViewController>& type)
{
    using Self = GuildChatViewController;
    type.Field<&Self::m_inputField>()
        .Field<&Self::m_chatController>()
        .Inject(&Self::m_profileAssetArchive, Optional)
        .Inject(&Self::m_player)
        .Inject(&Self::m_chatManager)
        .Method<&Self::OnSendMessage>();
}

void GuildChatViewController::OnAwake()
{
    if (m_profileAssetArchive)
        m_profileAssetArchive->ClearCache();
}

void GuildChatViewController::OnDestroy()
{
    if (m_profileAssetArchive)
        m_profileAssetArchive->ClearCache();
}

void GuildChatViewController::ConfigureGuildChat(const std::string& chatChannelId)
{
    m_chatChannelId = chatChannelId;
    // Another guild's channel: the view used to keep showing the first one. It opens anew on the next frame.
    if (m_initialized && chatChannelId != m_openedChannelId)
        m_initialized = false;
}

void GuildChatViewController::OnLateUpdate()
{
    // While the id or the controller is lacking the flag stays unset, so this is tried again each
    // frame.
    if (m_initialized || !m_chatChannelId || m_chatChannelId->empty() || !m_chatController)
        return;
    // Flag and opened id are set before the call, so they already hold if the callback runs inside
    // it.
    m_initialized = true;
    m_openedChannelId = *m_chatChannelId;
    m_chatController->Initialize(*m_chatChannelId, {this, &GuildChatViewController::OnChannelReady});
}

void GuildChatViewController::OnChannelReady(const std::string& channelId)
{
    ChatManager::Log("CreatPublicChatChannel Response '" + m_openedChannelId + "': " + channelId, {},
                     LogLevel::Verbose);
    // An empty id in the answer opens no room.
    if (!channelId.empty())
        m_chatController->OpenChatRoom(channelId);
}

void GuildChatViewController::OnSendMessage()
{
    if (m_inputField && !m_inputField->GetText().empty() && m_chatController)
        m_chatController->OnSendMessage(m_inputField->GetText());
}

} // namespace Tavro::VeltrixChat
