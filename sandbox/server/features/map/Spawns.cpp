/*
 * Puts enemies, deposits, stories, patrols and titans on the server's map near a given latitude
 * and longitude. Nearly all take one path: the offset in metres becomes a new position, a square
 * region is built around it with the thing inside, and the region is stored under its id both in
 * the MapObjects state and as a server entity. An enemy placed in its cell instead joins that
 * cell's list and gets no region of its own. Patrols and titans become a chain of regions, one per
 * stop, linked by id and time. Times are fixed from the server's clock at the moment of placing.
 */
#include "sandbox/server/features/map/Spawns.h"

#include "protocol/localstory/LocalStory.h"
#include "protocol/path/Path.h"
#include "protocol/patrol/Patrol.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/vivur/Vivur.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/map/MapObjects.h"

#include <cmath>
#include <numbers>

namespace Sandbox::Spawns {

namespace {

using namespace Protos::Map;

// Metres in one degree of latitude, and in one degree of longitude at the equator; elsewhere
// longitude needs the cosine of the latitude as well.
constexpr double METRES_PER_DEGREE = 111320;
/// Half the side of a spawn's own square region, in metres: a deposit's and a story's hug it, and an enemy's holds the
/// enemy and its post, so that the player's avatar stands in the cell's region; a titan's stops are wide enough to be
/// crossed.
constexpr double SPAWN_REGION_HALF_METRES = 10;
// The enemy stands 12 m east of the centre, so 15 m leaves it 3 m inside the eastern edge;
// lengthening ENEMY_POST_OFFSET means widening this too.
constexpr double ENEMY_REGION_HALF_METRES = 15;
constexpr double TITAN_REGION_HALF_METRES = 30;
/// An enemy's region has its post, and so its centre, a few strides west of the enemy rather than at its spot, so that
/// the post does not rise through the enemy's body.
constexpr Offset ENEMY_POST_OFFSET{.eastMetres = -12};
// Counted from now, while starts are set five minutes back, so the whole window of an enemy or a
// story spans 65 minutes.
constexpr int64_t SPAWN_MINUTES = 60;
constexpr int64_t ENEMY_CYCLE = 1;
constexpr double MS_PER_SECOND = 1000;

// Turns metres into degrees on a locally flat earth, which holds for short offsets away from the
// poles, where the cosine nears zero. At latitude 60 the cosine is 0.5, so 12 m east adds about
// 0.000216 degrees of longitude, twice what it would at the equator.
VertexProto Moved(double latitude, double longitude, Offset offset)
{
    const double east = offset.eastMetres / (METRES_PER_DEGREE * std::cos(latitude * std::numbers::pi / 180));
    return {.LatDegrees = latitude + offset.northMetres / METRES_PER_DEGREE, .LngDegrees = longitude + east};
}

/// A revealed square region around the centre, its outline clockwise seen from above.
ClientMapObjectProto RegionAround(std::string id, VertexProto centre, double halfMetres,
                                  ClientGameRegionMapObjectProto game)
{
    const double lat = halfMetres / METRES_PER_DEGREE;
    // Degrees of longitude shrink away from the equator, so the square needs more of them to stay
    // square on the ground: at latitude 60, a half side of 15 m is about 0.000135 degrees of
    // latitude but 0.00027 of longitude.
    const double lng = lat / std::cos(centre.LatDegrees * std::numbers::pi / 180);
    ClientMapObjectProto region{.Id = std::move(id), .Center = centre};
    game.Vertices = {{.LatDegrees = centre.LatDegrees - lat, .LngDegrees = centre.LngDegrees - lng},
                     {.LatDegrees = centre.LatDegrees + lat, .LngDegrees = centre.LngDegrees - lng},
                     {.LatDegrees = centre.LatDegrees + lat, .LngDegrees = centre.LngDegrees + lng},
                     {.LatDegrees = centre.LatDegrees - lat, .LngDegrees = centre.LngDegrees + lng}};
    // The outline and the visibility are set here for every region, replacing whatever the
    // caller's game region held; callers fill in only what stands inside.
    game.RegionVisibility = RegionVisibility::REGION_VISIBILITY_REVEALED;
    region.SetGameRegion(std::move(game));
    return region;
}

// Both stores are written under the same id, so they hold the same region. Publishing an id again
// replaces its entry in the extras, which is why each kind of spawn has its own id prefix.
void Publish(Server& server, const ClientMapObjectProto& region)
{
    server.State<MapObjects>()->extras[region.Id] = region;
    server.SetEntity(region.Id, region);
}

// Rounds to the nearest millisecond rather than cutting off, so 0.0006 s becomes 1 ms and not 0.
// Negative seconds give a time in the past.
int64_t MsFromNow(Server& server, double seconds)
{
    return server.Now().ToUnixMilliseconds() + static_cast<int64_t>(std::llround(seconds * MS_PER_SECOND));
}

/// The titan's walking model on the map, and its model in the screens.
void AddTemplates(TemplateCatalog& catalog)
{
    // The character here must stay the one that PlaceATitan puts in its display info, since that
    // is what ties a placed titan to these models.
    catalog.Set("CHARACTER_ASSET_CHARACTER_VIVUR_EVIL_BRENNIC", &TemplateCatalog::Template::SetCharacterAssetTemplate,
                {.Enabled = true,
                 .Character = Protos::Common::Character::CHARACTER_VIVUR_EVIL_BRENNIC,
                 .AssetBundleName = "characters/robots",
                 .MapPrefabName = "Titan",
                 .UiPrefabName = "Vivur"});
}

// Nothing calls AddTemplates directly: defining this object hands the step over as a server
// feature.
const Server::Feature SPAWNS([](Server& server) { AddTemplates(*server.State<TemplateCatalog>()); });

/// An enemy standing at the place from five minutes ago for an hour.
CharacterMapObjectProto EnemyAt(Server& server, VertexProto here, Protos::Common::Character character,
                                int64_t spawnPoint)
{
    // Start and activation both lie five minutes back, so by the server's clock the enemy is
    // already active when it is placed.
    CharacterMapObjectProto enemy{.CharacterSpawnpointId = spawnPoint,
                                  .SpawnStartMs = server.Now().AddMinutes(-5).ToUnixMilliseconds(),
                                  .SpawnEndMs = server.Now().AddMinutes(SPAWN_MINUTES).ToUnixMilliseconds(),
                                  .SpawnCycle = ENEMY_CYCLE,
                                  .SpawnActivateMs = server.Now().AddMinutes(-5).ToUnixMilliseconds()};
    enemy.CharacterDisplay.Mutable().Character = character;
    enemy.SpawnLocation = ClientMapObjectSpawnLocationProto{.Location = here};
    return enemy;
}

} // namespace

// Depends on the spawn point alone, so placing an enemy again with the same spawn point, even
// elsewhere, replaces the earlier region.
std::string EnemyRegionId(int64_t spawnPoint)
{
    return fmt::format("enemy-region/{}", spawnPoint);
}

void PlaceAnEnemy(Server& server, double latitude, double longitude, Protos::Common::Character character,
                  int64_t spawnPoint, Offset offset, bool isEligibleForRaids)
{
    const VertexProto here = Moved(latitude, longitude, offset);
    // Measured from the enemy's shifted place, not from the caller's. With an offset of 20 m east,
    // the enemy stands at 20 m, the post at 8 m, and the region reaches from 7 m west to 23 m
    // east.
    const VertexProto post = Moved(here.LatDegrees, here.LngDegrees, ENEMY_POST_OFFSET);
    Publish(server,
            RegionAround(EnemyRegionId(spawnPoint), post, ENEMY_REGION_HALF_METRES,
                         ClientGameRegionMapObjectProto{.Characters = {EnemyAt(server, here, character, spawnPoint)},
                                                        .IsEligibleForRaids = isEligibleForRaids}));
}

// The region holds no object, only its eligibility for raids. Its id is the shifted place to six
// decimals, steps of about 0.11 m of latitude, so deposits that round to the same place share one
// region.
void PlaceADeposit(Server& server, double latitude, double longitude, Offset offset)
{
    const VertexProto here = Moved(latitude, longitude, offset);
    Publish(server, RegionAround(fmt::format("deposit-region/{:.6f},{:.6f}", here.LatDegrees, here.LngDegrees), here,
                                 SPAWN_REGION_HALF_METRES, ClientGameRegionMapObjectProto{.IsEligibleForRaids = true}));
}

void PlaceAnEnemyInItsCell(Server& server, double latitude, double longitude, Protos::Common::Character character,
                           int64_t spawnPoint, Offset offset)
{
    const VertexProto here = Moved(latitude, longitude, offset);
    // The cell is looked up from the shifted place, so an offset across a cell's border files the
    // enemy under the neighbour. The enemy is appended, so a second call with the same spawn point
    // adds another instead of replacing the first.
    server.State<MapObjects>()->enemies[MapObjects::RegionAt(here.LatDegrees, here.LngDegrees).Id].push_back(
        EnemyAt(server, here, character, spawnPoint));
}

std::string LocalStoryRegionId(int64_t storyId)
{
    return fmt::format("story-region/{}", storyId);
}

// The story's window is open as soon as it is placed, and its region is keyed by the story id, so
// each story stands in one place at a time.
void PlaceALocalStory(Server& server, double latitude, double longitude, int64_t storyId, int64_t contactThreadId,
                      Offset offset)
{
    Protos::LocalStory::ClientLocalStoryInfoProto story{
        .LocalStoryId = storyId,
        .LocalStoryStartMs = server.Now().AddMinutes(-5).ToUnixMilliseconds(),
        .LocalStoryEndMs = server.Now().AddMinutes(SPAWN_MINUTES).ToUnixMilliseconds(),
        .LocalStoryType = Protos::LocalStory::LocalStory::LOCAL_STORY_TORVIK_QUEST,
        .ContactThreadId = contactThreadId};
    story.MapCharacter.Mutable().Character = Protos::Common::Character::CHARACTER_TORVIK;
    Publish(
        server,
        RegionAround(LocalStoryRegionId(storyId), Moved(latitude, longitude, offset), SPAWN_REGION_HALF_METRES,
                     ClientGameRegionMapObjectProto{.LocalStory = LocalStoryMapObjectProto{.LocalStoryInfo = story}}));
}

// Stops count from zero: the third stop of patrol 4 is "patrol-region/4/2". The links between
// stops are built with this same function, so they follow any change of format.
std::string PatrolRegionId(int64_t patrolId, size_t stop)
{
    return fmt::format("patrol-region/{}/{}", patrolId, stop);
}

void PlaceAPatrol(Server& server, double latitude, double longitude, int64_t patrolId,
                  Protos::Common::Character character, const std::vector<Stop>& stops)
{
    // front() and back() below are undefined on an empty list, so a patrol without stops places
    // nothing.
    if (stops.empty())
        return;
    // The patrol's span runs from the first stop's arrival to the last one's leaving. Nothing
    // sorts the stops, so the caller must give them in the order of travel.
    Protos::Patrol::ClientPatrolInfoProto info{.PatrolId = patrolId,
                                               .PatrolStartMs = MsFromNow(server, stops.front().arriveSeconds),
                                               .PatrolEndMs = MsFromNow(server, stops.back().leaveSeconds)};
    info.PatrolDisplayInfo.Mutable().Character = character;
    for (size_t i = 0; i < stops.size(); ++i) {
        Protos::Path::PathNodeProto node{.PathNodeIndex = static_cast<int32_t>(i),
                                         .StartTimeMs = MsFromNow(server, stops[i].arriveSeconds),
                                         .ClosingTimeMs = MsFromNow(server, stops[i].leaveSeconds),
                                         .EndTimeMs = MsFromNow(server, stops[i].leaveSeconds),
                                         .AllowInteraction = true};
        // The last stop gets no next region, which ends the chain. Elsewhere the gap between
        // leaving and the next arrival is the time on the way: leaving at 60 s and arriving at 90
        // s gives 30 s between stops.
        if (i + 1 < stops.size()) {
            node.NextRegionId = PatrolRegionId(patrolId, i + 1);
            node.ArrivalTimeNextRegionMs = MsFromNow(server, stops[i + 1].arriveSeconds);
        }
        // Each region carries its own copy of the patrol's shared info with only the node
        // differing, so any one stop tells the whole patrol's span.
        Protos::Patrol::ClientPatrolInfoProto stop = info;
        stop.PathNode = node;
        Publish(server,
                RegionAround(PatrolRegionId(patrolId, i), Moved(latitude, longitude, stops[i].offset),
                             TITAN_REGION_HALF_METRES,
                             ClientGameRegionMapObjectProto{.Patrol = PatrolMapObjectProto{.PatrolInfo = stop}}));
    }
}

// The prefix differs from a patrol's, so a titan and a patrol with the same number keep separate
// regions.
std::string TitanRegionId(int64_t titanId, size_t stop)
{
    return fmt::format("titan-region/{}/{}", titanId, stop);
}

// Follows the same scheme as PlaceAPatrol, with the stops in order of travel, but the character is
// fixed to the one whose template is added above.
void PlaceATitan(Server& server, double latitude, double longitude, int64_t titanId, const std::vector<Stop>& stops)
{
    if (stops.empty())
        return;
    Protos::Vivur::ClientVivurInfoProto info{.VivurId = titanId,
                                             .VivurStartMs = MsFromNow(server, stops.front().arriveSeconds),
                                             .VivurEndMs = MsFromNow(server, stops.back().leaveSeconds)};
    info.VivurDisplayInfo.Mutable().Vivur = Protos::Common::Character::CHARACTER_VIVUR_EVIL_BRENNIC;
    for (size_t i = 0; i < stops.size(); ++i) {
        const bool isLast = i + 1 == stops.size();
        Protos::Path::PathNodeProto node{.PathNodeIndex = static_cast<int32_t>(i),
                                         .StartTimeMs = MsFromNow(server, stops[i].arriveSeconds),
                                         .ClosingTimeMs = MsFromNow(server, stops[i].leaveSeconds),
                                         .EndTimeMs = MsFromNow(server, stops[i].leaveSeconds),
                                         .AllowInteraction = true};
        if (!isLast) {
            // This names a region that is published only in the next turn of the loop; that works
            // because the id follows from the titan's id and the index alone.
            node.NextRegionId = TitanRegionId(titanId, i + 1);
            node.ArrivalTimeNextRegionMs = MsFromNow(server, stops[i + 1].arriveSeconds);
        }
        Protos::Vivur::ClientVivurInfoProto stop = info;
        stop.PathNode = node;
        Publish(server, RegionAround(TitanRegionId(titanId, i), Moved(latitude, longitude, stops[i].offset),
                                     TITAN_REGION_HALF_METRES,
                                     ClientGameRegionMapObjectProto{.Vivur = VivurMapObjectProto{.VivurInfo = stop}}));
    }
}

} // namespace Sandbox::Spawns
