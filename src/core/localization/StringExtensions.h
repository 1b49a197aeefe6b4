#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Namespaces.h"

#include <string>
#include <vector>

namespace Tavro {

inline namespace StringExtensions {

/// The text of a string id, for those who have no injected manager: `Localized("ID_HELLO", {name})`.
/// Empty while there is no manager.
std::string Localized(const std::string& id, const std::vector<std::string>& variables = {});

/// Escapes the five markup characters of XML.
std::string Sanitized(std::string_view text);
/// Puts the dash after each full group of `length` characters that ends before `maxStringLength`.
std::string Dashify(std::string_view text, int maxStringLength, int length, std::string_view dash);
/// "DARK_RED" with " " gives "Dark Red".
std::string PascalCase(std::string_view text, std::string_view separator);
/// Reads pairs of hexadecimal digits, without checking that they are any. Throws ArgumentError for an odd number.
Bytes StringToByteArrayFastest(std::string_view hex);

} // namespace StringExtensions

} // namespace Tavro
