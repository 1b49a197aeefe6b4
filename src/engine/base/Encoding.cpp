#include "engine/base/Encoding.h"

#include "engine/base/Text.h"

#include <charconv>

namespace Engine::Encoding {
namespace {

constexpr std::string_view BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view BASE64_URL = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

/// Writes `width` bits to a letter.
std::string Encode(ByteView bytes, std::string_view alphabet, int width)
{
    std::string text;
    // Room for the padding too, so that the text is allocated once.
    text.reserve((bytes.size() * 8 + width - 1) / width + 3);
    uint32_t bits = 0;
    int count = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= width; count -= width)
            text += alphabet[(bits >> (count - width)) % alphabet.size()];
    }
    if (count > 0)
        text += alphabet[(bits << (width - count)) % alphabet.size()];
    return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text, std::string_view alphabet)
{
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);
    if (text.size() % 4 == 1)
        return std::nullopt;

    Bytes bytes;
    bytes.reserve(text.size() * 6 / 8);
    size_t bits = 0;
    int count = 0;
    for (const char letter : text) {
        const size_t value = alphabet.find(letter);
        if (value == alphabet.npos)
            return std::nullopt;
        bits = bits << 6 | value;
        if ((count += 6) >= 8)
            bytes.push_back(static_cast<uint8_t>(bits >> (count -= 8)));
    }
    return bytes;
}

std::optional<uint8_t> HexByte(std::string_view pair)
{
    uint8_t byte = 0;
    const bool valid = pair.size() == 2 && std::from_chars(pair.begin(), pair.end(), byte, 16).ptr == pair.end();
    return valid ? std::optional(byte) : std::nullopt;
}

} // namespace

std::string ToBase64(ByteView bytes)
{
    std::string text = Encode(bytes, BASE64, 6);
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<Bytes> FromBase64(std::string_view text)
{
    constexpr std::string_view SPACE = " \t\r\n";
    if (text.find_first_of(SPACE) == text.npos)
        return text.size() % 4 == 0 ? DecodeBase64(text, BASE64) : std::nullopt;
    std::string letters(text);
    std::erase_if(letters, [&](char c) { return SPACE.find(c) != SPACE.npos; });
    return letters.size() % 4 == 0 ? DecodeBase64(letters, BASE64) : std::nullopt;
}

std::string ToBase64Url(ByteView bytes)
{
    return Encode(bytes, BASE64_URL, 6);
}

std::optional<Bytes> FromBase64Url(std::string_view text)
{
    return DecodeBase64(text, BASE64_URL);
}

std::string ToHex(ByteView bytes)
{
    return Encode(bytes, "0123456789abcdef", 4);
}

std::string ToUpperHex(ByteView bytes)
{
    return Encode(bytes, "0123456789ABCDEF", 4);
}

std::optional<Bytes> FromHex(std::string_view text)
{
    Bytes bytes;
    for (size_t at = 0; at < text.size(); at += 2) {
        const auto byte = HexByte(text.substr(at, 2));
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string EscapeUrl(std::string_view text)
{
    std::string escaped;
    for (const char letter : text) {
        if (BASE64_URL.find(letter) != BASE64_URL.npos || letter == '.' || letter == '~')
            escaped += letter;
        else
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(letter));
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text)
{
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = text[at] == '%' ? HexByte(text.substr(at + 1, 2)) : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text[at];
        at += byte ? 2 : 0;
    }
    return plain;
}

std::string EscapeForm(std::string_view text)
{
    return Text::Replace(EscapeUrl(text), "%20", "+");
}

std::string UnescapeForm(std::string_view text)
{
    return UnescapeUrl(Text::Replace(text, "+", " "));
}

} // namespace Engine::Encoding
