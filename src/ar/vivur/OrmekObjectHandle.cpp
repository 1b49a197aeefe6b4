/*
 * Converts between the fight's protocol messages and a small comparable handle of object id and
 * spawn time. The From overloads read a handle out of a target message or a spawned object, and
 * the To methods write one back into a target message for a request.
 */
#include "ar/vivur/OrmekObjectHandle.h"

#include "ar/api/vivur/VivurTime.h"
#include "protocol/vivur/Vivur.h"

namespace Tavro {

using namespace Protos::Vivur;
using ObjectCase = VivurCombatOrmekSpawnedObjectProto::TypeOneofCase;

OrmekObjectHandle OrmekObjectHandle::From(const VivurCombatTargetAmmoPickupProto& target)
{
    return {target.ObjectId, target.SpawnMs};
}

OrmekObjectHandle OrmekObjectHandle::From(const VivurCombatTargetProjectileProto& target)
{
    return {target.ObjectId, target.SpawnMs};
}

OrmekObjectHandle OrmekObjectHandle::From(const VivurCombatTargetStationProto& target)
{
    return {target.ObjectId, 0};
}

OrmekObjectHandle OrmekObjectHandle::From(const VivurCombatOrmekSpawnedObjectProto* object)
{
    // A null message gives an empty id, so callers need no check of their own.
    if (!object)
        return {{}, -1};
    std::string id = object->SpawnedObject ? object->SpawnedObject->ObjectId : std::string();
    // Each case reads only the member that TypeCase reports as set, which is what makes the
    // dereference valid.
    switch (object->TypeCase()) {
    case ObjectCase::Enemy:
        return {std::move(id), object->Enemy()->SpawnMs};
    case ObjectCase::Projectile:
        return {std::move(id), object->Projectile()->SpawnMs};
    case ObjectCase::AmmoPickup:
        return {std::move(id), object->AmmoPickup()->SpawnMs};
    default:
        return {std::move(id), -1};
    }
}

DateTime OrmekObjectHandle::SpawnTime() const
{
    return VivurTime::FromUnixMs(SpawnTimeMS);
}

// The inverse of From for the same message type: id and spawn time come back unchanged.
VivurCombatTargetAmmoPickupProto OrmekObjectHandle::ToAmmoTargetProto() const
{
    return {.ObjectId = ObjectID, .SpawnMs = SpawnTimeMS};
}

VivurCombatTargetProjectileProto OrmekObjectHandle::ToProjectileTargetProto() const
{
    return {.ObjectId = ObjectID, .SpawnMs = SpawnTimeMS};
}

VivurCombatTargetStationProto OrmekObjectHandle::ToStationTargetProto() const
{
    // Only the id is written; the handle's spawn time is left out.
    return {.ObjectId = ObjectID};
}

} // namespace Tavro
