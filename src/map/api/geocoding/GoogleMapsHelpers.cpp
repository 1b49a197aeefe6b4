/*
 * Builds a reverse geocoding address, sends it and takes the town's name out of the JSON reply. A
 * lookup by cell first tries a process-wide map keyed by cell id, and on a miss asks for the
 * cell's centre; a lookup by coordinates goes straight to the request. An empty body or unusable
 * reply ends as the empty text, which is not stored, so the next lookup of that cell asks again.
 */
#include "map/api/geocoding/GoogleMapsHelpers.h"

#include "assets/api/bundles/AsyncWebRequest.h"
#include "engine/base/ProcessWide.h"
#include "engine/ports/HostSettings.h"
#include "engine/ports/Web.h"

#include <nlohmann/json.hpp>
#include <s2/s2cell_id.h>
#include <s2/s2latlng.h>

#include <unordered_map>

namespace Tavro {

namespace {

/// Cell names that the service gave; never replaced or removed.
struct CachedEntries {
    // Room for the full 100 entries up front, so filling the map never rehashes it.
    CachedEntries() { entries.reserve(S2CellUtilities::m_maxCacheSize); }

    std::unordered_map<uint64_t, std::string> entries;
};
ProcessWide<CachedEntries> s_cachedEntries;

/// The parts of a query are taken as they are; these are the ones a language code or a key may bring.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // The cast matters: std::isalnum is undefined for negative values, which a plain char may
        // hold for non-ASCII bytes. A space becomes %20 and an ampersand %26, so neither can split
        // the query.
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace

std::string GoogleMapsHelpers::ReverseGeocodeAddress(double lat, double lng, std::string_view languageCode)
{
    return fmt::format("{}{}?latlng={},{}&result_type=locality&location_type=approximate&key={}&language={}",
                       Engine::HostSettings::Get(ENDPOINT_SETTING), REVERSE_GEOCODE_PATH, lat, lng,
                       Escaped(Engine::HostSettings::Get(API_KEY_SETTING)), Escaped(languageCode));
}

// The language code is taken by value so that the coroutine owns it; a view could dangle once the
// caller moves on.
Task<std::string> GoogleMapsHelpers::MakeReverseGeocodeRequestForLatLng(double lat, double lng,
                                                                        std::string languageCode)
{
    WebRequest request = WebRequest::Get(ReverseGeocodeAddress(lat, lng, languageCode));
    request.headers.emplace_back("Accept", "application/json");
    const WebResponse response = co_await AsyncWebRequest::MakeRequestAsync(std::move(request));
    const std::string body = response.Text();
    std::string address;
    if (body.empty() || !TryParseFormattedAddress(body, address))
        co_return std::string();
    co_return address;
}

bool GoogleMapsHelpers::TryParseFormattedAddress(std::string_view json, std::string& formattedAddress)
{
    // Cleared first, so every early return below leaves the empty text rather than an old value.
    formattedAddress.clear();
    // The last argument turns exceptions off: malformed text yields a discarded value, which the
    // next check catches.
    const nlohmann::json reply = nlohmann::json::parse(json, nullptr, false);
    if (reply.is_discarded() || !reply.is_object())
        return false;
    const auto results = reply.find("results");
    if (results == reply.end() || !results->is_array() || results->empty())
        return false;
    const nlohmann::json& first = results->front();
    if (!first.is_object())
        return false;
    const auto address = first.find("formatted_address");
    if (address == first.end() || !address->is_string())
        return false;
    formattedAddress = address->get<std::string>();
    return true;
}

Task<std::string> S2CellUtilities::S2CellIdToFormattedAddressAsync(uint64_t s2CellId, std::string languageCode)
{
    if (const auto found = s_cachedEntries->entries.find(s2CellId); found != s_cachedEntries->entries.end())
        co_return found->second;
    const S2LatLng centre = S2CellId(s2CellId).ToLatLng();
    std::string name = co_await GoogleMapsHelpers::MakeReverseGeocodeRequestForLatLng(
        centre.lat().degrees(), centre.lng().degrees(), std::move(languageCode));
    // The size is checked after the wait, since other lookups may have filled the map meanwhile.
    // With 100 names stored, a new one is still returned but not kept; if the cell was added
    // during the wait, emplace leaves that entry alone.
    if (!name.empty() && s_cachedEntries->entries.size() < m_maxCacheSize)
        s_cachedEntries->entries.emplace(s2CellId, name);
    co_return name;
}

Task<std::string> S2CellUtilities::S2LatLngToFormattedAddressAsync(double lat, double lng, std::string languageCode)
{
    co_return co_await GoogleMapsHelpers::MakeReverseGeocodeRequestForLatLng(lat, lng, std::move(languageCode));
}

size_t S2CellUtilities::CachedEntryCount()
{
    return s_cachedEntries->entries.size();
}

} // namespace Tavro
