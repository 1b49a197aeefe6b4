#include "map/api/geocoding/GoogleMapsHelpers.h"

#include <cstdlib>

// The geocoding service's reply, as any bytes: either the first result's address or nothing, and never a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string address = "left over";
    const bool found =
        Tavro::GoogleMapsHelpers::TryParseFormattedAddress({reinterpret_cast<const char*>(data), size}, address);
    if (!found && !address.empty())
        std::abort();
    return 0;
}
