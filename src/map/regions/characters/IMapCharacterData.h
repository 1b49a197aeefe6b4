#pragma once

#include "engine/base/DateTime.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

#include <optional>
#include <string>

namespace Tavro {

/// One enemy that the server put on the map: a standing enemy, a patrol or a titan.
class IMapCharacterData {
public:
    virtual ~IMapCharacterData() = default;

    virtual Protos::Common::Character Character() const = 0;
    /// "COMBAT_" and the character's name.
    virtual std::string CombatCharacterTemplateID() const = 0;
    /// Degrees; (0, 0) for patrols and titans.
    virtual VeltrixLabs::Client::LatLng SpawnLocation() const = 0;
    virtual DateTime SpawnActivateTime() const = 0;
    virtual DateTime SpawnStartTime() const = 0;
    virtual DateTime SpawnEndTime() const = 0;
    /// -1 for patrols and titans.
    virtual int64_t SpawnCycle() const = 0;
    virtual bool IsEncounterFinished() const = 0;
    /// For a patrol, its patrol id.
    virtual int64_t SpawnpointID() const = 0;
    /// Not yet beaten, and present at that server time.
    virtual bool IsSpawnValid(DateTime serverNow) const = 0;
    virtual const std::string& RegionID() const = 0;
    virtual bool IsEnemyPatrol() const = 0;
    virtual std::optional<int32_t> Difficulty() const = 0;
    virtual void FinishEncounter() = 0;
    /// The combined hash of spawn point and cycle.
    virtual int32_t GetHashCode() const = 0;
};

} // namespace Tavro
