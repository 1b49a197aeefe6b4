/*
 * Runs ICU regular expressions on UTF-8 text. The constructor compiles an expression once and
 * notes the number of each named group; the queries only read that result. A query makes its own
 * Search, which holds the UTF-16 text, the matcher and one error status. The status stays failed
 * once a step fails, and each query turns that into its own answer: false, none or the limit.
 */
#include "engine/base/Pattern.h"

#include "engine/base/Error.h"

#include <unicode/regex.h>

namespace Engine {

namespace {

/// In the matcher's own steps, of about a millisecond each.
constexpr int TIME_LIMIT = 50;

} // namespace

struct Pattern::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
    std::vector<std::pair<std::string, int32_t>> groupNumbers;
};

namespace {

/// Named groups are written (?<name>...).
std::vector<std::string> GroupNames(std::string_view expression)
{
    std::vector<std::string> names;
    for (size_t at = expression.find("(?<"); at != std::string_view::npos; at = expression.find("(?<", at + 3)) {
        const size_t end = expression.find('>', at + 3);
        const std::string_view name = expression.substr(at + 3, end == std::string_view::npos ? 0 : end - at - 3);
        // After "(?<", a '=' or '!' begins a lookbehind and not a name: "(?<year>\d+)(?<!0)" gives
        // only "year".
        if (!name.empty() && name.front() != '=' && name.front() != '!' && (at == 0 || expression[at - 1] != '\\'))
            names.emplace_back(name);
    }
    return names;
}

} // namespace

Pattern::Pattern(std::string_view expression)
{
    UErrorCode status = U_ZERO_ERROR;
    Compiled compiled{std::unique_ptr<icu::RegexPattern>(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(expression), 0, status))};
    if (U_FAILURE(status))
        throw FormatError("'{}' is no regular expression: {}", expression, u_errorName(status));
    for (std::string& name : GroupNames(expression)) {
        // An ICU call does nothing when handed a failed status, so it is reset for each name. A
        // name that ICU does not know is left out and does not fail the pattern.
        status = U_ZERO_ERROR;
        const int32_t number = compiled.pattern->groupNumberFromName(icu::UnicodeString::fromUTF8(name), status);
        if (U_SUCCESS(status))
            compiled.groupNumbers.emplace_back(std::move(name), number);
    }
    m_compiled = std::make_shared<Compiled>(std::move(compiled));
}

std::optional<std::string> Pattern::Match::Group(std::string_view name) const
{
    for (const auto& [groupName, value] : groups) {
        if (groupName == name)
            return value;
    }
    return std::nullopt;
}

/// One search through a text, bounded in time. The matcher reads the text in place.
struct Pattern::Search {
    Search(const icu::RegexPattern& pattern, std::string_view text)
        : input(icu::UnicodeString::fromUTF8(text))
        , matcher(pattern.matcher(input, status))
    {
        if (U_SUCCESS(status))
            matcher->setTimeLimit(TIME_LIMIT, status);
    }
    bool Next() { return U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status); }

    // The order matters: the matcher is made from the status and the input, and must be destroyed
    // before the input it reads.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString input;
    std::unique_ptr<icu::RegexMatcher> matcher;
};

bool Pattern::IsFoundIn(std::string_view text) const
{
    return Search(*m_compiled->pattern, text).Next();
}

std::optional<Pattern::Match> Pattern::FindIn(std::string_view text) const
{
    Search search(*m_compiled->pattern, text);
    if (!search.Next())
        return std::nullopt;
    Match match;
    for (const auto& [name, number] : m_compiled->groupNumbers) {
        std::optional<std::string> value;
        // A start of -1 marks a group that took no part, whose value stays none. A group that
        // matched empty text gets an empty string.
        if (search.matcher->start(number, search.status) >= 0 && U_SUCCESS(search.status))
            search.matcher->group(number, search.status).toUTF8String(value.emplace());
        match.groups.emplace_back(name, std::move(value));
    }
    return U_SUCCESS(search.status) ? std::optional(std::move(match)) : std::nullopt;
}

size_t Pattern::CountIn(std::string_view text, size_t limit) const
{
    Search search(*m_compiled->pattern, text);
    size_t count = 0;
    while (count < limit && search.Next())
        ++count;
    // With a limit of 10, a search that fails after 2 matches gives 10.
    return U_SUCCESS(search.status) ? count : limit;
}

} // namespace Engine
