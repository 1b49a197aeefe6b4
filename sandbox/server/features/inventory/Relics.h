#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/common/Loot.h"
#include "protocol/map/MapObject.h"
#include "protocol/relic/RelicCommon.h"
#include "sandbox/server/Server.h"

#include <map>
#include <string>
#include <utility>

// Relics on the map and in the bag: geodes and chests that the player collects and opens, and encrypted cartridges
// that unlock in an unlocker as the player walks.

namespace Sandbox {

/// The map's relics, by region, and what opening a relic of each kind grants. `server.State<RelicMap>()`.
struct RelicMap {
    /// Puts the region, with its relics, on the map of every client.
    void SetRegion(Server& server, const Protos::Map::ClientMapObjectProto& region);
    Protos::Map::ClientMapObjectProto* Region(const std::string& id) { return regions.TryGet(id); }

    OrderedMap<std::string, Protos::Map::ClientMapObjectProto> regions;
    /// By Relic. A kind without an entry grants nothing.
    OrderedMap<int32_t, Protos::Common::LootProto> loot;
    /// How many of the next map openings answer that the bag is full.
    int failOpenings = 0;
    /// By Relic: the pure Quorite that collecting one costs. A kind without an entry is free.
    OrderedMap<int32_t, int32_t> collectQuorite;
    /// By region: the story mission that collecting a relic there completes.
    OrderedMap<std::string, int64_t> storyMissions;
};

/// The geode that shows the first of the sandbox's companions.
inline constexpr auto COMPANION_GEODE = Protos::Relic::Relic::RELIC_GEODE_TYPE_1;
/// What collecting that geode costs, in pure Quorite, and the shards of its companion that opening it grants.
inline constexpr int32_t COMPANION_GEODE_PRICE = 20;
inline constexpr int32_t COMPANION_GEODE_SHARDS = 3;
/// A free geode, in a chest's look, that holds one shard of the second of the sandbox's companions.
inline constexpr auto FREE_COMPANION_GEODE = Protos::Relic::Relic::RELIC_GEODE_TYPE_2;

/// Where each phone was last heard, so that its walk adds up. `server.State<Pedometer>()`.
struct Pedometer {
    /// A longer move between two positions heard is a jump of the phone, not a walk.
    static constexpr double LONGEST_STEP_METRES = 50;

    /// By account id: latitude and longitude in degrees.
    std::map<std::string, std::pair<double, double>> lastHeard;
};

/// The lifetime kilometres that the phone's fitness service has reported for the account.
double WalkedKm(Account& account);
/// What the background sync of the player's phone reports after a walk.
void AddWalkedKm(Account& account, double km);

} // namespace Sandbox
