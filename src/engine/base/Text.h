#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Text is UTF-8; a broken sequence reads as U+FFFD. A culture is a name such as "de-DE"; none is the invariant one.
namespace Engine::Text {

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view text);
bool IsValidUtf8(std::string_view text);

// These count in UTF-16 units, as the server's limits do. A character that a cut would halve is left out.
int Length(std::string_view text);
/// Both throw OutOfRangeError unless the range lies within the text.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);
/// At most `length` units from the start.
std::string Left(std::string_view text, int length);
std::string PadLeft(std::string_view text, int length, char fill = ' ');
std::string PadRight(std::string_view text, int length, char fill = ' ');

bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
/// Empty, or white space only.
bool IsBlank(std::string_view text);

/// These remove the given characters, or white space when none are given.
std::string Trim(std::string_view text, std::string_view characters = {});
std::string TrimStart(std::string_view text, std::string_view characters = {});
std::string TrimEnd(std::string_view text, std::string_view characters = {});

enum class EmptyParts { Keep, Remove };
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

std::string ToUpper(std::string_view text, std::string_view culture = {});
std::string ToLower(std::string_view text, std::string_view culture = {});
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Dictionary order: below, at or above zero.
int Compare(std::string_view a, std::string_view b, std::string_view culture = {});
int CompareIgnoreCase(std::string_view a, std::string_view b, std::string_view culture = {});
/// The order of the UTF-16 units.
int CompareOrdinal(std::string_view a, std::string_view b);

/// The same in every run and on every machine.
int32_t Hash(std::string_view text);

/// Reads a whole text as a decimal number, or as "true" or "false" in any case. White space around it and a plus
/// sign are allowed; a number that does not fit is refused.
template <class T>
    requires std::is_arithmetic_v<T>
std::optional<T> Parse(std::string_view text);

/// One argument of a composite format: a number, a text, a time, or anything that has ToString() or that fmt prints.
class FormatArgument {
public:
    struct Integer {
        uint64_t magnitude;
        bool negative;
        int bits;
    };
    using Value = std::variant<std::string, Integer, float, double, DateTime, Duration>;

    template <class T>
    FormatArgument(const T& value)
        : m_value(Convert(value))
    {
    }

    /// Numbers take D, E, F, G, N, P, R or X with a precision, or a picture such as "#,##0.0". Halves round away
    /// from zero, at 7 significant digits for a float and 15 for a double.
    std::string ToString(std::string_view format = {}, std::string_view culture = {}) const;

private:
    template <class T>
    static Value Convert(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return std::string(value ? "True" : "False");
        else if constexpr (std::is_same_v<T, char>)
            return std::string(1, value);
        else if constexpr (std::is_integral_v<T>)
            return Integer{value < 0 ? 0 - uint64_t(value) : uint64_t(value), value < 0, sizeof(T) * 8};
        else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, DateTime> || std::is_same_v<T, Duration>)
            return value;
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else if constexpr (requires { value.ToString(); })
            return std::string(value.ToString());
        else if constexpr (requires { value.has_value(); })
            return value ? Convert(*value) : Value();
        else
            return fmt::format("{}", value);
    }

    Value m_value;
};

/// Fills each {index[,width][:format]}; {{ and }} are braces. Throws FormatError for a malformed item or a missing
/// argument.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments,
                       std::string_view culture = {});

template <class... Args>
std::string FormatIn(std::string_view culture, std::string_view format, const Args&... arguments)
{
    return FormatList(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...}, culture);
}

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments)
{
    return FormatIn({}, format, arguments...);
}

inline std::string ToString(const FormatArgument& value, std::string_view format = {}, std::string_view culture = {})
{
    return value.ToString(format, culture);
}

template <class List>
std::string Join(std::string_view separator, List&& items)
{
    std::string text;
    std::string_view before;
    for (const auto& item : items)
        text.append(std::exchange(before, separator)).append(ToString(item));
    return text;
}

} // namespace Engine::Text
