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
};

Pattern::Pattern(std::string_view expression)
{
    UErrorCode status = U_ZERO_ERROR;
    Compiled compiled{std::unique_ptr<icu::RegexPattern>(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(expression), 0, status))};
    if (U_FAILURE(status))
        throw FormatError("'{}' is no regular expression: {}", expression, u_errorName(status));
    m_compiled = std::make_shared<Compiled>(std::move(compiled));
}

bool Pattern::IsFoundIn(std::string_view text) const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    const std::unique_ptr<icu::RegexMatcher> matcher(m_compiled->pattern->matcher(input, status));
    if (U_FAILURE(status))
        return false;
    matcher->setTimeLimit(TIME_LIMIT, status);
    return matcher->find(status) && U_SUCCESS(status);
}

} // namespace Engine
