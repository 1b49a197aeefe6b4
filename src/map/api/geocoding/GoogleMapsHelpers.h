#pragma once

#include "engine/routine/Task.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavro {

/// Asks the geocoding service for the name of the town at a place.
namespace GoogleMapsHelpers {

/// Host settings: the service's HTTPS origin, and its key. The key goes only into the request, never into a log.
inline constexpr std::string_view ENDPOINT_SETTING = "geocoding.url";
inline constexpr std::string_view API_KEY_SETTING = "geocoding.apiKey";
inline constexpr std::string_view REVERSE_GEOCODE_PATH = "/maps/api/geocode/json";

/// The request's address for a place in decimal degrees and a language code.
std::string ReverseGeocodeAddress(double lat, double lng, std::string_view languageCode);
/// The town's name, or the empty text when the service names none or cannot be reached.
Task<std::string> MakeReverseGeocodeRequestForLatLng(double lat, double lng, std::string languageCode);
/// The first result's formatted address. False, with the empty text, for anything but a reply with results.
bool TryParseFormattedAddress(std::string_view json, std::string& formattedAddress);

} // namespace GoogleMapsHelpers

/// Names the town in which an S2 cell or place lies, in the player's language; names of cells are kept.
namespace S2CellUtilities {

inline constexpr size_t m_maxCacheSize = 100;

Task<std::string> S2CellIdToFormattedAddressAsync(uint64_t s2CellId, std::string languageCode);
/// In degrees. Nothing is kept.
Task<std::string> S2LatLngToFormattedAddressAsync(double lat, double lng, std::string languageCode);
size_t CachedEntryCount();

} // namespace S2CellUtilities

} // namespace Tavro
