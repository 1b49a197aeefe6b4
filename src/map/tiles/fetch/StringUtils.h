#pragma once

#include "engine/base/Namespaces.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Veltrix::Platform::Maps::Internal::StringUtils {

using PrintfArgument = std::variant<int32_t, std::string_view>;

/// Fills a provider's query format, which knows `%s`, `%d`, `%5d` and `%05d`.
std::string FormatPrintf(std::string_view format, std::initializer_list<PrintfArgument> args);

} // namespace Veltrix::Platform::Maps::Internal::StringUtils
