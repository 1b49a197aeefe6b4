#pragma once

#include "engine/math/Math.h"
#include "protocol/map/MapObjectDetailsFwd.h"
#include "protocol/map/MapObjectFwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Tavro {

/// A threat and the most it can be: a region's threat, or the player's progress against it.
struct RegionThreatInfo {
    RegionThreatInfo() = default;
    RegionThreatInfo(int32_t threat, int32_t maxThreat)
        : Threat(threat)
        , MaxThreat(maxThreat)
    {
    }
    /// The region's threat; 0 of 0 without a message.
    explicit RegionThreatInfo(const Corvane::SharedProtos::Map::ClientGameRegionMapObjectProto* region);
    /// The player's progress in the region; 0 of 0 without a message.
    explicit RegionThreatInfo(const Corvane::SharedProtos::Map::ClientGameRegionMapObjectDetailsProto* details);

    /// 0 for no threat, 0.5 neutral, 1 full.
    float NormalizedThreat() const
    {
        return MaxThreat < 1 ? 0.0F : Math::Clamp01(static_cast<float>(Threat) / static_cast<float>(MaxThreat));
    }
    bool operator==(const RegionThreatInfo&) const = default;

    int32_t Threat = 0;
    int32_t MaxThreat = 0;
};

/// A region's stored threat was set while the reactive map is on, or the feature was switched.
struct MapRegionThreatDidUpdateSignal {
    std::string RegionID;
    RegionThreatInfo ThreatInfo;
};

/// The threat of the region the avatar stands in.
struct CurrentRegionThreatDidUpdateSignal {
    std::string RegionID;
    RegionThreatInfo ThreatInfo;
};

/// The player's progress in the region the avatar stands in.
struct CurrentRegionPlayerThreatDidUpdateSignal {
    RegionThreatInfo PlayerThreatInfo;
};

} // namespace Tavro

template <>
struct std::hash<Tavro::RegionThreatInfo> {
    size_t operator()(const Tavro::RegionThreatInfo& info) const
    {
        return std::hash<int32_t>()(info.Threat) * 31 + std::hash<int32_t>()(info.MaxThreat);
    }
};
