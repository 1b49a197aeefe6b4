#pragma once

#include "engine/base/Namespaces.h"

#include <fmt/format.h>

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Engine {

/// The root of every exception that the client throws. Takes a text, or a fmt format and its arguments.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message)
        : std::runtime_error(message)
    {
    }

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...))
    {
    }
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };         ///< A caller passed what the operation refuses.
struct OutOfRangeError : ArgumentError { using ArgumentError::ArgumentError; };
struct InvalidOperationError : Error { using Error::Error; }; ///< The object's state forbids the operation.
struct NullReferenceError : Error { using Error::Error; };    ///< Something absent or destroyed was used.
struct KeyNotFoundError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
struct NotSupportedError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };           ///< Text or bytes are not of the expected form.
struct IoError : Error { using Error::Error; };
struct CancelledError : Error { using Error::Error; };        ///< What was awaited will never finish.
struct ContentError : Error { using Error::Error; };          ///< Authored content is wrong; names file and place.
// clang-format on

/// Indexes a list with a number that comes from outside or from content.
template <class List>
decltype(auto) At(List&& list, int64_t index)
{
    if (index < 0 || index >= std::ssize(list))
        throw OutOfRangeError("Index {} is outside a list of {}", index, std::size(list));
    return list[static_cast<size_t>(index)];
}

} // namespace Engine
