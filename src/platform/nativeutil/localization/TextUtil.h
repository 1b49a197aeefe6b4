#pragma once

#include "engine/base/Text.h"

#include <filesystem>

namespace Veltrix::Platform::Localization::Internal {

namespace PathUtil {

/// A rooted part replaces what came before it.
template <class... Parts>
std::filesystem::path Combine(const std::filesystem::path& first, const Parts&... rest)
{
    return (first / ... / rest);
}

} // namespace PathUtil

namespace StringExtensions {

template <class... Args>
std::string Fmt(std::string_view format, const Args&... args)
{
    return Text::Format(format, args...);
}

/// Removes one leading occurrence of the prefix.
inline std::string TrimStart(std::string_view value, std::string_view prefix)
{
    return std::string(value.starts_with(prefix) ? value.substr(prefix.size()) : value);
}

} // namespace StringExtensions

} // namespace Veltrix::Platform::Localization::Internal
