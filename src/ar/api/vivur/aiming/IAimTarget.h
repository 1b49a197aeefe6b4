#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/vivur/VivurFwd.h"

namespace Tavro {

/// Something the aim can rest on.
class IAimTarget : public virtual Object {
public:
    using SpawnedObjectType = Protos::Vivur::VivurCombatOrmekSpawnedObjectProto_SpawnedObjectType;

    virtual SpawnedObjectType ObjectType() const = 0;
};

} // namespace Tavro
