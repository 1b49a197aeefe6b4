#pragma once

#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "protocol/map/MapObject.h"

#include <string>
#include <vector>

// What stands and walks in the map's regions besides their relics: enemies standing in a region, patrols that walk
// a path of regions, one stop in each, and titans that do the same on a longer schedule. Each is put on the map of
// every client as a region of its own, revealed, beside the cells.

namespace Sandbox {

class Server;

namespace Spawns {

/// Metres to the north and east of a place.
struct Offset {
    double northMetres = 0;
    double eastMetres = 0;
};

/// An enemy standing in a region a few metres from the place, from now for an hour. A region that raids may come
/// to shows a Quorite deposit.
void PlaceAnEnemy(Server& server, double latitude, double longitude, Protos::Common::Character character,
                  int64_t spawnPoint, Offset offset = {}, bool isEligibleForRaids = false);

/// The region id that the enemy of that spawn point stands in.
std::string EnemyRegionId(int64_t spawnPoint);

/// A revealed region a few metres from the place that raids may come to, with nothing in it: it shows a Quorite
/// deposit beside its signal post.
void PlaceADeposit(Server& server, double latitude, double longitude, Offset offset);

/// As `PlaceAnEnemy`, but the enemy stands in the cell region it lies in, which the next map query brings with it.
/// It spawns on the map only while the player has revealed or claimed that region.
void PlaceAnEnemyInItsCell(Server& server, double latitude, double longitude, Protos::Common::Character character,
                           int64_t spawnPoint, Offset offset = {});

/// A region a few metres from the place whose local story, told by the contact thread (0 for none yet), runs from
/// now for an hour.
void PlaceALocalStory(Server& server, double latitude, double longitude, int64_t storyId, int64_t contactThreadId,
                      Offset offset = {});

/// The region id that a local story stands in.
std::string LocalStoryRegionId(int64_t storyId);

/// One stop of a walk: the offset of its region's centre from the start, and the seconds from now when the walker
/// arrives, stays until and leaves towards the next stop.
struct Stop {
    Offset offset;
    double arriveSeconds = 0;
    double leaveSeconds = 0;
};

/// A titan that walks through the stops' regions, one region each, and leaves the map after the last.
void PlaceATitan(Server& server, double latitude, double longitude, int64_t titanId, const std::vector<Stop>& stops);

/// A roaming patrol of that character through the stops' regions: it walks from each stop's region to the next one's
/// during the stop's stay, and stands at the last.
void PlaceAPatrol(Server& server, double latitude, double longitude, int64_t patrolId,
                  Protos::Common::Character character, const std::vector<Stop>& stops);

/// The region ids that a patrol's stops stand in.
std::string PatrolRegionId(int64_t patrolId, size_t stop);

/// The region ids that a titan's stops stand in.
std::string TitanRegionId(int64_t titanId, size_t stop);

} // namespace Spawns

} // namespace Sandbox
