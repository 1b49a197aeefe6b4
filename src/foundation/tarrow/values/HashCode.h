#pragma once

#include "engine/base/Error.h"

#include <concepts>
#include <cstdint>
#include <functional>

/// Combines hashes by a fixed rule. Identifiers of map objects are made with it, so its values must not change.
namespace Tarrow::HashCode {

template <std::convertible_to<int>... Hashes>
constexpr int Combine(Hashes... hashes)
{
    uint32_t combined = 13;
    ((combined = combined * 7 + static_cast<uint32_t>(hashes)), ...);
    return static_cast<int>(combined);
}

/// A value's own hash: its GetHashCode if it has one. Only those of integers and enumerations are stable.
template <class T>
constexpr int Of(const T& value)
{
    if constexpr (requires { value.GetHashCode(); }) {
        return value.GetHashCode();
    } else if constexpr (requires { value->GetHashCode(); }) {
        if (!value)
            throw NullReferenceError("A missing object has no hash");
        return value->GetHashCode();
    } else if constexpr (!std::integral<T> && !std::is_enum_v<T>) {
        return Of(std::hash<T>()(value));
    } else if constexpr (sizeof(T) > sizeof(int)) {
        const auto bits = static_cast<uint64_t>(value);
        return static_cast<int>(bits ^ (bits >> 32));
    } else {
        return static_cast<int>(value);
    }
}

template <class... Values>
constexpr int Get(const Values&... values)
{
    return Combine(Of(values)...);
}

} // namespace Tarrow::HashCode
