#pragma once

#include "engine/routine/Task.h"
#include "protocol/player/AvatarFwd.h"
#include "social/chat/ChatCellView.h"

namespace Engine {
class Image;
class LayoutElement;
} // namespace Engine

namespace Tavro {
class IPlayerManager;
class ChatMessageBubbleCellView;
class ProfilePictureAssetArchive;
} // namespace Tavro

namespace Tavro::VeltrixChat {

/// The row of one chat message: fills the chat bubble, and measures its own height.
class PlayerChatMessage final : public ChatCellView {
public:
    static void Describe(TypeBuilder<PlayerChatMessage>& type);

    void SetData(const ChatDataPtr& data, bool calculateLayout) override;
    const std::shared_ptr<PlayerChatMessageData>& MessageData() const { return m_messageData; }
    void SetCellViewData();
    /// Writes the row's measured height back into its entry.
    void UpdateCellLayout();
    void EnableAvatarImage(bool enable);
    void EnabledPlayerName(bool enable);

    bool IsPlayerMessage() const { return m_playerChatMessage; }
    /// The list's rows are copies that the container never sees, so the chat controller hands its player over.
    void SetPlayer(Ref<IPlayerManager> player) { m_player = std::move(player); }
    /// Where the senders' avatar pictures come from; without it the rows show none.
    void SetPortraits(Ref<ProfilePictureAssetArchive> portraits) { m_portraits = std::move(portraits); }

private:
    Ref<ChatMessageBubbleCellView> CellView() const;
    /// The sender's picture, once it is loaded, for the row if it still shows the same message.
    static Task<> ShowPortrait(Ref<PlayerChatMessage> row, ::Corvane::SharedProtos::Player::AvatarPortrait portrait,
                               std::shared_ptr<PlayerChatMessageData> shown);

    Ref<RectTransform> m_cellTransform;
    Ref<Image> m_avatarImage;
    Ref<LayoutElement> m_cellLayout;
    float m_cellSpacerHeight = 12;
    std::shared_ptr<PlayerChatMessageData> m_messageData;
    Ref<IPlayerManager> m_player;
    Ref<ProfilePictureAssetArchive> m_portraits;
    bool m_playerChatMessage = false;
    /// Whether the avatar should show, kept while its picture loads.
    bool m_wantsAvatar = false;
};

} // namespace Tavro::VeltrixChat
