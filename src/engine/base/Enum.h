#pragma once

#include "engine/base/Namespaces.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Names of scoped enumerations at run time, both ways, with nothing to declare: the compiler is asked
// for the names of -2 to 127 and of the higher powers of two. An enumeration with other numbers says
// so with one of two functions beside it:
//
//     constexpr int EnumMax(HttpCode) { return 599; }
//     std::span<const Engine::EnumEntry> EnumTable(Method);

namespace Engine {

struct EnumEntry {
    int64_t value;
    std::string_view name;
};

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

namespace Detail {

template <auto... Values>
const char* SpellValues()
{
    return __PRETTY_FUNCTION__;
}

std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling, std::span<const int64_t> values);
std::string EnumName(std::span<const EnumEntry> entries, int64_t value);
std::optional<int64_t> EnumValue(std::span<const EnumEntry> entries, std::string_view text, bool ignoreCase,
                                 bool takesNumbers);

template <class E>
constexpr int HighestProbed()
{
    if constexpr (requires { EnumMax(E{}); })
        return EnumMax(E{});
    else
        return 127;
}

template <class E, int... Index, int... Bit>
std::vector<EnumEntry> ProbeEnum(std::integer_sequence<int, Index...>, std::integer_sequence<int, Bit...>)
{
    using Number = std::underlying_type_t<E>;
    static constexpr int64_t VALUES[] = {Number(Index - 2)..., Number(int64_t{128} << Bit)...};
    return ParseEnumSpelling(SpellValues<E(Number(Index - 2))..., E(Number(int64_t{128} << Bit))...>(), VALUES);
}

} // namespace Detail

/// Every named value.
template <ScopedEnum E>
std::span<const EnumEntry> EnumEntries()
{
    if constexpr (requires { EnumTable(E{}); }) {
        return EnumTable(E{});
    } else {
        static const auto entries = Detail::ProbeEnum<E>(
            std::make_integer_sequence<int, Detail::HighestProbed<E>() + 3>{}, std::make_integer_sequence<int, 24>{});
        return entries;
    }
}

template <ScopedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

/// The value's name, or its digits when it has none.
template <ScopedEnum E>
std::string EnumName(E value)
{
    return Detail::EnumName(EnumEntries<E>(), static_cast<int64_t>(value));
}

/// Reads a name; digits are no name, so "5" gives nothing.
template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false)
{
    const auto value = Detail::EnumValue(EnumEntries<E>(), text, ignoreCase, false);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Reads a name, or a decimal number, named or not: what EnumName printed reads back.
template <ScopedEnum E>
std::optional<E> ParseEnumOrNumber(std::string_view text, bool ignoreCase = false)
{
    const auto value = Detail::EnumValue(EnumEntries<E>(), text, ignoreCase, true);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <ScopedEnum E>
bool IsDefined(E value)
{
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.value == static_cast<int64_t>(value))
            return true;
    }
    return false;
}

/// An enumeration of flags says so beside its definition: `constexpr bool IsFlags(SceneTag) { return true; }`.
template <class E>
concept FlagsEnum = ScopedEnum<E> && IsFlags(E{});

template <ScopedEnum E>
constexpr bool HasAny(E value, E flags)
{
    return (static_cast<int64_t>(value) & static_cast<int64_t>(flags)) != 0;
}

template <ScopedEnum E>
constexpr bool HasAll(E value, E flags)
{
    return (static_cast<int64_t>(value) & static_cast<int64_t>(flags)) == static_cast<int64_t>(flags);
}

} // namespace Engine

// clang-format off
template <Engine::FlagsEnum E> constexpr E operator|(E a, E b) { return E(int64_t(a) | int64_t(b)); }
template <Engine::FlagsEnum E> constexpr E operator&(E a, E b) { return E(int64_t(a) & int64_t(b)); }
template <Engine::FlagsEnum E> constexpr E operator~(E a) { return E(~int64_t(a)); }
template <Engine::FlagsEnum E> constexpr E& operator|=(E& a, E b) { return a = a | b; }
template <Engine::FlagsEnum E> constexpr E& operator&=(E& a, E b) { return a = a & b; }
// clang-format on

/// Scoped enumerations format as their names.
template <Engine::ScopedEnum E>
    requires(!std::is_same_v<E, std::byte>)
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(Engine::EnumName(value), context);
    }
};
