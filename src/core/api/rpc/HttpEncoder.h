#pragma once

#include <string>

namespace Tavro {

namespace HttpEncoder {

/// Escapes a text for use between the quotes of a JavaScript or JSON string, also one inside HTML.
std::string JavaScriptStringEncode(std::string_view value);

} // namespace HttpEncoder

} // namespace Tavro
