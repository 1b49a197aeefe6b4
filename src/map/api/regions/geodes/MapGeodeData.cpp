/*
 * Builds the client's record of a relic from the map's message and derives its id and display
 * name. The constructor sorts the relic into a client type and flattens the nested origin and
 * location. Identity rests on spawn point and cycle, so copies that differ in their collected flag
 * still compare equal.
 */
#include "map/api/regions/geodes/MapGeodeData.h"

#include "core/api/util/TimeUtility.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "foundation/tarrow/values/HashCode.h"

namespace Tavro {

namespace {

using Protos::Map::RelicMapObjectProto;

RelicType TypeOf(const RelicMapObjectProto& relic)
{
    using Case = RelicMapObjectProto::TypeOneofCase;
    switch (relic.TypeCase()) {
    case Case::Chest:
        return RelicType::Chest;
    case Case::Geode:
        return RelicType::TinkrelCartridge;
    case Case::QuoriteGeode:
        return RelicType::QuoriteBundle;
    default:
        // An unknown kind is logged and the record is still built, with type None.
        LogWarning("Received unhandled relic data type: '{}'", Engine::EnumName(relic.TypeCase()));
        return RelicType::None;
    }
}

} // namespace

MapGeodeData::MapGeodeData(const RelicMapObjectProto& relic, std::string regionID,
                           VeltrixLabs::Client::LatLng regionCenter)
    : SpawnStartTime(TimeUtility::ServerUnixTimeToUTC(relic.SpawnStartMs))
    , SpawnEndTime(TimeUtility::ServerUnixTimeToUTC(relic.SpawnEndMs))
    , HasBeenCollected(relic.RelicCollected)
    , Relic(relic.Relic)
    , Type(TypeOf(relic))
    , RegionCenter(regionCenter)
    , SpawnpointID(relic.RelicSpawnpointId)
    , SpawnCycle(relic.SpawnCycle)
    , RegionID(std::move(regionID))
{
    const auto& origin = relic.Origin.OrDefault();
    // Left empty for other origins, so that a lure origin can be told by the value's presence.
    if (origin.TypeCase() == Protos::Relic::RelicOriginProto::TypeOneofCase::LureType)
        OriginLureType = origin.LureType();
    const auto& location = relic.SpawnLocation.OrDefault().Location.OrDefault();
    SpawnLocation = {location.LatDegrees, location.LngDegrees};
}

MapGeodeData::MapGeodeData(const MapGeodeData& other, bool hasBeenCollected)
    : MapGeodeData(other)
{
    HasBeenCollected = hasBeenCollected;
}

int32_t MapGeodeData::ID() const
{
    return Tarrow::HashCode::Get(SpawnpointID, SpawnCycle);
}

int32_t RelicMapObjectProtoExtensions::GetID(const RelicMapObjectProto& relic)
{
    // Must hash the same two fields in the same order as the record's own id, or the two would no
    // longer match.
    return Tarrow::HashCode::Get(relic.RelicSpawnpointId, relic.SpawnCycle);
}

std::string MapGeodeData::Name() const
{
    std::string name = Engine::EnumName(Relic);
    // Six is the length of the prefix: RELIC_A_B becomes A_B, then "A B" below. A name without the
    // prefix keeps all its words.
    if (name.starts_with("RELIC_"))
        name.erase(0, 6);
    std::ranges::replace(name, '_', ' ');
    return name;
}

} // namespace Tavro
