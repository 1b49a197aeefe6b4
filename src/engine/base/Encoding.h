#pragma once

#include "engine/base/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

/// Bytes as text, and back. A decoder gives nothing for malformed text.
namespace Engine::Encoding {

std::string ToBase64(ByteView bytes);
/// Needs the padding, and skips white space.
std::optional<Bytes> FromBase64(std::string_view text);

/// The alphabet for URLs, written without padding and read with or without.
std::string ToBase64Url(ByteView bytes);
std::optional<Bytes> FromBase64Url(std::string_view text);

std::string ToHex(ByteView bytes);
std::string ToUpperHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

/// Leaves only letters, digits and -._~ as they are. A malformed escape is read as it stands.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

/// The same with '+' for a space.
std::string EscapeForm(std::string_view text);
std::string UnescapeForm(std::string_view text);

} // namespace Engine::Encoding
