#pragma once

#include "map/tiles/kit/LatLng.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tavro {

struct MapPOIInfo;

/// What the client knows of a vivur fight before the server does.
struct CombinerCombatContext {
    /// The shared AR session's id at the start; the server's combat id once it has answered.
    std::string CombatID;
    bool IsDebug = false;
    Protos::Common::Character PlayerCharacter{};
    int64_t VivurID = 0; ///< 0 for a debug fight.
    std::string RegionID;
    std::optional<VeltrixLabs::Client::LatLng> RegionLocation;

    static CombinerCombatContext GetStandardContext(Protos::Common::Character playerCharacter, int64_t vivurID,
                                                    const MapPOIInfo& poi, std::string combatID = {});
    static CombinerCombatContext GetDebugContext(Protos::Common::Character playerCharacter, std::string combatID = {});
};

} // namespace Tavro
