#include "engine/base/Enum.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine::Detail {

namespace {

/// Cuts the next item off a comma-separated list, minding the commas of template arguments.
std::string_view TakeItem(std::string_view& list)
{
    size_t length = 0;
    for (int depth = 0; length < list.size() && (depth > 0 || list[length] != ','); ++length)
        depth += (list[length] == '<') - (list[length] == '>');
    const std::string_view item = list.substr(0, length);
    list.remove_prefix(std::min(list.size(), length + 2));
    return item;
}

} // namespace

// The spelling ends in "[Values = <(Colour)-1, Colour::Red, (Colour)1>]": a cast marks a number with no name.
std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling, std::span<const int64_t> values)
{
    constexpr std::string_view OPENING = "= <";
    std::string_view list = spelling.substr(spelling.find(OPENING) + OPENING.size());
    list = list.substr(0, list.rfind('>'));

    std::vector<EnumEntry> entries;
    for (const int64_t value : values) {
        const std::string_view item = TakeItem(list);
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        const bool isNamed = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
        if (isNamed && std::ranges::find(entries, value, &EnumEntry::value) == entries.end())
            entries.push_back({value, name});
    }
    std::ranges::sort(entries, {}, &EnumEntry::value);
    return entries;
}

std::string EnumName(std::span<const EnumEntry> entries, int64_t value)
{
    const auto found = std::ranges::find(entries, value, &EnumEntry::value);
    return found != entries.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<int64_t> EnumValue(std::span<const EnumEntry> entries, std::string_view text, bool ignoreCase,
                                 bool takesNumbers)
{
    const auto sameLetter = [ignoreCase](unsigned char a, unsigned char b) {
        return ignoreCase ? std::tolower(a) == std::tolower(b) : a == b;
    };
    for (const EnumEntry& entry : entries) {
        if (std::ranges::equal(entry.name, text, sameLetter))
            return entry.value;
    }
    if (!takesNumbers)
        return std::nullopt;
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace Engine::Detail
