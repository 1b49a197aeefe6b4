/*
 * Expands a small printf dialect in one pass: FormatPrintf copies the text before a percent sign,
 * TakePlaceholder cuts the placeholder off the front of the same view, and Fill renders the
 * argument at that index. The view shrinks as it is consumed, so it starts at the next unread
 * character. A malformed format ends in FormatError, a wrong number of arguments in ArgumentError.
 */
#include "map/tiles/fetch/StringUtils.h"

#include "engine/base/Error.h"

#include <charconv>

namespace Veltrix::Platform::Maps::Internal::StringUtils {

namespace {

struct Placeholder {
    bool PadsWithZeros = false;
    uint16_t Width = 0;
};

/// Consumes what follows a percent sign.
Placeholder TakePlaceholder(std::string_view& format)
{
    // Without digits, as in `%d`, from_chars reports an error that is let pass: Width stays 0 and
    // `end` stays at the start. A width above 65535 is refused below.
    Placeholder placeholder{.PadsWithZeros = format.starts_with('0')};
    const auto [end, error] = std::from_chars(format.data(), format.data() + format.size(), placeholder.Width);
    format.remove_prefix(size_t(end - format.data()));
    const bool isText = format.starts_with('s');
    if (error == std::errc::result_out_of_range || !(isText || format.starts_with('d')))
        throw FormatError("Unrecognized string formatting parameter");
    format.remove_prefix(1);
    return isText ? Placeholder{} : placeholder;
}

std::string Fill(Placeholder placeholder, const PrintfArgument& argument)
{
    if (const auto* text = std::get_if<std::string_view>(&argument))
        return fmt::format("{:>{}}", *text, placeholder.PadsWithZeros ? 0 : placeholder.Width);

    // With `%05d`, -42 becomes -00042: five digits make a total width of six.
    const int32_t number = std::get<int32_t>(argument);
    if (!placeholder.PadsWithZeros)
        return fmt::format("{:{}}", number, placeholder.Width);
    // The width counts digits, not the sign.
    return fmt::format("{:0{}}", number, placeholder.Width + (number < 0));
}

} // namespace

std::string FormatPrintf(std::string_view format, std::initializer_list<PrintfArgument> args)
{
    if (format.find_first_of("{}") != std::string_view::npos)
        throw FormatError("A query format may contain no braces");

    std::string result;
    size_t placeholders = 0;
    for (size_t percent; (percent = format.find('%')) != std::string_view::npos; ++placeholders) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        const Placeholder placeholder = TakePlaceholder(format);
        // Counting goes on past the last argument, so that the error below can state how many were
        // found.
        if (placeholders < args.size())
            result += Fill(placeholder, args.begin()[placeholders]);
    }
    if (placeholders != args.size())
        throw ArgumentError("Found {} parameters in format string, expected {}", placeholders, args.size());
    return result += format;
}

} // namespace Veltrix::Platform::Maps::Internal::StringUtils
