/*
 * Answers reverse geocoding requests on the sandbox's own HTTPS origin from a fixed table of
 * towns. The feature at the end registers the handler and publishes the endpoint and the key as
 * settings, so that a client using both arrives here with a key that matches. A request passes the
 * key check, then the parsing of its coordinates, then the search of the table, where the first
 * town whose box holds the point is the answer.
 */
#include "sandbox/server/features/map/Geocoding.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "map/api/geocoding/GoogleMapsHelpers.h"
#include "sandbox/server/Server.h"

#include <random>

namespace Sandbox {

namespace {

/// A town of the table, with the box of degrees that it covers.
struct Town {
    const char* name;
    const char* country;
    double south, west, north, east;
};

constexpr Town TOWNS[] = {
    {"Zürich", "Switzerland", 47.32, 8.44, 47.43, 8.63},
    {"San Francisco", "USA", 37.70, -122.52, 37.83, -122.35},
};

constexpr size_t KEY_LENGTH = 39;

std::string NewKey()
{
    static constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
    std::random_device entropy;
    // Both bounds of the distribution are inclusive, hence the size less one.
    std::uniform_int_distribution<size_t> pick(0, LETTERS.size() - 1);
    std::string key;
    for (size_t i = 0; i < KEY_LENGTH; ++i)
        key += LETTERS[pick(entropy)];
    return key;
}

Json Reply(std::string_view status, Json::Array results)
{
    return Json(Json::Members{{"results", Json(std::move(results))}, {"status", Json(status)}});
}

/// As the real service answers: a status, and a list of results of which the first is the locality.
HttpReply ReverseGeocode(Server& server, const HttpRequest& request)
{
    auto state = server.State<Geocoder>();
    // Counted before the checks, so refused and malformed requests count too.
    ++state->requests;
    if (request.Field("key") != state->apiKey)
        return HttpReply::OfJson(Reply("REQUEST_DENIED", {}));
    const std::string latlng = request.Field("latlng");
    const size_t comma = latlng.find(',');
    // Without a comma the whole text is parsed as the latitude, and the missing longitude makes
    // the request invalid.
    const auto lat = Text::Parse<double>(latlng.substr(0, comma));
    const auto lng = comma == std::string::npos ? std::nullopt : Text::Parse<double>(latlng.substr(comma + 1));
    if (!lat || !lng)
        return HttpReply::OfJson(Reply("INVALID_REQUEST", {}), 400);
    for (const Town& town : TOWNS) {
        // The edges belong to the box. "47.37,8.54" falls in the first one and gives "Zürich,
        // Switzerland".
        if (*lat < town.south || *lat > town.north || *lng < town.west || *lng > town.east)
            continue;
        Json result(Json::Members{
            {"formatted_address", Json(fmt::format("{}, {}", town.name, town.country))},
            {"address_components",
             Json(Json::Array{Json(Json::Members{{"long_name", Json(town.name)}, {"short_name", Json(town.name)}})})},
            {"types", Json(Json::Array{Json("locality"), Json("political")})}});
        return HttpReply::OfJson(Reply("OK", {std::move(result)}));
    }
    return HttpReply::OfJson(Reply("ZERO_RESULTS", {}));
}

const Server::Feature GEOCODING([](Server& server) {
    server.OnHttp("GET", std::string(Tavro::GoogleMapsHelpers::REVERSE_GEOCODE_PATH), &ReverseGeocode);
    server.Publish(std::string(Tavro::GoogleMapsHelpers::ENDPOINT_SETTING), server.HttpsOrigin());
    server.Publish(std::string(Tavro::GoogleMapsHelpers::API_KEY_SETTING), server.State<Geocoder>()->apiKey);
});

} // namespace

// Made once with the state, so the key published and the key compared are the same.
Geocoder::Geocoder()
    : apiKey(NewKey())
{
}

} // namespace Sandbox
