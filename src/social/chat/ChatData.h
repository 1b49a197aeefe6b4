#pragma once

#include "engine/base/DateTime.h"
#include "protocol/chat/PlatformChat.h"

#include <memory>

namespace Tavro::VeltrixChat {

namespace ChatProtos = ::Veltrix::Chat::Protos;

/// One entry of a chat's list: a message, or a date between messages.
struct ChatData {
    static constexpr float DEFAULT_CELL_HEIGHT = 150;

    virtual ~ChatData() = default;

    /// Of the entry's row; the row measures itself and writes it back. 0 until measured.
    float CellHeight = DEFAULT_CELL_HEIGHT;
    /// Local time.
    DateTime Date;
    bool IsDateLabel = false;
};

/// One chat message, with whether its row opens a run of the sender's messages.
struct PlayerChatMessageData final : ChatData {
    static constexpr const char* PLAYER_NAME_KEY = "PLAYER_NAME";
    static constexpr const char* PLAYER_LEVEL_KEY = "PLAYER_LEVEL";
    static constexpr const char* PLAYER_AVATAR_PORTRAIT_KEY = "PLAYER_AVATAR_PORTRAIT";

    ChatProtos::ChatMessageRecord ChatMessageProto;
    bool ShowProfileImage = false;

    /// The sender's name, by default the sender's id; empty when the record carries no sender metadata.
    static std::string GetPlayerName(const PlayerChatMessageData& data);
    /// 1 unless the sender's metadata holds a number.
    int32_t GetAvatarPortrait() const;
    const std::string& SenderId() const;
};

using ChatDataPtr = std::shared_ptr<ChatData>;

} // namespace Tavro::VeltrixChat
