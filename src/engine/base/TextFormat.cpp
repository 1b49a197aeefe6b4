/*
 * Turns numbers, strings, dates and durations into text by a format and a culture, and fills the
 * brace items of a longer format string. FormatList copies plain text and passes each item to
 * WriteItem, which picks the argument and calls FormatArgument::ToString; that selects a Write
 * overload by the stored type. Numbers in most formats become a Decimal, which is then written by
 * a one-letter standard format or, if the format is not of that shape, by a Picture built from one
 * of its sections. Rounding works on decimal digits and comes before the layout, since a carry can
 * add a place.
 */
#include "engine/base/Culture.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Engine::Text {
namespace {

using Integer = FormatArgument::Integer;

constexpr int MAX_WIDTH = 1000;

/// A number as 0.digits times ten to the `point`, so that rounding sees the digits a reader would.
struct Decimal {
    std::string digits; ///< No trailing zeros; empty for zero.
    // 1234.5 is held as the digits 12345 with point 4, and 0.05 as the digit 5 with point -1.
    int point = 0;
    bool negative = false;

    // Brings digits to one form. A zero loses its sign and point here, so -0.001 rounded to two
    // decimals is written without a minus. Rounded and Shifted return through this for that
    // reason.
    static Decimal From(std::string digits, int point, bool negative)
    {
        digits.erase(digits.find_last_not_of('0') + 1);
        return digits.empty() ? Decimal{} : Decimal{digits, point, negative};
    }

    static Decimal From(double value, int significant)
    {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const size_t mark = text.find('e');
        return From(Replace(text.substr(0, mark), ".", ""), std::stoi(text.substr(mark + 1)) + 1, value < 0);
    }

    int Count() const { return static_cast<int>(digits.size()); }
    char Digit(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }
    Decimal Shifted(int places) const { return From(digits, point + places, negative); }

    // Rounds half away from zero by the first dropped digit. Keeping 0 digits can still carry:
    // 0.006 at two decimals becomes 0.01. A negative count gives zero.
    Decimal Rounded(int significant) const
    {
        std::string kept = digits.substr(0, std::max(significant, 0));
        if (Digit(significant) < '5')
            return From(kept, point, negative);
        // A carry turns trailing nines into zeros, which are not stored: 1.96 to two digits keeps
        // 19, drops the 9 and raises the 1 to 2. If only nines were kept, as for 9.96, a single 1
        // remains, one place higher.
        kept.erase(kept.find_last_not_of('9') + 1);
        if (kept.empty())
            return From("1", point + 1, negative);
        ++kept.back();
        return From(kept, point, negative);
    }

    Decimal RoundedAt(int decimals) const { return Rounded(point + decimals); }

    std::string Digits(int from, int to) const
    {
        std::string text;
        for (int i = from; i < to; ++i)
            text += Digit(i);
        return text;
    }
};

/// Writes the whole number's digits for the powers of ten from `high` down to `low`.
std::string WholeDigits(const Decimal& number, int high, int low, std::string_view groupSeparator)
{
    std::string text;
    for (int power = high; power >= low; --power) {
        text += number.Digit(number.point - 1 - power);
        // The separator is written even when `low` ends the call here, because Picture fetches one
        // number's digits over several calls.
        if (power > 0 && power % 3 == 0)
            text += groupSeparator;
    }
    return text;
}

std::string Fixed(Decimal number, int decimals, const Culture& culture, std::string_view groupSeparator = {})
{
    number = number.RoundedAt(decimals);
    const std::string whole = WholeDigits(number, std::max(number.point - 1, 0), 0, groupSeparator);
    const std::string fraction = number.Digits(number.point, number.point + decimals);
    return (number.negative ? "-" : "") + whole + (decimals > 0 ? culture.decimalSeparator : "") + fraction;
}

std::string Scientific(Decimal number, int decimals, char mark, int exponentDigits, const Culture& culture)
{
    // Rounded before the exponent is taken, so that 9.99 with one decimal gives 1.0E+001 rather
    // than 10.0E+000.
    number = number.Rounded(decimals + 1);
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    return fmt::format("{}{}{:+0{}}", Fixed(number.Shifted(-exponent), decimals, culture), mark, exponent,
                       exponentDigits + 1);
}

std::string General(Decimal number, int significant, char mark, const Culture& culture)
{
    number = number.Rounded(significant);
    // 0.0001 has point -3 and stays plain, while 0.00001 has point -4 and becomes 1E-05. 123456 at
    // three digits becomes 1.23E+05.
    if (number.point > significant || number.point < -3)
        return Scientific(number, number.Count() - 1, mark, 2, culture);
    return Fixed(number, std::max(number.Count() - number.point, 0), culture);
}

/// One section of a custom number format, such as "#,##0.0 'km'".
class Picture {
public:
    // The pieces are views into `text`, so its string must outlive the Picture; Custom keeps the
    // sections until Write has returned.
    explicit Picture(std::string_view text)
    {
        for (size_t at = 0; at < text.size(); ++at) {
            const char letter = text[at];
            if (letter == '\\') {
                m_pieces.push_back({0, text.substr(++at, 1)});
            } else if (letter == '\'' || letter == '"') {
                // An unclosed quote takes the rest of the section as text.
                const size_t close = std::min(text.find(letter, at + 1), text.size());
                m_pieces.push_back({0, text.substr(at + 1, close - at - 1)});
                at = close;
            } else {
                Add(text.substr(at, 1));
            }
        }
    }

    std::string Write(Decimal number, const Culture& culture) const
    {
        // Scaling has to precede rounding: under `0,.0` the number 1234 is first shifted to 1.234
        // and then written as 1.2.
        number = number.Shifted(m_shift - 3 * m_pendingCommas).RoundedAt(m_decimals);
        const int decimals = std::max(number.Count() - number.point, m_minDecimals);
        const std::string_view separator = m_grouped ? std::string_view(culture.groupSeparator) : "";
        int next = std::max(number.point, m_minWhole) - 1; // The power of ten of the next digit to write.
        int place = m_whole - 1;

        std::string text = number.negative ? "-" : "";
        for (const Piece& piece : m_pieces) {
            if (piece.kind == '.') {
                // Whole digits are still due here if no placeholder stood before the point, so
                // 12.5 under `.0` keeps its 12.
                text += WholeDigits(number, next, 0, separator) + (decimals > 0 ? culture.decimalSeparator : "");
            } else if (piece.kind == 0) {
                text += piece.text;
            } else if (place >= 0) {
                // The first placeholder also takes the digits that have none of their own: 1234
                // under `00` writes 123, then 4. For a number shorter than the picture, `next` is
                // below `place` and nothing is written.
                text += WholeDigits(number, next, place, separator);
                next = std::min(next, --place);
            } else if (-place <= decimals) {
                text += number.Digit(number.point - 1 - place--);
            }
        }
        return text;
    }

private:
    struct Piece {
        char kind; ///< '0' for a digit, '.' for the point, 0 for text.
        std::string_view text;
    };

    void Add(std::string_view letter)
    {
        if (letter == "0" || letter == "#") {
            AddDigit(letter == "0");
        } else if (letter == ".") {
            if (!std::exchange(m_hasPoint, true))
                m_pieces.push_back({'.'});
        } else if (letter == ",") {
            // A comma is not written where it stands. A later whole digit makes it a grouping
            // mark, and otherwise it stays pending as a divisor. One before the first digit or
            // after the point has no effect.
            m_pendingCommas += m_whole > 0 && !m_hasPoint;
        } else {
            m_shift += letter == "%" ? 2 : 0;
            m_pieces.push_back({0, letter});
        }
    }

    void AddDigit(bool required)
    {
        m_pieces.push_back({'0'});
        if (m_hasPoint) {
            ++m_decimals;
            // The last 0 decides: `.0#0` writes three decimals even for a whole number.
            m_minDecimals = required ? m_decimals : m_minDecimals;
            return;
        }
        ++m_whole;
        // From the first 0 on, each further whole place is required too, so 5 under `0##` gives
        // 005.
        m_minWhole += required || m_minWhole > 0;
        m_grouped |= std::exchange(m_pendingCommas, 0) > 0;
    }

    std::vector<Piece> m_pieces;
    int m_whole = 0;
    int m_minWhole = 0;
    int m_decimals = 0;
    int m_minDecimals = 0;
    int m_shift = 0;
    int m_pendingCommas = 0; ///< Commas after the last whole digit divide by a thousand each.
    bool m_hasPoint = false;
    bool m_grouped = false;
};

/// Up to three sections: for positive numbers, for negative ones and for zero.
std::string Custom(Decimal number, std::string_view format, const Culture& culture)
{
    const std::vector<std::string> sections = Split(format, ';');
    size_t section = number.negative ? 1 : number.digits.empty() ? 2 : 0;
    if (section >= sections.size() || sections[section].empty())
        section = 0;
    // The section for negative numbers supplies its own sign: -5 is (5) under `0;(0)`, but -5
    // under `0` alone.
    number.negative &= section == 0;
    return Picture(sections[section]).Write(number, culture);
}

/// A letter and up to two digits of precision.
struct Standard {
    char letter = 'G';
    bool upper = true;
    std::optional<int> precision;

    // Returns nothing for a format that Custom has to read: `N2` is standard, `0.0` is not.
    static std::optional<Standard> Read(std::string_view format)
    {
        if (format.empty())
            return Standard{};
        const auto letter = static_cast<unsigned char>(format[0]);
        if (!std::isalpha(letter) || format.size() > 3 || format.find_first_not_of("0123456789", 1) != format.npos)
            return std::nullopt;
        return Standard{static_cast<char>(std::toupper(letter)), std::isupper(letter) != 0,
                        Parse<int>(format.substr(1))};
    }
};

std::string Write(const Decimal& number, int significant, std::string_view format, const Culture& culture)
{
    const auto standard = Standard::Read(format);
    if (!standard)
        return Custom(number, format, culture);
    const auto& [letter, upper, precision] = *standard;
    const char mark = upper ? 'E' : 'e';
    // clang-format off
    switch (letter) {
    case 'E': return Scientific(number, precision.value_or(6), mark, 3, culture);
    case 'F': return Fixed(number, precision.value_or(2), culture);
    // An empty optional compares as less than 0, so both a missing precision and G0 use the
    // caller's digit count.
    case 'G': case 'R': return General(number, precision > 0 ? *precision : significant, mark, culture);
    case 'N': return Fixed(number, precision.value_or(2), culture, culture.groupSeparator);
    case 'P': return Fixed(number.Shifted(2), precision.value_or(2), culture, culture.groupSeparator) + culture.percentSuffix;
    default: throw FormatError("\"{}\" is not a format for this number", format);
    }
    // clang-format on
}

std::string Write(const Integer& value, std::string_view format, std::string_view culture)
{
    const std::string digits = std::to_string(value.magnitude);
    const auto standard = Standard::Read(format);
    // An empty format reads as a plain G, so `standard` is set whenever this branch is taken. The
    // padding goes between sign and digits: -5 under D3 is -005.
    if (format.empty() || (standard && standard->letter == 'D'))
        return (value.negative ? "-" : "") + PadLeft(digits, standard->precision.value_or(0), '0');
    if (standard && standard->letter == 'X') {
        // Two's complement at the value's own width: -2 in 8 bits is 0 - 2 masked with FF, which
        // is FE. The width must be 1 to 64, as shifting by 64 is undefined.
        const uint64_t bits =
            (value.negative ? 0 - value.magnitude : value.magnitude) & (UINT64_MAX >> (64 - value.bits));
        return PadLeft(standard->upper ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits),
                       standard->precision.value_or(0), '0');
    }
    const int count = static_cast<int>(digits.size());
    // With its own digit count as the limit, an integer under plain G is written in full and not
    // in scientific form.
    return Write(Decimal::From(digits, count, value.negative), count, format, Culture::Get(culture));
}

template <std::floating_point T>
std::string Write(T value, std::string_view format, std::string_view culture)
{
    // Must come first, because the text for these values has no exponent and std::stoi in
    // Decimal::From would throw.
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";

    // At 15 digits the double sum 0.1 + 0.2 is written as 0.3; a larger G precision brings out the
    // digits beyond.
    int significant = std::is_same_v<T, float> ? 7 : 15;
    const auto standard = Standard::Read(format);
    if (standard && standard->letter == 'G')
        significant = std::max(significant, standard->precision.value_or(0));
    if (standard && standard->letter == 'R') {
        // Adds digits until the text reads back as the same value; 17 are enough for a double.
        while (significant < 17 && Parse<T>(fmt::format("{:.{}e}", value, significant - 1)) != value)
            ++significant;
    }
    return Write(Decimal::From(value, significant), significant, format, Culture::Get(culture));
}

std::string Write(const std::string& value, std::string_view, std::string_view)
{
    return value;
}

std::string Write(DateTime value, std::string_view format, std::string_view culture)
{
    return value.ToString(format, culture);
}

std::string Write(Duration value, std::string_view format, std::string_view)
{
    return value.ToString(format);
}

/// Writes what stands between a pair of braces.
std::string WriteItem(std::string_view item, std::span<const FormatArgument> arguments, std::string_view culture)
{
    // Cutting at the colon first keeps the comma of `0:#,##0` in the format instead of starting a
    // width.
    const std::string_view head = item.substr(0, item.find(':'));
    const size_t comma = head.find(',');
    const auto index = Parse<uint32_t>(head.substr(0, comma));
    const auto width = comma == head.npos ? std::optional(0) : Parse<int>(head.substr(comma + 1));
    // A brace within the item means that an earlier one was left open, as in `{0 {1}`.
    if (!index || !IsDigit(head[0]) || !width || *width < -MAX_WIDTH || *width > MAX_WIDTH || Contains(item, "{"))
        throw FormatError("The format item {{{}}} is malformed", item);
    if (*index >= arguments.size())
        throw FormatError("The format item {{{}}} has no argument: {} were given", item, arguments.size());

    // Without a colon the head is the whole item, and substr would throw for a start one past its
    // end.
    const std::string text = arguments[*index].ToString(item.substr(std::min(head.size() + 1, item.size())), culture);
    return *width > 0 ? PadLeft(text, *width) : *width < 0 ? PadRight(text, -*width) : text;
}

} // namespace

std::string FormatArgument::ToString(std::string_view format, std::string_view culture) const
{
    return std::visit([&](const auto& value) { return Write(value, format, culture); }, m_value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments, std::string_view culture)
{
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (at + 1 < format.size() && format[at + 1] == letter) {
            // A doubled brace is tested before an item, so `{{0}}` gives {0}.
            text += format[++at];
        } else {
            const size_t close = format.find('}', at);
            if (letter == '}' || close == format.npos)
                throw FormatError("The format \"{}\" has an unmatched brace", format);
            text += WriteItem(format.substr(at + 1, close - at - 1), arguments, culture);
            at = close;
        }
    }
    return text;
}

} // namespace Engine::Text
