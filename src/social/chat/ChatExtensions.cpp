/*
 * Turns received chat records into values that a view or a log can use: metadata lookups with a
 * default, display text with its escapes undone, and enumeration names for defined values. The
 * message entry's accessors walk from record to message, sender and metadata, and fall back at the
 * first link that is absent. A partial record therefore still yields a name, a portrait number and
 * a sender id, though the texts may be empty.
 */
#include "social/chat/ChatExtensions.h"

#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "protocol/chat/PlatformChat.h"
#include "social/chat/ChatData.h"

#include <algorithm>

namespace Tavro::VeltrixChat {

using ChatProtos::Value;

std::string MetadataExtensions::Lookup(const ChatProtos::Metadata& metadata, const std::string& key,
                                       const std::string& defaultValue)
{
    const auto found = metadata.Property.find(key);
    // A key that holds a number counts as absent here: PLAYER_NAME set to the number 7 gives the
    // default, not the text 7.
    if (found == metadata.Property.end() || found->second.ValueCase() != Value::ValueOneofCase::StringValue)
        return defaultValue;
    const std::string& text = found->second.StringValue();
    // A present empty text reads as the value's number, which is then 0.
    return text.empty() ? std::to_string(found->second.IntValue()) : text;
}

int32_t MetadataExtensions::Lookup(const ChatProtos::Metadata& metadata, const std::string& key, int32_t defaultValue)
{
    const auto found = metadata.Property.find(key);
    if (found == metadata.Property.end() || found->second.ValueCase() != Value::ValueOneofCase::IntValue)
        return defaultValue;
    return found->second.IntValue();
}

ChatProtos::Metadata
MetadataExtensions::InsertTestMetadata(std::optional<ChatProtos::Metadata> metadata,
                                       std::optional<std::map<std::string, std::string>> dictionary)
{
    // Only an absent dictionary gets the samples; a present but empty one adds nothing.
    if (!dictionary)
        dictionary = {{"MESSAGE_DISPLAY_NAME", "Username"}, {"PLAYER_FACTION_COLOR", "BLUE"}, {"PLAYER_LEVEL", "42"}};
    ChatProtos::Metadata filled = metadata.value_or(ChatProtos::Metadata());
    for (const auto& [key, text] : *dictionary) {
        // A key already there keeps its value, whatever kind it holds.
        if (!filled.Property.contains(key))
            filled.Property[key].SetStringValue(text);
    }
    return filled;
}

std::string DisplayText(std::string_view content)
{
    static constexpr std::pair<std::string_view, char> ENTITIES[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    std::string plain;
    plain.reserve(content.size());
    // The scan reads the source once and never its own output: "&amp;lt;" gives "&lt;" and not
    // "<", because it resumes after the whole entity.
    for (size_t at = 0; at < content.size();) {
        // The compared piece is cut at the end of the content, so an unfinished "&am" there
        // matches nothing and is copied as it is.
        const auto entity = std::ranges::find_if(
            ENTITIES, [&](const auto& row) { return content.compare(at, row.first.size(), row.first) == 0; });
        if (entity != std::end(ENTITIES)) {
            plain += entity->second;
            at += entity->first.size();
        } else {
            plain += content[at++];
        }
    }
    // This has to follow the decoding, which is what turns an escaped tag into a raw one.
    return Sanitized(plain);
}

std::optional<std::string> VeltrixChatExtensions::GetMethodName(ChatProtos::ChatDownstreamMethod method)
{
    return IsDefined(method) ? std::optional(EnumName(method)) : std::nullopt;
}

std::optional<std::string> VeltrixChatExtensions::GetName(ChatProtos::ChatAction action)
{
    return IsDefined(action) ? std::optional(EnumName(action)) : std::nullopt;
}

std::string VeltrixChatExtensions::ProxiedActionName(const ChatProtos::ChatProxyRequestProto* request)
{
    if (!request)
        return "";
    // The request's action is cast unchecked; GetName gives none for an undefined value, which
    // ends as the same empty text as an absent request.
    return GetName(static_cast<ChatProtos::ChatAction>(request->Action)).value_or("");
}

std::string PlayerChatMessageData::GetPlayerName(const PlayerChatMessageData& data)
{
    const auto* message = data.ChatMessageProto.ChatMessage.Get();
    if (!message || !message->SenderInfo || !message->SenderInfo->Metadata)
        return "";
    return MetadataExtensions::Lookup(*message->SenderInfo->Metadata, PLAYER_NAME_KEY, message->SenderInfo->UserId);
}

int32_t PlayerChatMessageData::GetAvatarPortrait() const
{
    const auto* message = ChatMessageProto.ChatMessage.Get();
    if (!message || !message->SenderInfo || !message->SenderInfo->Metadata)
        return 1;
    return MetadataExtensions::Lookup(*message->SenderInfo->Metadata, PLAYER_AVATAR_PORTRAIT_KEY, 1);
}

const std::string& PlayerChatMessageData::SenderId() const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    const auto* message = ChatMessageProto.ChatMessage.Get();
    return message && message->SenderInfo ? message->SenderInfo->UserId : none;
}

} // namespace Tavro::VeltrixChat
