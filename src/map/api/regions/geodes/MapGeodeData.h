#pragma once

#include "engine/base/DateTime.h"
#include "map/api/regions/spawner/MapRegionObjectInfo.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/Protos.h"
#include "protocol/map/MapObject.h"
#include "protocol/relic/RelicCommon.h"

#include <optional>

namespace Tavro {

/// The map's kinds of relic.
enum class RelicType : int32_t { None, TinkrelCartridge, QuoriteBundle, Chest };

/// One relic that the server has put on the map. Two records of one spawn point and cycle are one geode.
struct MapGeodeData {
    MapGeodeData() = default;
    MapGeodeData(const Protos::Map::RelicMapObjectProto& relic, std::string regionID,
                 VeltrixLabs::Client::LatLng regionCenter);
    MapGeodeData(const MapGeodeData& other, bool hasBeenCollected);

    /// The hash of spawn point and cycle, which other records show. It is no key: different geodes share values.
    int32_t ID() const;
    /// Spawn point and cycle: what names one geode.
    MapRegionObjectKey Key() const { return {SpawnpointID, SpawnCycle}; }
    /// The relic kind's name, as words.
    std::string Name() const;
    bool IsSpawnValid(DateTime now) const { return now >= SpawnStartTime && now < SpawnEndTime && !HasBeenCollected; }
    bool HasExpired(DateTime now) const { return now >= SpawnEndTime; }
    bool HasLureOrigin() const { return OriginLureType.has_value(); }
    MapGeodeData SetCollected(bool hasBeenCollected) const { return {*this, hasBeenCollected}; }
    /// Equal when they name the same geode.
    bool operator==(const MapGeodeData& other) const { return Key() == other.Key(); }
    int GetHashCode() const { return ID(); }

    DateTime SpawnStartTime;
    DateTime SpawnEndTime;
    bool HasBeenCollected = false;
    Protos::Relic::Relic Relic{};
    RelicType Type = RelicType::None;
    VeltrixLabs::Client::LatLng RegionCenter;
    std::optional<Protos::Relic::RelicLureType> OriginLureType;
    int64_t SpawnpointID = 0;
    int64_t SpawnCycle = 0;
    std::string RegionID;
    VeltrixLabs::Client::LatLng SpawnLocation;
};

namespace RelicMapObjectProtoExtensions {

/// The geode's `ID`, read from the map's message without making the record.
int32_t GetID(const Protos::Map::RelicMapObjectProto& relic);

} // namespace RelicMapObjectProtoExtensions

/// The player tapped a geode on the map.
struct DidSelectGeodeSignal {
    int32_t GeodeId() const { return GeodeData.ID(); }

    MapGeodeData GeodeData;
};

} // namespace Tavro
