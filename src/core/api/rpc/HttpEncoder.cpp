/*
 * Escapes text for a script string in one pass, taking the longest known sequence from the front
 * each time and copying other bytes unchanged.
 */
#include "core/api/rpc/HttpEncoder.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

// Rows are matched as byte prefixes, and some characters take several bytes: U+2028 is three in
// UTF-8.
constexpr std::pair<std::string_view, std::string_view> ESCAPES[] = {
    {"\b", "\\b"},    {"\t", "\\t"},         {"\n", "\\n"},         {"\f", "\\f"},         {"\r", "\\r"},
    {"\"", "\\\""},   {"\\", "\\\\"},        {"&", "\\u0026"},      {"'", "\\u0027"},      {"<", "\\u003c"},
    {">", "\\u003e"}, {"\u0085", "\\u0085"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"},
};

} // namespace

std::string HttpEncoder::JavaScriptStringEncode(std::string_view value)
{
    std::string encoded;
    encoded.reserve(value.size());
    while (!value.empty()) {
        const auto escape =
            std::ranges::find_if(ESCAPES, [&](const auto& row) { return value.starts_with(row.first); });
        size_t length = 1;
        if (escape != std::end(ESCAPES)) {
            encoded += escape->second;
            length = escape->first.size();
        } else if (uint8_t(value.front()) < ' ') {
            encoded += fmt::format("\\u{:04x}", int(value.front()));
        } else {
            encoded += value.front();
        }
        value.remove_prefix(length);
    }
    return encoded;
}

} // namespace Tavro
