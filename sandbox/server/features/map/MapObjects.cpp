/*
 * Answers the map query with the S2 cells around the player, and keeps track of where each phone
 * was last heard. Positions flow through HearPosition into Hear, which updates the player's
 * whereabouts and the time per cell. Query reads them back, builds a bare region for each cell
 * nearby and lays the player's record, the raids and the enemies over it; the extras and the
 * relics' regions follow. The static helpers convert between places, cell ids and region ids, and
 * an id has to survive the round trip through Region and CellOf.
 */
#include "sandbox/server/features/map/MapObjects.h"

#include "core/api/util/GeoMath.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObjectRpc.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/combat/Combat.h"
#include "sandbox/server/features/inventory/Relics.h"
#include "sandbox/server/features/map/Regions.h"
#include "sandbox/server/features/raid/Raids.h"

#include <s2/s2cell.h>
#include <s2/s2cell_id.h>
#include <s2/s2latlng.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Sandbox {

namespace {

using Protos::Method;
using Protos::Map::CharacterMapObjectProto;
using Protos::Map::ClientGameRegionMapObjectProto;
using Protos::Map::ClientMapObjectProto;
using Protos::Map::MapQueryRequestProto;
using Protos::Map::MapQueryResponseProto;
using Protos::Map::VertexProto;

void HearPosition(Call& call, double latitude, double longitude)
{
    MapObjects::Hear(call.server, call.account.Id(), latitude, longitude);
}

/// The cell and the rings of cells around it, each cell once, in the order of their ids.
std::set<S2CellId> CellsAround(S2CellId centre)
{
    // Away from the corners of the cube's faces, the four rings make a square of 9 by 9 cells, 81
    // in all.
    std::set<S2CellId> cells = {centre};
    std::vector<S2CellId> ring = {centre};
    for (int i = 0; i < MapObjects::REGIONS_AROUND; ++i) {
        std::vector<S2CellId> next;
        for (const S2CellId cell : ring) {
            std::vector<S2CellId> neighbours;
            cell.AppendAllNeighbors(MapObjects::REGION_LEVEL, &neighbours);
            // Only a cell not met before joins the next ring, so the search moves outwards and
            // does not go over old cells again.
            for (const S2CellId neighbour : neighbours)
                if (cells.insert(neighbour).second)
                    next.push_back(neighbour);
        }
        ring = std::move(next);
    }
    return cells;
}

void Add(MapQueryResponseProto& reply, ClientMapObjectProto object, bool isSpeeding)
{
    // Has to be set before the object is turned into bytes, since the entity carries only those
    // bytes and the key.
    object.IsPlayerOverSpawnSpeedLimit = isSpeeding;
    reply.Entities.push_back({.Key = object.Id, .Payload = object.ToBytes()});
}

MapQueryResponseProto Query(Call& call, const MapQueryRequestProto&)
{
    MapQueryResponseProto reply;
    auto state = call.server.State<MapObjects>();
    // Judged once, so that everything in one reply carries the same flag.
    const bool isSpeeding = state->IsOverSpeedLimit(call.account.Id(), call.server.Now());
    // The query carries no position: the server goes by what the plugin last told it.
    if (const auto found = state->players.find(call.account.Id()); found != state->players.end()) {
        // Runs with each query of a player whose place is known, but takes effect only on the
        // account's first.
        Regions::UnlockReactiveMap(call);
        for (const S2CellId cell :
             CellsAround(S2CellId(MapObjects::CellAt(found->second.latitude, found->second.longitude)))) {
            // Built anew for each query, because what is laid over it below belongs to this player
            // alone.
            ClientMapObjectProto region = MapObjects::Region(cell.id());
            Regions::Apply(call, region);
            Raids::Apply(call, region);
            MapObjects::AddEnemies(call, region);
            // Reads the region's id before the next line moves the region away.
            reply.S2Cells.push_back({.S2CellId = cell.id(), .EntityKey = {region.Id}});
            Add(reply, std::move(region), isSpeeding);
        }
    }
    const CombatsState& combats = call.account.Get<CombatsState>();
    for (const auto& [id, object] : state->extras) {
        // A copy, because the extras are shared by all players while a beaten enemy is one
        // account's affair.
        ClientMapObjectProto extra = object;
        // An enemy placed in a region of its own stays beaten after the fight, as in the map's own regions.
        if (extra.GameRegion()) {
            // A completed mark on the stored enemy is kept here, whereas AddEnemies goes by the
            // player's fights alone.
            for (CharacterMapObjectProto& enemy : extra.MutableGameRegion().Characters)
                enemy.EncounterCompleted =
                    enemy.EncounterCompleted || combats.IsBeaten(enemy.CharacterSpawnpointId, enemy.SpawnCycle);
        }
        Add(reply, std::move(extra), isSpeeding);
    }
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
    uint32_t hash = 2166136261u;
    // The hash depends on the id's bytes alone, and its unsigned overflow wraps by the rules of
    // the language. The cast keeps bytes above 127 from being sign-extended where char is signed.
    for (const char c : regionId)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    // The remainder runs from 0 to 4, so the class runs from 1 to 5.
    return static_cast<Protos::Map::RegionClass>(1 + static_cast<int>(hash % CLASSES));
}

} // namespace

void MapObjects::AddEnemies(Call& call, ClientMapObjectProto& region)
{
    const auto* enemies = call.server.State<MapObjects>()->enemies.TryGet(region.Id);
    if (!enemies)
        return;
    // A beaten enemy stays listed in its region, its encounter completed.
    const CombatsState& combats = call.account.Get<CombatsState>();
    // Each enemy is copied, since the stored list serves every player and the mark set below is
    // this player's.
    for (CharacterMapObjectProto enemy : *enemies) {
        enemy.EncounterCompleted = combats.IsBeaten(enemy.CharacterSpawnpointId, enemy.SpawnCycle);
        region.MutableGameRegion().Characters.push_back(std::move(enemy));
    }
}

uint64_t MapObjects::CellAt(double latitude, double longitude)
{
    // The place first gives a leaf cell, and its ancestor at the region level is the same for all
    // places in the region.
    return S2CellId(S2LatLng::FromDegrees(latitude, longitude)).parent(REGION_LEVEL).id();
}

std::optional<uint64_t> MapObjects::CellOf(std::string_view regionId)
{
    constexpr std::string_view PREFIX = "region/";
    if (!regionId.starts_with(PREFIX))
        return std::nullopt;
    regionId.remove_prefix(PREFIX.size());
    // Text that is no token gives an invalid cell, which the check below turns away.
    const S2CellId cell = S2CellId::FromToken(absl::string_view(regionId.data(), regionId.size()));
    // A token names its cell one way only: "region/89" and "region/8900" are not both a region.
    if (!cell.is_valid() || cell.level() != REGION_LEVEL || cell.ToToken() != regionId)
        return std::nullopt;
    return cell.id();
}

// The id written here is what CellOf reads back, so prefix and token must change in both together.
ClientMapObjectProto MapObjects::Region(uint64_t id)
{
    const S2Cell cell{S2CellId(id)};
    const S2LatLng centre(cell.GetCenter());
    ClientMapObjectProto region{
        .Id = "region/" + S2CellId(id).ToToken(),
        .Center = VertexProto{.LatDegrees = centre.lat().degrees(), .LngDegrees = centre.lng().degrees()}};
    // The cell's corners run counter-clockwise seen from above; the client's cells read an outline clockwise.
    ClientGameRegionMapObjectProto game;
    for (int k = 3; k >= 0; --k) {
        const S2LatLng corner(cell.GetVertex(k));
        game.Vertices.push_back({.LatDegrees = corner.lat().degrees(), .LngDegrees = corner.lng().degrees()});
    }
    region.SetGameRegion(std::move(game));
    // Comes after SetGameRegion, which would replace a class set earlier.
    region.MutableGameRegion().RegionClass = ClassOf(region.Id);
    return region;
}

ClientMapObjectProto MapObjects::RegionAt(double latitude, double longitude)
{
    return Region(CellAt(latitude, longitude));
}

uint64_t MapObjects::NorthOf(uint64_t id)
{
    S2CellId neighbours[4];
    S2CellId(id).GetEdgeNeighbors(neighbours);
    // Latitudes are signed, so the largest is the northernmost south of the equator too.
    return std::ranges::max(neighbours, {}, [](S2CellId cell) { return cell.ToLatLng().lat().radians(); }).id();
}

std::pair<double, double> MapObjects::CentreOf(uint64_t id)
{
    const S2LatLng centre = S2CellId(id).ToLatLng();
    return {centre.lat().degrees(), centre.lng().degrees()};
}

void MapObjects::Hear(Server& server, const std::string& accountId, double latitude, double longitude)
{
    auto state = server.State<MapObjects>();
    const DateTime now = server.Now();
    // Leaves an entry that exists as it is; isNew tells whether there is an earlier position to
    // measure from.
    const auto [entry, isNew] = state->players.try_emplace(accountId);
    // Noted before the early return below, so a phone that stands still keeps refreshing its time
    // in the cell.
    state->heard[CellAt(latitude, longitude)].insert_or_assign(accountId, now);
    Whereabouts& player = entry->second;
    // Standing still leaves movedAt and the last speed alone; IsOverSpeedLimit lets that speed
    // lapse with time.
    if (!isNew && player.latitude == latitude && player.longitude == longitude)
        return;
    const double seconds = (now - player.movedAt).TotalSeconds();
    const double metres = Tavro::GeoMath::GetDistance(player.latitude, player.longitude, latitude, longitude).Meters();
    // A first position has no move behind it, and two positions at the same instant would divide
    // by zero, so both count as speed 0. A move of 150 m in 10 s gives 15 m/s, which is over the
    // limit of 10.
    player.metresPerSecond = !isNew && seconds > 0 ? metres / seconds : 0;
    player = {latitude, longitude, now, player.metresPerSecond};
}

std::optional<DateTime> MapObjects::LastOtherPlayerHeardIn(std::string_view regionId,
                                                           const std::string& accountId) const
{
    const std::optional<uint64_t> cell = CellOf(regionId);
    // An id that names no region ends like a cell where nobody was heard: with no time.
    const auto found = cell ? heard.find(*cell) : heard.end();
    std::optional<DateTime> last;
    if (found == heard.end())
        return last;
    // The cell holds one time per account, so this is the latest among the others.
    for (const auto& [id, at] : found->second) {
        if (id != accountId && (!last || at > *last))
            last = at;
    }
    return last;
}

bool MapObjects::IsOverSpeedLimit(const std::string& accountId, DateTime now) const
{
    const auto found = players.find(accountId);
    // After a move at 15 m/s the player is over the limit for just under 10 seconds; at 10 seconds
    // without another move the flag clears.
    return found != players.end() && found->second.metresPerSecond > SPAWN_SPEED_LIMIT_METRES_PER_SECOND
           && (now - found->second.movedAt).TotalSeconds() < STANDING_STILL_SECONDS;
}

} // namespace Sandbox
