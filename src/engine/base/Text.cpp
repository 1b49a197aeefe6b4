/*
 * Handles UTF-8 text in two ways: by decoding it character by character, or by converting it to an
 * ICU string and back. Lengths and positions are given in UTF-16 units while the loops step
 * through bytes, so the two must not be mixed. The substring functions rest on Cut, the trimming
 * ones on KeptRange and the dictionary comparisons on Collate, which keeps its collators per
 * thread. Splitting, searching and hashing work on the bytes as they are.
 */
#include "engine/base/Text.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

namespace Engine::Text {
namespace {

icu::UnicodeString ToIcu(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(text);
}

std::string FromIcu(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
}

icu::Locale ToLocale(std::string_view culture)
{
    return icu::Locale(std::string(culture).c_str());
}

/// Reads the character at `at` and steps over it.
char32_t Next(std::string_view text, size_t& at)
{
    UChar32 character = 0;
    // Moves on by at least one byte even at a broken sequence, which is what lets the callers'
    // loops end.
    U8_NEXT_OR_FFFD(text.data(), at, text.size(), character);
    return static_cast<char32_t>(character);
}

std::string Cut(std::string_view text, int start, int end)
{
    std::string result;
    int units = 0;
    for (size_t at = 0; at < text.size() && units < end;) {
        const size_t from = at;
        const int width = U16_LENGTH(Next(text, at));
        // A character is kept only if all its units lie in the range. In "a😀b" the emoji takes
        // units 1 and 2, so a cut from 0 to 2 gives "a". The original bytes are copied, broken
        // ones included.
        if (units >= start && units + width <= end)
            result += text.substr(from, at - from);
        units += width;
    }
    return result;
}

/// The byte range from the first to the last character that is not to be trimmed.
std::pair<size_t, size_t> KeptRange(std::string_view text, std::string_view characters)
{
    const std::u32string unwanted = ToCodePoints(characters);
    // For " ab " the result is 1 and 3. If nothing is kept, these starting values remain, so
    // `first` may lie beyond `end`; callers must allow for that.
    size_t first = text.size();
    size_t end = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t from = at;
        const char32_t character = Next(text, at);
        if (unwanted.empty() ? !IsWhiteSpace(character) : unwanted.find(character) == unwanted.npos) {
            first = std::min(first, from);
            end = at;
        }
    }
    return {first, end};
}

int Collate(std::string_view a, std::string_view b, std::string_view culture,
            icu::Collator::ECollationStrength strength)
{
    // One set per thread, because the strength of a kept collator is changed by each comparison.
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    UErrorCode status = U_ZERO_ERROR;
    auto& collator = collators[std::string(culture)];
    if (!collator)
        collator.reset(icu::Collator::createInstance(ToLocale(culture), status));
    // Without a collator the order falls back to UTF-16 units. The empty entry stays in the map,
    // so the next call tries to create it again.
    if (!collator)
        return CompareOrdinal(a, b);
    // Set every time, since Compare and CompareIgnoreCase share the collator of a culture.
    collator->setStrength(strength);
    return collator->compareUTF8(a, b, status);
}

} // namespace

std::u16string ToUtf16(std::string_view text)
{
    const icu::UnicodeString units = ToIcu(text);
    return {units.getBuffer(), static_cast<size_t>(units.length())};
}

std::string FromUtf16(std::u16string_view text)
{
    return FromIcu(icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())));
}

std::u32string ToCodePoints(std::string_view text)
{
    std::u32string characters;
    for (size_t at = 0; at < text.size();)
        characters += Next(text, at);
    return characters;
}

std::string FromCodePoints(std::u32string_view text)
{
    return FromIcu(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                                 static_cast<int32_t>(text.size())));
}

bool IsValidUtf8(std::string_view text)
{
    // A broken sequence comes back as U+FFFD and so differs from the input, while a U+FFFD that
    // was really in the text survives the round trip.
    return FromIcu(ToIcu(text)) == text;
}

int Length(std::string_view text)
{
    int units = 0;
    for (size_t at = 0; at < text.size();)
        units += U16_LENGTH(Next(text, at));
    return units;
}

std::string Substring(std::string_view text, int start)
{
    // A negative start is passed on for the other overload to refuse; the max keeps the
    // subtraction from overflowing. A start beyond the end makes the length negative, which is
    // refused too.
    return Substring(text, start, Length(text) - std::max(start, 0));
}

std::string Substring(std::string_view text, int start, int length)
{
    // Compares with what is left after `start`, because start + length could overflow. In a text
    // of 4, 2 characters from 3 are refused, as only 1 is left.
    if (start < 0 || length < 0 || length > Length(text) - start)
        throw OutOfRangeError("{} characters from {} are outside a text of {}", length, start, Length(text));
    return Cut(text, start, start + length);
}

std::string Left(std::string_view text, int length)
{
    return Cut(text, 0, length);
}

std::string PadLeft(std::string_view text, int length, char fill)
{
    // A text that is already long enough is returned whole, never shortened.
    return std::string(std::max(length - Length(text), 0), fill).append(text);
}

std::string PadRight(std::string_view text, int length, char fill)
{
    return std::string(text).append(std::max(length - Length(text), 0), fill);
}

bool IsWhiteSpace(char32_t character)
{
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsLetter(char32_t character)
{
    return u_isalpha(static_cast<UChar32>(character));
}

bool IsDigit(char32_t character)
{
    // Decimal digits of other scripts count too, though Parse does not read them.
    return u_isdigit(static_cast<UChar32>(character));
}

bool IsBlank(std::string_view text)
{
    return KeptRange(text, {}).second == 0;
}

std::string Trim(std::string_view text, std::string_view characters)
{
    const auto [first, end] = KeptRange(text, characters);
    // The check for 0 is needed because end - first would wrap around when nothing is kept.
    return std::string(end == 0 ? "" : text.substr(first, end - first));
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    return std::string(text.substr(KeptRange(text, characters).first));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    return std::string(text.substr(0, KeptRange(text, characters).second));
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty)
{
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty)
{
    std::vector<std::string> parts;
    while (true) {
        // An empty separator gives the whole text as one part. "a,,b" split at "," gives "a", ""
        // and "b", or "a" and "b" when empty parts are removed.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        if (const std::string_view part = text.substr(0, end); !part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        if (end == text.npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // Inserted text is not searched again, and an empty `from` leaves the text as it was.
    return Join(to, Split(text, from));
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

std::string ToUpper(std::string_view text, std::string_view culture)
{
    return FromIcu(ToIcu(text).toUpper(ToLocale(culture)));
}

std::string ToLower(std::string_view text, std::string_view culture)
{
    return FromIcu(ToIcu(text).toLower(ToLocale(culture)));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return ToIcu(a).caseCompare(ToIcu(b), U_FOLD_CASE_DEFAULT) == 0;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    // ICU finds no empty string in a text, so an empty part is answered first. Both sides are
    // folded because folding can change lengths: "ß" becomes "ss".
    return part.empty() || ToIcu(text).foldCase().indexOf(ToIcu(part).foldCase()) >= 0;
}

int Compare(std::string_view a, std::string_view b, std::string_view culture)
{
    return Collate(a, b, culture, icu::Collator::TERTIARY);
}

int CompareIgnoreCase(std::string_view a, std::string_view b, std::string_view culture)
{
    // The secondary strength ignores case but still tells accents apart.
    return Collate(a, b, culture, icu::Collator::SECONDARY);
}

int CompareOrdinal(std::string_view a, std::string_view b)
{
    // Not the order of the bytes: an emoji, stored as surrogates, comes before U+FF5E here but
    // after it in UTF-8.
    return ToIcu(a).compare(ToIcu(b));
}

// FNV-1a.
int32_t Hash(std::string_view text)
{
    uint32_t hash = 2166136261;
    // The cast matters where char is signed: a byte above 127 would otherwise set the upper bits
    // as well and change the hash.
    for (const char byte : text)
        hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619;
    return static_cast<int32_t>(hash);
}

template <class T>
    requires std::is_arithmetic_v<T>
std::optional<T> Parse(std::string_view text)
{
    const std::string trimmed = Trim(text);
    if constexpr (std::is_same_v<T, bool>) {
        const bool value = EqualsIgnoreCase(trimmed, "true");
        return value || EqualsIgnoreCase(trimmed, "false") ? std::optional(value) : std::nullopt;
    } else {
        // from_chars takes no plus sign, so one is skipped. In "+-5" it is left in place, so that
        // the text is refused and not read as -5.
        const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
        const char* end = trimmed.data() + trimmed.size();
        T value{};
        const auto [stop, error] = std::from_chars(trimmed.data() + plus, end, value);
        // Reading must reach the end, which refuses "12px". The finite check refuses "inf" and
        // "nan", which from_chars accepts for floating-point types.
        const bool valid = error == std::errc() && stop == end && std::isfinite(static_cast<double>(value));
        return valid ? std::optional(value) : std::nullopt;
    }
}

// The template's body is visible only here, so a type that other sources parse needs its own line
// in this list, or linking fails.
template std::optional<bool> Parse(std::string_view);
template std::optional<uint8_t> Parse(std::string_view);
template std::optional<int16_t> Parse(std::string_view);
template std::optional<uint16_t> Parse(std::string_view);
template std::optional<int32_t> Parse(std::string_view);
template std::optional<uint32_t> Parse(std::string_view);
template std::optional<int64_t> Parse(std::string_view);
template std::optional<uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

} // namespace Engine::Text
