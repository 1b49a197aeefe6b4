#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Tavro {

class IMapCharacterData;
struct RegionDetails;

/// The screen before a fight against a map enemy, which the map, its beacons and the developers' previews present by
/// this face.
class IPreCombatScreen : public virtual Object {
public:
    /// Before the view loads. Region details, when the caller has them, place the fight.
    virtual void Prepare(std::shared_ptr<IMapCharacterData> enemyData, bool isRemoteCombat,
                         std::optional<RegionDetails> regionDetails, int64_t beaconID) = 0;
};

} // namespace Tavro
