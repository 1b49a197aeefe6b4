#pragma once

#include "missions/api/narrative/NarrativeStoryCommand.h"

#include <memory>
#include <optional>
#include <string>

namespace Tavro {

/// How the chat shows a message; `None` carries a command and is never shown.
enum class NarrativeStoryMessageType : int32_t { None, Message, StatusMessage, MissionMessage };

/// One message of a story chat: a contact's or the player's line, a status line, a mission card, or a command.
/// It does not change once made, and the story history keeps it.
class NarrativeStoryMessage {
public:
    static void Describe(TypeBuilder<NarrativeStoryMessage>& type);

    /// For the history's reader.
    NarrativeStoryMessage() = default;
    NarrativeStoryMessage(std::string content, bool isFromPlayer, NarrativeStoryMessageType messageType,
                          bool shouldBlockStory, std::optional<NarrativeStoryCommand> command = std::nullopt)
        : m_content(std::move(content))
        , m_isFromPlayer(isFromPlayer)
        , m_messageType(messageType)
        , m_command(std::move(command))
        , m_shouldBlockStory(shouldBlockStory)
    {
    }

    const std::string& Content() const { return m_content; }
    bool IsFromPlayer() const { return m_isFromPlayer; }
    NarrativeStoryMessageType MessageType() const { return m_messageType; }
    const std::optional<NarrativeStoryCommand>& Command() const { return m_command; }
    /// The story must not go on past this message until something lets it.
    bool ShouldBlockStory() const { return m_shouldBlockStory; }

    bool operator==(const NarrativeStoryMessage&) const = default;

private:
    std::string m_content;
    bool m_isFromPlayer = false;
    NarrativeStoryMessageType m_messageType = NarrativeStoryMessageType::None;
    std::optional<NarrativeStoryCommand> m_command;
    bool m_shouldBlockStory = false;
};

using NarrativeStoryMessagePtr = std::shared_ptr<NarrativeStoryMessage>;

} // namespace Tavro
