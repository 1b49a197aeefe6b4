#pragma once

#include "social/chat/ChatCellView.h"

namespace Engine {
class Image;
class LayoutElement;
} // namespace Engine

namespace Tavro {
class IPlayerManager;
class ChatMessageBubbleCellView;
} // namespace Tavro

namespace Tavro::VeltrixChat {

/// The row of one chat message: fills the chat bubble, and measures its own height.
class PlayerChatMessage final : public ChatCellView {
public:
    static void Describe(TypeBuilder<PlayerChatMessage>& type);

    void SetData(const ChatDataPtr& data, bool calculateLayout) override;
    void SetCellViewData();
    /// Writes the row's measured height back into its entry.
    void UpdateCellLayout();
    void EnableAvatarImage(bool enable);
    void EnabledPlayerName(bool enable);

    bool IsPlayerMessage() const { return m_playerChatMessage; }
    /// The list's rows are copies that the container never sees, so the chat controller hands its player over.
    void SetPlayer(Ref<IPlayerManager> player) { m_player = std::move(player); }

private:
    Ref<ChatMessageBubbleCellView> CellView() const;

    Ref<RectTransform> m_cellTransform;
    Ref<Image> m_avatarImage;
    Ref<LayoutElement> m_cellLayout;
    float m_cellSpacerHeight = 12;
    std::shared_ptr<PlayerChatMessageData> m_messageData;
    Ref<IPlayerManager> m_player;
    bool m_playerChatMessage = false;
};

} // namespace Tavro::VeltrixChat
