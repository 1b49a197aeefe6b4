#pragma once

#include "protocol/chat/PlatformChatFwd.h"

#include <map>
#include <optional>
#include <string>

namespace Tavro::VeltrixChat {

namespace ChatProtos = ::Veltrix::Chat::Protos;

/// Reads a chat sender's metadata.
namespace MetadataExtensions {

/// The default when the key is absent or holds no text; a present empty text reads as "0".
std::string Lookup(const ChatProtos::Metadata& metadata, const std::string& key, const std::string& defaultValue);
/// The default unless the key holds a number.
int32_t Lookup(const ChatProtos::Metadata& metadata, const std::string& key, int32_t defaultValue);
/// Fills in sample values for the keys not yet present.
ChatProtos::Metadata InsertTestMetadata(std::optional<ChatProtos::Metadata> metadata,
                                        std::optional<std::map<std::string, std::string>> dictionary);

} // namespace MetadataExtensions

/// A received chat text as a text view may show it: its markup, raw or escaped, shows as the characters typed and
/// opens no tag. Escaped texts stay as they came.
std::string DisplayText(std::string_view content);

/// Names of the platform chat's enumerations, for diagnostics.
namespace VeltrixChatExtensions {

constexpr const char* SERIALIZE_DISABLED = "(Serialize reflection disabled)";

std::optional<std::string> GetMethodName(ChatProtos::ChatDownstreamMethod method);
std::optional<std::string> GetName(ChatProtos::ChatAction action);
/// Empty for an absent request.
std::string ProxiedActionName(const ChatProtos::ChatProxyRequestProto* request);

/// Diagnostics never print what a chat carries.
template <class T>
std::string Serialize(const T&)
{
    return SERIALIZE_DISABLED;
}

} // namespace VeltrixChatExtensions

} // namespace Tavro::VeltrixChat
