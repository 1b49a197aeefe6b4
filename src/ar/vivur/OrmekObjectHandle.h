#pragma once

#include "engine/base/DateTime.h"
#include "protocol/Protos.h"
#include "protocol/vivur/VivurFwd.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Tavro {

/// The identity of an object that the server spawned in the shared AR scene: its id and its spawn time.
struct OrmekObjectHandle {
    std::string ObjectID;
    int64_t SpawnTimeMS = 0; ///< Unix milliseconds; -1 for a station.

    OrmekObjectHandle() = default;
    OrmekObjectHandle(std::string objectID, int64_t spawnTimeMS)
        : ObjectID(std::move(objectID))
        , SpawnTimeMS(spawnTimeMS)
    {
    }
    static OrmekObjectHandle From(const Protos::Vivur::VivurCombatTargetAmmoPickupProto& target);
    static OrmekObjectHandle From(const Protos::Vivur::VivurCombatTargetProjectileProto& target);
    static OrmekObjectHandle From(const Protos::Vivur::VivurCombatTargetStationProto& target);
    /// Spawn time -1 for a station, an empty case or no message.
    static OrmekObjectHandle From(const Protos::Vivur::VivurCombatOrmekSpawnedObjectProto* object);

    DateTime SpawnTime() const;
    Protos::Vivur::VivurCombatTargetAmmoPickupProto ToAmmoTargetProto() const;
    Protos::Vivur::VivurCombatTargetProjectileProto ToProjectileTargetProto() const;
    Protos::Vivur::VivurCombatTargetStationProto ToStationTargetProto() const;

    bool operator==(const OrmekObjectHandle&) const = default;
};

} // namespace Tavro
