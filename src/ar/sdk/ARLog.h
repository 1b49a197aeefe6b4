#pragma once

#include "engine/base/Log.h"

#include <source_location>
#include <string_view>

// The AR SDK's error log, which names the code that reported: "#caller#: message".

namespace Veltrix::Ormek::ARLog {

/// The text of a report from that caller.
std::string Line(const std::source_location& caller, std::string_view message);

void Error(std::string_view message, const std::source_location& caller = std::source_location::current());

/// A format and the place it was written, so that the caller is known however many arguments follow.
template <class... Args>
struct CallerFormat {
    template <class Text>
    consteval CallerFormat(const Text& text, const std::source_location& caller = std::source_location::current())
        : format(text)
        , caller(caller)
    {
    }

    fmt::format_string<Args...> format;
    std::source_location caller;
};

template <class... Args>
void ErrorFormat(CallerFormat<std::type_identity_t<Args>...> format, Args&&... arguments)
{
    Error(fmt::format(format.format, std::forward<Args>(arguments)...), format.caller);
}

} // namespace Veltrix::Ormek::ARLog
