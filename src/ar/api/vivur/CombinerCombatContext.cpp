/*
 * Fills the context of a vivur fight, either for a real place on the map or for a debug fight
 * without one.
 */
#include "ar/api/vivur/CombinerCombatContext.h"

#include "map/api/regions/spawn/IMapRegionPOIManager.h"

namespace Tavro {

CombinerCombatContext CombinerCombatContext::GetStandardContext(Protos::Common::Character playerCharacter,
                                                                int64_t vivurID, const MapPOIInfo& poi,
                                                                std::string combatID)
{
    // Region id and coordinates are copied, so the context does not depend on poi afterwards.
    return {.CombatID = std::move(combatID),
            .IsDebug = false,
            .PlayerCharacter = playerCharacter,
            .VivurID = vivurID,
            .RegionID = poi.RegionID,
            .RegionLocation = poi.Coordinates};
}

CombinerCombatContext CombinerCombatContext::GetDebugContext(Protos::Common::Character playerCharacter,
                                                             std::string combatID)
{
    // Members not named keep their defaults: VivurID 0, an empty RegionID and no location.
    return {.CombatID = std::move(combatID), .IsDebug = true, .PlayerCharacter = playerCharacter};
}

} // namespace Tavro
