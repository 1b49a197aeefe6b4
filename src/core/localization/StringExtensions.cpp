/*
 * Text helpers that share no state: translation through the current manager, escaping, grouping,
 * casing and the reading of hexadecimal. Each returns a new value and leaves its input alone.
 */
#include "core/localization/StringExtensions.h"

#include "core/localization/LocalizationManager.h"
#include "engine/base/Text.h"

namespace Tavro {

namespace {

int HexValue(char digit)
{
    // Relies on the ASCII order of digits, capitals and small letters: 'F' gives 70 - 55 = 15, and
    // 'f' gives 102 - 87 = 15.
    return digit - (digit <= '9' ? '0' : digit < 'a' ? 'A' - 10 : 'a' - 10);
}

/// A word begins at a letter, and runs on through letters, digits and apostrophes.
std::string ToTitleCase(std::string_view text)
{
    std::string result;
    bool isInWord = false;
    for (const char32_t character : Text::ToCodePoints(text)) {
        const std::string spelling = Text::FromCodePoints({&character, 1});
        const bool isLetter = Text::IsLetter(character);
        result += isLetter && !isInWord ? Text::ToUpper(spelling) : spelling;
        // A digit or an apostrophe continues a word but cannot begin one, so "don't" gives "Don't"
        // and "3d" gives "3D".
        isInWord = isLetter || (isInWord && (Text::IsDigit(character) || character == U'\''));
    }
    return result;
}

} // namespace

std::string StringExtensions::Localized(const std::string& id, const std::vector<std::string>& variables)
{
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    return manager ? manager->Translate(id, variables) : std::string();
}

std::string StringExtensions::Sanitized(std::string_view text)
{
    // The ampersand must come first, or it would escape those of the other entities, and "<" would
    // end as "&amp;lt;".
    static constexpr std::pair<std::string_view, std::string_view> ESCAPES[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}};

    std::string escaped(text);
    for (const auto& [character, entity] : ESCAPES)
        escaped = Text::Replace(escaped, character, entity);
    return escaped;
}

std::string StringExtensions::Dashify(std::string_view text, int maxStringLength, int length, std::string_view dash)
{
    if (length < 1)
        return std::string(text);

    std::string result;
    int position = 0;
    // With "-" and groups of 4, "ABCDEFGH" gives "ABCD-EFGH" for a maxStringLength of 8, as
    // position 8 is not below it, but "ABCD-EFGH-" for 9.
    for (const int total = Text::Length(text); total - position >= length;) {
        result += Text::Substring(text, position, length);
        position += length;
        if (position < maxStringLength)
            result += dash;
    }
    return result + Text::Substring(text, position);
}

std::string StringExtensions::PascalCase(std::string_view text, std::string_view separator)
{
    if (Text::Length(text) <= 1)
        return Text::ToUpper(text);
    // Casing comes before the replacement, as the underscore ends a word whatever the separator
    // is.
    return Text::Replace(ToTitleCase(Text::ToLower(text)), "_", separator);
}

Bytes StringExtensions::StringToByteArrayFastest(std::string_view hex)
{
    // The prefix goes first, so "0x1F" counts as two digits and gives the single byte 1 * 16 + 15
    // = 31.
    const std::string digits = Text::Replace(hex, "0x", "");
    if (digits.size() % 2 != 0)
        throw ArgumentError("The binary key cannot have an odd number of digits.");

    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(HexValue(digits[i]) * 16 + HexValue(digits[i + 1])));
    return bytes;
}

} // namespace Tavro
