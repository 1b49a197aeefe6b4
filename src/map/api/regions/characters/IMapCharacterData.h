#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"
#include "map/api/regions/spawner/MapRegionObjectInfo.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/common/CharacterFwd.h"

#include <optional>
#include <string>

namespace Tavro {

/// One enemy on the map, as the server placed it.
class IMapCharacterData {
public:
    virtual ~IMapCharacterData() = default;

    virtual Corvane::SharedProtos::Common::Character Character() const = 0;
    virtual std::string CombatCharacterTemplateID() const = 0;
    virtual VeltrixLabs::Client::LatLng SpawnLocation() const = 0;
    virtual DateTime SpawnActivateTime() const = 0;
    virtual DateTime SpawnStartTime() const = 0;
    virtual DateTime SpawnEndTime() const = 0;
    virtual int64_t SpawnCycle() const = 0;
    virtual bool IsEncounterFinished() const = 0;
    virtual int64_t SpawnpointID() const = 0;
    /// Not yet beaten, and inside its window by the server's clock.
    virtual bool IsSpawnValid() const = 0;
    virtual const std::string& RegionID() const = 0;
    virtual bool IsEnemyPatrol() const = 0;
    virtual std::optional<int32_t> Difficulty() const = 0;
    virtual void FinishEncounter() = 0;
    virtual int32_t GetHashCode() const = 0;
    /// Names it within its region: its spawn point and cycle, which the hash alone may confuse with another's.
    MapRegionObjectKey ObjectKey() const { return {SpawnpointID(), SpawnCycle()}; }
};

} // namespace Tavro
