/*
 * Gives LatLng its reflected fields, hash and text form.
 */
#include "map/tiles/kit/LatLng.h"

#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>

namespace VeltrixLabs::Client {

void LatLng::Describe(TypeBuilder<LatLng>& type)
{
    type.Field<&LatLng::Latitude>().Field<&LatLng::Longitude>();
}

int32_t LatLng::GetHashCode() const
{
    // Unsigned arithmetic lets the products wrap with defined results; the cast to signed comes
    // last.
    return static_cast<int32_t>((31u * 397 + HashOfDouble(Latitude)) * 397 + HashOfDouble(Longitude));
}

std::string LatLng::ToString() const
{
    return fmt::format("(Lat: {}, Lng: {})", Latitude, Longitude);
}

} // namespace VeltrixLabs::Client
