#pragma once

#include "social/api/chat/IPlayerChatScreen.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class TextField;
}

namespace Tavro {
class IPlayerManager;
}

namespace Tavro::VeltrixChat {

class ChatController;
class ChatManager;

/// A chat screen of its own, on the channel set on it.
class PlayerChatViewController final : public UIViewController, public IPlayerChatScreen {
public:
    static void Describe(TypeBuilder<PlayerChatViewController>& type);

    void OnSendMessage();
    void ResetMessageCells();

private:
    void ViewWillLoad() override;
    /// Opens the room once the screen is ready.
    void ConfigureViews() override;
    void OnChannelReady(const std::string& channelId);

    Ref<TextField> m_inputField;
    Ref<RectTransform> m_listRootRectTransform;
    Ref<ChatController> m_chatController;
    std::string m_chatChannelId;
    Ref<IPlayerManager> m_player;
    Ref<ChatManager> m_chatManager;
};

} // namespace Tavro::VeltrixChat
