#pragma once

#include "engine/object/Object.h"
#include "map/tiles/kit/Namespace.h"

#include <bit>
#include <cstdint>
#include <string>

namespace VeltrixLabs::Client {

/// A place on Earth in degrees, as the whole game passes it around. Neither checked nor wrapped.
struct LatLng {
    static void Describe(TypeBuilder<LatLng>& type);

    double Latitude = 0;
    double Longitude = 0;

    bool operator==(const LatLng&) const = default;
    int32_t GetHashCode() const;
    std::string ToString() const;
};

/// Both zeros hash alike.
constexpr uint32_t HashOfDouble(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    return value == 0 ? 0 : static_cast<uint32_t>(bits ^ (bits >> 32));
}

} // namespace VeltrixLabs::Client
