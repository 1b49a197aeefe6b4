/*
 * Answers a player's map query with the five by five grid regions around the last heard position,
 * plus the extras and the relic regions. HearPosition stores where an account is and how fast it
 * got there; Query reads that back, so a player not heard yet gets the extras and relics but no
 * grid. RegionAt works from the coordinates alone, so one place gives the same id, outline and
 * class on every query. One speeding flag is worked out per query and stamped on each object in
 * the reply.
 */
#include "sandbox/server/features/MapObjects.h"

#include "core/util/GeoMath.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObjectRpc.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Raids.h"
#include "sandbox/server/features/Regions.h"
#include "sandbox/server/features/Relics.h"

#include <cmath>

namespace Sandbox {

namespace {

using Protos::Method;
using Protos::Map::ClientGameRegionMapObjectProto;
using Protos::Map::ClientMapObjectProto;
using Protos::Map::MapQueryRequestProto;
using Protos::Map::MapQueryResponseProto;
using Protos::Map::VertexProto;

void HearPosition(Call& call, double latitude, double longitude)
{
    auto state = call.server.State<MapObjects>();
    const DateTime now = call.server.Now();
    const auto [entry, isNew] = state->players.try_emplace(call.account.Id());
    MapObjects::Whereabouts& player = entry->second;
    // A repeated position leaves movedAt alone, which lets IsOverSpeedLimit see the player as
    // standing still once enough time has passed.
    if (!isNew && player.latitude == latitude && player.longitude == longitude)
        return;
    const double seconds = (now - player.movedAt).TotalSeconds();
    const double metres = Tavro::GeoMath::GetDistance(player.latitude, player.longitude, latitude, longitude).Meters();
    // A first position has nothing to be measured from, and two positions at one instant would
    // divide by zero, so both give 0. A move of 150 metres in 10 seconds gives 15.
    player.metresPerSecond = !isNew && seconds > 0 ? metres / seconds : 0;
    player = {latitude, longitude, now, player.metresPerSecond};
}

// The object is taken by value because the flag belongs to one player's reply: the stored extras
// and relic regions stay as they are.
void Add(MapQueryResponseProto& reply, ClientMapObjectProto object, bool isSpeeding)
{
    object.IsPlayerOverSpawnSpeedLimit = isSpeeding;
    reply.Entities.push_back({.Key = object.Id, .Payload = object.ToBytes()});
}

MapQueryResponseProto Query(Call& call, const MapQueryRequestProto&)
{
    MapQueryResponseProto reply;
    auto state = call.server.State<MapObjects>();
    const bool isSpeeding = state->IsOverSpeedLimit(call.account.Id(), call.server.Now());
    // The query carries no position: the server goes by what the plugin last told it.
    if (const auto found = state->players.find(call.account.Id()); found != state->players.end()) {
        Regions::UnlockReactiveMap(call);
        // Floor, unlike a bare cast, rounds down below zero too: -0.001 degrees is row -1, not row
        // 0.
        const int row = int(std::floor(found->second.latitude / MapObjects::REGION_DEGREES));
        const int column = int(std::floor(found->second.longitude / MapObjects::REGION_DEGREES));
        for (int i = -MapObjects::REGIONS_AROUND; i <= MapObjects::REGIONS_AROUND; ++i) {
            for (int j = -MapObjects::REGIONS_AROUND; j <= MapObjects::REGIONS_AROUND; ++j) {
                // Half a cell is added to aim at the middle of a region, where rounding cannot tip
                // RegionAt into a neighbour. Latitude 50.0013 is in row 25000, whose middle is
                // 50.001.
                ClientMapObjectProto region = MapObjects::RegionAt((row + i + 0.5) * MapObjects::REGION_DEGREES,
                                                                   (column + j + 0.5) * MapObjects::REGION_DEGREES);
                Regions::Apply(call, region);
                Raids::Apply(call, region);
                Add(reply, std::move(region), isSpeeding);
            }
        }
    }
    for (const auto& [id, object] : state->extras)
        Add(reply, object, isSpeeding);
    for (const auto& [id, region] : call.server.State<RelicMap>()->regions)
        Add(reply, region, isSpeeding);
    return reply;
}

const Server::Feature MAP_OBJECTS([](Server& server) {
    server.OnPosition(&HearPosition);
    server.On<Method::GET_MAP_OBJECTS>(&Query);
});

/// One of the five robot classes, the same for a region every time.
Protos::Map::RegionClass ClassOf(const std::string& regionId)
{
    constexpr int CLASSES = 5;
    // 32-bit FNV-1a, whose unsigned product is meant to wrap. It depends on the id's bytes alone,
    // while std::hash may differ between libraries.
    uint32_t hash = 2166136261u;
    for (const char c : regionId)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    // The remainder is 0 to 4, so the class is 1 to 5.
    return static_cast<Protos::Map::RegionClass>(1 + static_cast<int>(hash % CLASSES));
}

} // namespace

ClientMapObjectProto MapObjects::RegionAt(double latitude, double longitude)
{
    const double south = std::floor(latitude / REGION_DEGREES) * REGION_DEGREES;
    const double west = std::floor(longitude / REGION_DEGREES) * REGION_DEGREES;
    const double north = south + REGION_DEGREES;
    const double east = west + REGION_DEGREES;
    // The id holds the grid row and column, printed without decimals to hide noise from the
    // division: latitude 50.0013 gives row 25000.
    ClientMapObjectProto region{
        .Id = fmt::format("region/{:.0f}/{:.0f}", south / REGION_DEGREES, west / REGION_DEGREES),
        .Center = VertexProto{.LatDegrees = (south + north) / 2, .LngDegrees = (west + east) / 2}};
    // Clockwise seen from above, as the client's cells read an outline.
    region.SetGameRegion(ClientGameRegionMapObjectProto{.Vertices = {{.LatDegrees = south, .LngDegrees = west},
                                                                     {.LatDegrees = north, .LngDegrees = west},
                                                                     {.LatDegrees = north, .LngDegrees = east},
                                                                     {.LatDegrees = south, .LngDegrees = east}}});
    // The class is hashed from the id, so the id has to be set by now.
    region.MutableGameRegion().RegionClass = ClassOf(region.Id);
    return region;
}

// An account not heard yet is not over the limit, nor is one at exactly the limit. The speed of
// the last move stops counting 10 seconds after it.
bool MapObjects::IsOverSpeedLimit(const std::string& accountId, DateTime now) const
{
    const auto found = players.find(accountId);
    return found != players.end() && found->second.metresPerSecond > SPAWN_SPEED_LIMIT_METRES_PER_SECOND
           && (now - found->second.movedAt).TotalSeconds() < STANDING_STILL_SECONDS;
}

} // namespace Sandbox
