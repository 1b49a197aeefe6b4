#include "map/tiles/kit/LatLng.h"

#include <fmt/format.h>

namespace VeltrixLabs::Client {

int32_t LatLng::GetHashCode() const
{
    return static_cast<int32_t>((31u * 397 + HashOfDouble(Latitude)) * 397 + HashOfDouble(Longitude));
}

std::string LatLng::ToString() const
{
    return fmt::format("(Lat: {}, Lng: {})", Latitude, Longitude);
}

} // namespace VeltrixLabs::Client
