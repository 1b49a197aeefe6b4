/*
 * Turns a reported beacon proto into rewards and UTC times once, at construction, so later reads
 * need no conversion.
 */
#include "map/api/regions/beacons/BeaconInfo.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "map/api/space/MapUtility.h"

namespace Tavro {

// The times read m_proto, not the moved-from parameter; this works because m_proto is declared
// before them.
BeaconInfo::BeaconInfo(Corvane::SharedProtos::Beacon::BeaconProto proto)
    : m_proto(std::move(proto))
    , m_startTime(TimeUtility::ServerUnixTimeToUTC(m_proto.BeaconStartMs))
    , m_endTime(TimeUtility::ServerUnixTimeToUTC(m_proto.BeaconEndMs))
{
    if (const auto* loot = m_proto.Loot.Get()) {
        m_rewards.reserve(loot->LootItem.size());
        for (const auto& item : loot->LootItem)
            m_rewards.emplace_back(item);
    }
    // A value of 0 leaves the time empty, meaning never collected.
    if (m_proto.LootCollectedMs >= 1)
        m_lootCollectedTime = TimeUtility::ServerUnixTimeToUTC(m_proto.LootCollectedMs);
}

VeltrixLabs::Client::LatLng BeaconInfo::RegionCenter() const
{
    return VertexProtoExtensions::ToLatLng(m_proto.GameRegionVertex.Get());
}

bool BeaconInfo::IsActive() const
{
    return IsActiveAt(ServerTime::UTCNow());
}

} // namespace Tavro
