#pragma once

#include "engine/base/Namespaces.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

/// Flag arithmetic on 32-bit masks. Either operand may be an integer or an enumeration.
namespace Tarrow::BitField {

template <class T>
concept Bits = std::integral<T> || std::is_enum_v<T>;

// clang-format off
constexpr int SetFlag(Bits auto bitField, Bits auto flag) { return int(bitField) | int(flag); }
constexpr int ClearFlag(Bits auto bitField, Bits auto flag) { return int(bitField) & ~int(flag); }
constexpr int ToggleFlag(Bits auto bitField, Bits auto flag) { return int(bitField) ^ int(flag); }
constexpr int SetFlag(int bitField, int flag, bool value) { return value ? SetFlag(bitField, flag) : ClearFlag(bitField, flag); }
/// Whether every bit of the flag is set, which holds for a flag of 0.
constexpr bool IsFlagSet(Bits auto bitField, Bits auto flag) { return ClearFlag(flag, bitField) == 0; }
// clang-format on

} // namespace Tarrow::BitField

namespace Tarrow::EnumFlagUtility {

template <class E>
concept Int32Enum = std::same_as<std::underlying_type_t<E>, int32_t>;

// clang-format off
template <Int32Enum E> constexpr E Everything() { return static_cast<E>(-1); }
template <Int32Enum E> constexpr E Nothing() { return static_cast<E>(0); }
// clang-format on

} // namespace Tarrow::EnumFlagUtility
