#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class TextField;
}

namespace Tavro {
class IPlayerManager;
class ProfilePictureAssetArchive;
} // namespace Tavro

namespace Tavro::VeltrixChat {

class ChatController;
class ChatManager;

/// The guild's chat, on the Chat tab of the guilds screen: opens the guild's channel the first time the tab shows
/// after the screen has handed the id over, and sends what the player typed.
class GuildChatViewController final : public Component {
public:
    static void Describe(TypeBuilder<GuildChatViewController>& type);

    void ConfigureGuildChat(const std::string& chatChannelId);
    void OnSendMessage();

    bool IsInitialized() const { return m_initialized; }
    const std::optional<std::string>& ChatChannelId() const { return m_chatChannelId; }

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void OnChannelReady(const std::string& channelId);

    Ref<TextField> m_inputField;
    Ref<ChatController> m_chatController;
    Ref<ProfilePictureAssetArchive> m_profileAssetArchive;
    Ref<IPlayerManager> m_player;
    Ref<ChatManager> m_chatManager;
    std::optional<std::string> m_chatChannelId;
    /// The channel that was opened.
    std::string m_openedChannelId;
    bool m_initialized = false;
};

} // namespace Tavro::VeltrixChat
