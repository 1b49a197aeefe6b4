#pragma once

#include "engine/base/Bytes.h"

#include <array>
#include <compare>
#include <optional>
#include <string>

namespace Engine {

class Random;

/// A 128-bit identifier, with its bytes in the order they are written. All zeros by default.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    /// A version 4 identifier.
    static Guid New(Random& random);
    /// Reads 32 hex digits, plain or hyphenated, and the hyphenated form in braces.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid{}; }
    /// Lower case, with hyphens.
    std::string ToString() const;
    /// Lower case, digits only.
    std::string ToCompactString() const;

    auto operator<=>(const Guid&) const = default;
};

} // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    size_t operator()(const Engine::Guid& id) const { return std::hash<std::string_view>()(Engine::AsText(id.bytes)); }
};
