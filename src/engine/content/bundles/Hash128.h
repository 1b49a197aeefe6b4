#pragma once

#include "engine/base/Bytes.h"

#include <array>
#include <string>

namespace Engine {

class FieldReader;
class Json;

/// The version of a bundle: the first half of the SHA-256 of its file. All zero stands for none.
struct Hash128 {
    std::array<uint8_t, 16> bytes{};

    static Hash128 Of(ByteView data);
    /// From 32 hexadecimal digits; any other text gives none.
    static Hash128 Parse(std::string_view text);

    bool IsValid() const { return *this != Hash128(); }
    std::string ToString() const;
    auto operator<=>(const Hash128&) const = default;
};

void ReadField(const Json& json, Hash128& hash, FieldReader& reader);
Json WriteField(const Hash128& hash);

} // namespace Engine

template <>
struct std::hash<Engine::Hash128> {
    size_t operator()(const Engine::Hash128& value) const noexcept
    {
        return std::hash<std::string_view>()(Engine::AsText(value.bytes));
    }
};
