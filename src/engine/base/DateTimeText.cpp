#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <span>

namespace Engine {
namespace {

constexpr std::string_view DATE_FIELDS = "yMdHhmsfFtzK:/";
constexpr std::string_view DURATION_FIELDS = "dhmsfF";
constexpr size_t FRACTION_DIGITS = 7;

/// A run of one field letter, or literal text.
struct Token {
    char field = 0;
    std::string_view text;
};

std::vector<Token> Tokenize(std::string_view pattern, std::string_view fields)
{
    std::vector<Token> tokens;
    for (size_t at = 0, end = 0; at < pattern.size(); at = end) {
        const char letter = pattern[at];
        end = at + 1;
        if (letter == '\'' || letter == '"' || letter == '\\') {
            const size_t close = letter == '\\' ? end : pattern.find(letter, end);
            if (close >= pattern.size())
                throw FormatError("The time pattern \"{}\" ends inside a quotation", pattern);
            tokens.push_back({0, pattern.substr(end, letter == '\\' ? 1 : close - end)});
            end = close + 1;
        } else if (fields.find(letter) != fields.npos) {
            end = std::min(pattern.find_first_not_of(letter, at), pattern.size());
            tokens.push_back({letter, pattern.substr(at, end - at)});
        } else if (letter != '%') {
            tokens.push_back({0, pattern.substr(at, 1)});
        }
    }
    return tokens;
}

std::string Expand(std::string_view pattern, const Culture& culture)
{
    if (pattern.size() > 1)
        return std::string(pattern);
    // clang-format off
    switch (pattern.empty() ? 'G' : pattern[0]) {
    case 'd': return culture.shortDate;
    case 'D': return culture.longDate;
    case 't': return culture.shortTime;
    case 'T': return culture.longTime;
    case 'f': return culture.longDate + ' ' + culture.shortTime;
    case 'F': return culture.longDate + ' ' + culture.longTime;
    case 'g': return culture.shortDate + ' ' + culture.shortTime;
    case 'G': return culture.shortDate + ' ' + culture.longTime;
    case 'm': case 'M': return culture.monthAndDay;
    case 'y': case 'Y': return culture.yearAndMonth;
    case 'o': case 'O': return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    case 'r': case 'R': return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    case 's': return "yyyy-MM-ddTHH:mm:ss";
    case 'u': return "yyyy-MM-dd HH:mm:ssZ";
    default: throw FormatError("\"{}\" is not a date format", pattern);
    }
    // clang-format on
}

std::string Pad(int number, size_t width)
{
    return fmt::format("{:0{}}", number, width);
}

/// F is like f without trailing zeros.
std::string Fraction(Duration time, const Token& token)
{
    if (token.text.size() > FRACTION_DIGITS)
        throw FormatError("A second has only {} decimals", FRACTION_DIGITS);
    std::string digits = fmt::format("{:07}", std::abs(time.Ticks() % Duration::TICKS_PER_SECOND));
    digits.resize(token.text.size());
    if (token.field == 'F')
        digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

std::string WriteField(DateTime time, const Token& token, const Culture& culture)
{
    const size_t count = token.text.size();
    const size_t width = std::min<size_t>(count, 2);
    // clang-format off
    switch (token.field) {
    case 'y': return Pad(count <= 2 ? time.Year() % 100 : time.Year(), count);
    case 'M': return count <= 2 ? Pad(time.Month(), count) : (count == 3 ? culture.shortMonths : culture.months)[time.Month() - 1];
    case 'd': return count <= 2 ? Pad(time.Day(), count) : (count == 3 ? culture.shortDays : culture.days)[int(time.DayOfWeek())];
    case 'H': return Pad(time.Hour(), width);
    case 'h': return Pad((time.Hour() + 11) % 12 + 1, width);
    case 'm': return Pad(time.Minute(), width);
    case 's': return Pad(time.Second(), width);
    case 'f': case 'F': return Fraction(time.TimeOfDay(), token);
    case 't': return Text::Left(culture.dayHalves[time.Hour() / 12], count == 1 ? 1 : INT32_MAX);
    case 'z': return count == 1 ? "+0" : count == 2 ? "+00" : "+00:00";
    case 'K': return "Z";
    case ':': return culture.timeSeparator;
    case '/': return culture.dateSeparator;
    default: return std::string(token.text);
    }
    // clang-format on
}

std::string WriteField(Duration time, const Token& token)
{
    // clang-format off
    switch (token.field) {
    case 'd': return Pad(std::abs(time.Days()), token.text.size());
    case 'h': return Pad(std::abs(time.Hours()), token.text.size());
    case 'm': return Pad(std::abs(time.Minutes()), token.text.size());
    case 's': return Pad(std::abs(time.Seconds()), token.text.size());
    case 'f': case 'F': return Fraction(time, token);
    default: return std::string(token.text);
    }
    // clang-format on
}

/// Reads a date's text, one token of its pattern at a time.
class DateReader {
public:
    explicit DateReader(std::string_view text)
        : m_rest(text)
    {
    }

    std::optional<DateTime> Read(std::span<const Token> tokens)
    {
        for (size_t i = 0; i < tokens.size(); ++i) {
            const bool optionalPoint = tokens[i].text == "." && i + 1 < tokens.size() && tokens[i + 1].field == 'F';
            if (!ReadField(tokens[i]) && !optionalPoint)
                return std::nullopt;
        }
        if (!m_rest.empty())
            return std::nullopt;
        try {
            const int hour = m_dayHalf < 0 ? m_hour : m_hour % 12 + m_dayHalf * 12;
            return DateTime(m_year, m_month, m_day, hour, m_minute, m_second).AddTicks(m_ticks).AddMinutes(-m_offset);
        } catch (const OutOfRangeError&) {
            return std::nullopt;
        }
    }

private:
    bool ReadField(const Token& token)
    {
        const Culture& names = Culture::Get({});
        const size_t count = token.text.size();
        int weekday = 0;
        // clang-format off
        switch (token.field) {
        case 'y': return count > 2 ? Number(m_year, 4, 4) : ShortYear();
        case 'M': return count <= 2 ? Number(m_month, count, 2) : Name(count == 3 ? names.shortMonths : names.months, m_month, 1);
        case 'd': return count <= 2 ? Number(m_day, count, 2) : Name(count == 3 ? names.shortDays : names.days, weekday, 0);
        case 'H': case 'h': return Number(m_hour, count, 2);
        case 'm': return Number(m_minute, count, 2);
        case 's': return Number(m_second, count, 2);
        case 'f': case 'F': return Decimals(token.field == 'f' ? count : 0);
        case 't': return Name(names.dayHalves, m_dayHalf, 0);
        case 'z': case 'K': return Offset();
        default: return Skip(token.text);
        }
        // clang-format on
    }

    bool Skip(std::string_view text)
    {
        const bool found = Text::EqualsIgnoreCase(m_rest.substr(0, text.size()), text) && m_rest.size() >= text.size();
        m_rest.remove_prefix(found ? text.size() : 0);
        return found;
    }

    size_t DigitsAhead() const { return std::min(m_rest.find_first_not_of("0123456789"), m_rest.size()); }

    bool Number(int& value, size_t minDigits, size_t maxDigits)
    {
        const size_t count = std::min(DigitsAhead(), maxDigits);
        value = Text::Parse<int>(m_rest.substr(0, count)).value_or(0);
        m_rest.remove_prefix(count);
        return count >= minDigits;
    }

    bool ShortYear()
    {
        const bool found = Number(m_year, 2, 2);
        m_year += m_year < 50 ? 2000 : 1900;
        return found;
    }

    bool Name(std::span<const std::string> names, int& number, int first)
    {
        const auto found = std::ranges::find_if(names, [&](const std::string& name) { return Skip(name); });
        number = first + static_cast<int>(found - names.begin());
        return found != names.end();
    }

    bool Decimals(size_t minDigits)
    {
        std::string digits(m_rest.substr(0, DigitsAhead()));
        m_rest.remove_prefix(digits.size());
        const bool enough = digits.size() >= minDigits;
        digits.resize(FRACTION_DIGITS, '0');
        m_ticks = *Text::Parse<int>(digits);
        return enough;
    }

    bool Offset()
    {
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        if (sign == 0)
            return m_rest.empty() || Skip("Z");
        int hours = 0;
        int minutes = 0;
        const bool found = Number(hours, 1, 2) && Number(minutes, Skip(":") ? 2 : 0, 2);
        m_offset = sign * (hours * 60 + minutes);
        return found && hours <= 14 && minutes < 60;
    }

    std::string_view m_rest;
    int m_year = 1;
    int m_month = 1;
    int m_day = 1;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
    int m_ticks = 0;
    int m_dayHalf = -1;
    int m_offset = 0; ///< Minutes ahead of UTC.
};

} // namespace

std::string Duration::ToString(std::string_view pattern) const
{
    if (pattern.empty() || pattern == "c") {
        return (m_ticks < 0 ? "-" : "") + (Days() != 0 ? ToString("d'.'") : "")
               + ToString(m_ticks % TICKS_PER_SECOND != 0 ? "hh:mm:ss.fffffff" : "hh:mm:ss");
    }
    std::string text;
    for (const Token& token : Tokenize(pattern, DURATION_FIELDS))
        text += WriteField(*this, token);
    return text;
}

std::string DateTime::ToString(std::string_view pattern, std::string_view culture) const
{
    const bool forMachines = pattern.size() == 1 && Text::Contains("oOrRsu", pattern);
    const Culture& names = Culture::Get(forMachines ? "" : culture);
    const std::string expanded = Expand(pattern, names);
    std::string text;
    for (const Token& token : Tokenize(expanded, DATE_FIELDS)) {
        const std::string field = WriteField(*this, token, names);
        if (token.field == 'F' && field.empty() && text.ends_with('.'))
            text.pop_back();
        text += field;
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    return DateReader(text).Read(Tokenize(Expand(pattern, Culture::Get({})), DATE_FIELDS));
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    static constexpr std::string_view PATTERNS[] = {"yyyy-M-dTH:mm:ss.FK",
                                                    "yyyy-M-d H:mm:ss.FK",
                                                    "yyyy-M-dTH:mmK",
                                                    "yyyy-M-d H:mmK",
                                                    "yyyy-M-d",
                                                    "M/d/yyyy H:mm:ss",
                                                    "M/d/yyyy h:mm:ss tt",
                                                    "M/d/yyyy H:mm",
                                                    "M/d/yyyy h:mm tt",
                                                    "M/d/yyyy",
                                                    "r"};

    const std::string trimmed = Text::Trim(text);
    for (const std::string_view pattern : PATTERNS) {
        if (const auto time = ParseExact(trimmed, pattern))
            return time;
    }
    return std::nullopt;
}

} // namespace Engine
