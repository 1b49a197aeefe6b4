#pragma once

#include "raid/api/records/MapRaidData.h"

#include <string>

// Signals of the raids on the map's regions.

namespace Tavro {

struct RaidDidAddSignal {
    std::string RegionID;
    MapRaidData RaidData;
};

struct RaidDidUpdateSignal {
    std::string RegionID;
    MapRaidData RaidData;
};

struct RaidDidRemoveSignal {
    std::string RegionID;
    MapRaidData RaidData;
};

} // namespace Tavro
