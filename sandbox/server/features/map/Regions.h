#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/beacon/Beacon.h"
#include "protocol/item/Item.h"
#include "protocol/map/MapObject.h"
#include "sandbox/server/Server.h"

// What each player has made of the map's regions: how far they have come in each, when they last collected its
// point of interest, its fortification, its cartridge and its threat. Every region starts covered; with beacons off,
// the one the player stands in becomes visited.

namespace Sandbox {

/// Kept as `account.Get<RegionsState>()`.
struct RegionsState {
    static void Describe(TypeBuilder<RegionsState>& type);

    /// By region id: the fields of the game region that the player has changed.
    OrderedMap<std::string, Protos::Map::ClientGameRegionMapObjectProto> regions;
    /// The beacons the player has put in regions, by id.
    OrderedMap<int64_t, Protos::Beacon::BeaconProto> beacons;
    int64_t nextBeaconId = 1;
    /// By cell region id: the fights won there since its threat last eased.
    OrderedMap<std::string, int32_t> threatProgress;
    /// By cell region id: the threat the player's wins have left there, where it has eased.
    OrderedMap<std::string, int32_t> threats;
    /// Whether the player's reactive map has been unlocked.
    bool isReactiveMapUnlocked = false;
};

namespace Regions {

/// The player's threat progress in a region before the server recomputes its threat.
inline constexpr int32_t PLAYER_THREAT_TARGET = 5;
inline constexpr int32_t MAX_REGIONAL_THREAT = 100;
/// How much a region's threat falls each time the player's progress there reaches its target.
inline constexpr int32_t THREAT_EASED = 20;
/// The most a region's centre may lie from the player for a call about it.
inline constexpr double INTERACTION_METRES = 1500;
/// How long a beacon stays in its region.
inline constexpr int64_t BEACON_MS = 60 * 60 * 1000;
/// How long a beacon stands before its loot is there.
inline constexpr int64_t BEACON_INCUBATION_MS = 20 * 1000;
/// The size of the pictures of the regions' points of interest, in pixels.
inline constexpr int PICTURE_WIDTH = 256;
inline constexpr int PICTURE_HEIGHT = 160;
/// The item that a patrol spends on each region it enters.
inline constexpr Protos::Item::ItemType PATROL_BEACON_ITEM = Protos::Item::ItemType::ITEM_BEACON_1;

/// How long the server's beacons stand and gather: `server.State<BeaconTimes>()`. A journey may shorten them.
struct BeaconTimes {
    int64_t standMs = BEACON_MS;
    int64_t incubationMs = BEACON_INCUBATION_MS;
};

/// The wins a region's threat waits for: `server.State<ThreatTarget>()`. A journey may lower it.
struct ThreatTarget {
    int32_t wins = PLAYER_THREAT_TARGET;
};

/// Lays the player's own state of the region over the map's, and the last time another player was heard there.
void Apply(Call& call, Protos::Map::ClientMapObjectProto& region);
/// Unlocks the reactive map with the player's first look at the regions; the client learns it at the next sync.
void UnlockReactiveMap(Call& call);
/// The title that the region's details carry.
std::string NameOf(const std::string& regionID);
/// The path of a region's picture on the server.
std::string PicturePath(const std::string& regionID);
/// A won fight against an enemy of that region (the enemy's own or a cell region) counts towards easing the threat
/// of the cell region it stands in.
void RecordWin(Call& call, const std::string& regionID);
/// Has the next inventory delta carry the player's beacons as they now are.
void PublishBeacons(Server& server, Account& account);

} // namespace Regions

} // namespace Sandbox
