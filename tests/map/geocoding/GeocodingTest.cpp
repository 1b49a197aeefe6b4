/*
 * Checks reverse geocoding against the sandbox's server: a cell or position goes in, a town's name
 * comes out, and the server's request count tells a cached answer from a fetched one. The cell
 * lookups share one name cache, watched here through its entry count. The request by latitude and
 * longitude is also tried alone, with an injected refusal and then with a wrong key. The reply
 * parser is fed plain strings and needs no server.
 */
#include "sandbox/server/features/map/Geocoding.h"
#include "engine/ports/HostSettings.h"
#include "map/api/geocoding/GoogleMapsHelpers.h"
#include "sandbox/device/DeviceLocation.h"
#include "tests/support/SandboxTest.h"

#include <s2/s2cell_id.h>
#include <s2/s2latlng.h>

namespace Tavro {
namespace {

// The point gives a leaf cell and parent() climbs to the wanted level, so close points share an id
// at level 13 and part at level 20.
uint64_t CellAt(double lat, double lng, int level = 13)
{
    return S2CellId(S2LatLng::FromDegrees(lat, lng)).parent(level).id();
}

class GeocodingTest : public Sandbox::SandboxTest {
protected:
    // The result is read even when the wait fails, since EXPECT_TRUE records the failure and
    // carries on.
    std::string Finish(Task<std::string> task)
    {
        EXPECT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
        return task.Result();
    }

    int Requests() { return GetServer().State<Sandbox::Geocoder>()->requests; }
};

TEST_F(GeocodingTest, NamesACellsTownOnceAndKeepsTheName)
{
    const uint64_t home = CellAt(Sandbox::DeviceLocation::Home().Latitude, Sandbox::DeviceLocation::Home().Longitude);
    EXPECT_EQ(Finish(S2CellUtilities::S2CellIdToFormattedAddressAsync(home, "en")), "San Francisco, USA");
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(Finish(S2CellUtilities::S2CellIdToFormattedAddressAsync(home, "en")), "San Francisco, USA");
    EXPECT_EQ(Requests(), 1) << "the second answer comes from the cache, at once";

    // Nowhere in particular: no name, nothing kept, and asked again.
    const uint64_t sea = CellAt(0, -30);
    EXPECT_EQ(Finish(S2CellUtilities::S2CellIdToFormattedAddressAsync(sea, "en")), "");
    EXPECT_EQ(Finish(S2CellUtilities::S2CellIdToFormattedAddressAsync(sea, "en")), "");
    // One request for the town and two for the sea make three, so the empty name was not cached.
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(Finish(S2CellUtilities::S2LatLngToFormattedAddressAsync(37.77, -122.42, "en")), "San Francisco, USA");
}

TEST_F(GeocodingTest, KeepsAtMostAHundredNames)
{
    // Small cells a hundred metres apart, all in the town.
    for (int i = 0; i < 200 && S2CellUtilities::CachedEntryCount() < S2CellUtilities::m_maxCacheSize; ++i)
        Finish(S2CellUtilities::S2CellIdToFormattedAddressAsync(CellAt(47.33 + 0.0009 * i, 8.5, 20), "en"));
    ASSERT_EQ(S2CellUtilities::CachedEntryCount(), S2CellUtilities::m_maxCacheSize);
    // The loop would reach latitude 47.42 at step 100, but at longitude 8.5, so this cell is new
    // to the full cache.
    const uint64_t more = CellAt(47.42, 8.6, 20);
    EXPECT_EQ(Finish(S2CellUtilities::S2CellIdToFormattedAddressAsync(more, "en")), "Zürich, Switzerland");
    EXPECT_EQ(S2CellUtilities::CachedEntryCount(), S2CellUtilities::m_maxCacheSize);
}

TEST_F(GeocodingTest, AFailedRequestGivesNoNameAndLogsNoKey)
{
    const std::string key = *HostSettings::Find(GoogleMapsHelpers::API_KEY_SETTING);
    ASSERT_EQ(key.size(), 39u);
    GetServer().Inject(std::string(GoogleMapsHelpers::REVERSE_GEOCODE_PATH), Sandbox::Fault::Refuse());
    EXPECT_EQ(Finish(GoogleMapsHelpers::MakeReverseGeocodeRequestForLatLng(47.37, 8.54, "en")), "");
    EXPECT_EQ(LogText().find(key), std::string::npos);
    EXPECT_EQ(TakeErrors("Failed to GET"), 1);

    HostSettings::Set(GoogleMapsHelpers::API_KEY_SETTING, "not-the-key");
    // The fault has to go before the second request, or the empty name would come from it and not
    // from the key.
    GetServer().ClearFaults();
    EXPECT_EQ(Finish(GoogleMapsHelpers::MakeReverseGeocodeRequestForLatLng(47.37, 8.54, "en")), "")
        << "a refused key gives no name";
}

TEST(GeocodingReplyTest, TakesTheFirstResultsAddressAndNothingElse)
{
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {R"({"results": [{"formatted_address": "Bern, Switzerland"}, {"formatted_address": "Other"}]})",
         "Bern, Switzerland"},
        {R"({"results": [], "status": "ZERO_RESULTS"})", std::nullopt},
        {R"({"status": "OK"})", std::nullopt},
        {R"({"results": {"formatted_address": "x"}})", std::nullopt},
        {R"({"results": [{"formatted_address": 7}]})", std::nullopt},
        {R"({"results": [3]})", std::nullopt},
        {"<html>Service unavailable</html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [json, expected] : cases) {
        // Starting from a filled string shows that a failed parse clears it.
        std::string address = "left over";
        EXPECT_EQ(GoogleMapsHelpers::TryParseFormattedAddress(json, address), expected.has_value()) << json;
        EXPECT_EQ(address, expected.value_or("")) << json;
    }
}

} // namespace
} // namespace Tavro
