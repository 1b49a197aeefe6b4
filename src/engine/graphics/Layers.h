#pragma once

#include "engine/base/Namespaces.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class FieldReader;
class Json;

/// The names of the 32 layers that scene objects are on. At first only "Default" (0) and "UI" (5) have one.
namespace Layers {

inline constexpr int COUNT = 32;

void SetName(int layer, std::string name);
const std::string& Name(int layer);
/// -1 if no layer has that name.
int Find(std::string_view name);

} // namespace Layers

/// A set of layers. Authored as its number, or as a list of layers' names or numbers.
struct LayerMask {
    int32_t bits = 0;

    static constexpr LayerMask All() { return {-1}; }
    /// The layer is taken modulo 32.
    static constexpr LayerMask Of(int layer) { return {static_cast<int32_t>(1u << (layer & 31))}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask With(int layer) const { return {bits | Of(layer).bits}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~Of(layer).bits}; }
    bool operator==(const LayerMask&) const = default;
};

void ReadField(const Json& json, LayerMask& mask, FieldReader& reader);
Json WriteField(const LayerMask& mask);

} // namespace Engine
