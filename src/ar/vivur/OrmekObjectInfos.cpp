/*
 * Answers questions about a spawned object, such as where it is and whether it is active or
 * expired, from the latest message given to Set. Nothing is cached as a state: each timing
 * question compares the message's times with the server clock at the moment of the call. The base
 * class works from spawn and despawn times through the virtual DespawnTime, and projectiles and
 * ammo pickups add an earlier end when they are destroyed or collected. Readers fall back to a
 * default value when the message or the part they need is absent.
 */
#include "ar/vivur/OrmekObjectInfos.h"

#include "ar/api/vivur/VivurTime.h"
#include "core/api/rpc/ServerTime.h"
#include "protocol/platform/ShimCommon.h"

namespace Tavro {

using namespace Protos::Vivur;

namespace {

/// At or after a time, by the server's clock.
bool Reached(DateTime time)
{
    return ServerTime::UTCNow() >= time;
}

} // namespace

void OrmekObjectInfoBase::Set(const VivurCombatOrmekSpawnedObjectProto& message)
{
    // The handle is read from the stored copy, so both describe the same message. Pointers
    // obtained earlier from RawProto or the kinds' raw accessors shouldn't be used after this
    // assignment.
    m_rawProto = message;
    m_handle = OrmekObjectHandle::From(&*m_rawProto);
}

Duration OrmekObjectInfoBase::LifeSpan() const
{
    // The call is virtual, so the span follows the kind's own rule. Spawned at 10,000 ms and
    // despawning at 13,000 ms, an object lives 3 seconds.
    const auto despawn = DespawnTime();
    return despawn ? *despawn - SpawnTime() : Duration::Max();
}

bool OrmekObjectInfoBase::IsActive() const
{
    // Spawn counts as inside the active time and despawn as outside: with spawn at 1,000 ms and
    // despawn at 4,000 ms, the object is active at 1,000 and 3,999 but not at 4,000.
    const auto despawn = DespawnTime();
    if (despawn && Reached(*despawn))
        return false;
    return Reached(SpawnTime());
}

bool OrmekObjectInfoBase::HasExpired() const
{
    // Not the opposite of IsActive: before its spawn time an object is normally neither active nor
    // expired. Without a despawn time it doesn't expire here.
    const auto despawn = DespawnTime();
    return despawn && Reached(*despawn);
}

std::string OrmekObjectInfoBase::PrefabID() const
{
    return m_rawProto && m_rawProto->SpawnedObject ? m_rawProto->SpawnedObject->PrefabId : std::string();
}

Vector3 OrmekObjectInfoBase::Position() const
{
    if (!m_rawProto || !m_rawProto->SpawnedObject || !m_rawProto->SpawnedObject->TransformData)
        return {};
    const auto& position = m_rawProto->SpawnedObject->TransformData->Position.OrDefault();
    return {position.X, position.Y, position.Z};
}

Quaternion OrmekObjectInfoBase::Rotation() const
{
    // Without a transform the object is unrotated; when only the rotation is absent, default Euler
    // angles are used instead.
    if (!m_rawProto || !m_rawProto->SpawnedObject || !m_rawProto->SpawnedObject->TransformData)
        return Quaternion::Identity();
    const auto& euler = m_rawProto->SpawnedObject->TransformData->RotationEuler.OrDefault();
    return Quaternion::Euler(euler.X, euler.Y, euler.Z);
}

IOrmekObjectInfo::SpawnedObjectType OrmekObjectInfoBase::ObjectType() const
{
    return m_rawProto ? m_rawProto->SpawnedObjectType : SpawnedObjectType::UNSET;
}

const VivurCombatOrmekProjectileProto* ProjectileOrmekObjectInfo::RawProjectileProto() const
{
    // Null when there is no message or no projectile in it, and the readers below test for that.
    const auto* raw = RawProto();
    return raw ? raw->Projectile().Get() : nullptr;
}

std::optional<DateTime> ProjectileOrmekObjectInfo::DespawnTime() const
{
    const auto* projectile = RawProjectileProto();
    return projectile ? VivurTime::FromUnixMs(projectile->DespawnMs) : DateTime::Min();
}

std::optional<DateTime> ProjectileOrmekObjectInfo::DestroyedTime() const
{
    const auto* projectile = RawProjectileProto();
    // Zero or less means that no destruction was recorded, so it must not be turned into a date
    // long past, which would end the projectile at once.
    if (!projectile || projectile->DestroyedMs <= 0)
        return std::nullopt;
    return VivurTime::FromUnixMs(projectile->DestroyedMs);
}

bool ProjectileOrmekObjectInfo::IsActive() const
{
    // Destruction can only shorten the active time. With spawn at 1,000 ms, despawn at 4,000 ms
    // and destruction at 2,500 ms, the projectile stops being active at 2,500.
    const auto destroyed = DestroyedTime();
    return OrmekObjectInfoBase::IsActive() && (!destroyed || !Reached(*destroyed));
}

bool ProjectileOrmekObjectInfo::HasExpired() const
{
    // Mirrors IsActive, so a destroyed projectile counts as expired before its despawn time; keep
    // the two in step when changing either.
    const auto destroyed = DestroyedTime();
    return destroyed && Reached(*destroyed) ? true : OrmekObjectInfoBase::HasExpired();
}

float ProjectileOrmekObjectInfo::ImpactRadius() const
{
    const auto* projectile = RawProjectileProto();
    return projectile ? projectile->Radius : 0;
}

int32_t ProjectileOrmekObjectInfo::Damage() const
{
    const auto* projectile = RawProjectileProto();
    return projectile ? projectile->Damage : 0;
}

int64_t ProjectileOrmekObjectInfo::DamageCombatEndTimeAmountMs() const
{
    const auto* projectile = RawProjectileProto();
    return projectile ? projectile->DamageCombatEndTimeAmountMs : 0;
}

std::optional<std::string> ProjectileOrmekObjectInfo::ParentObjectID() const
{
    const auto* projectile = RawProjectileProto();
    // Empty only without a projectile: a projectile whose parent id is blank still yields a
    // present, blank string.
    return projectile ? std::optional(projectile->ParentObjectId) : std::nullopt;
}

const VivurCombatOrmekAmmoPickupProto* AmmoPickupOrmekObjectInfo::RawAmmoProto() const
{
    const auto* raw = RawProto();
    return raw ? raw->AmmoPickup().Get() : nullptr;
}

std::optional<DateTime> AmmoPickupOrmekObjectInfo::DespawnTime() const
{
    const auto* ammo = RawAmmoProto();
    // A despawn time of zero or less means no time limit: the pickup then expires only by being
    // collected, and LifeSpan gives the largest span.
    if (!ammo || ammo->DespawnMs <= 0)
        return std::nullopt;
    return VivurTime::FromUnixMs(ammo->DespawnMs);
}

std::optional<DateTime> AmmoPickupOrmekObjectInfo::CollectedTime() const
{
    const auto* ammo = RawAmmoProto();
    if (!ammo || ammo->CollectedMs <= 0)
        return std::nullopt;
    return VivurTime::FromUnixMs(ammo->CollectedMs);
}

int32_t AmmoPickupOrmekObjectInfo::AmmoAmount() const
{
    const auto* ammo = RawAmmoProto();
    return ammo ? ammo->AmmoAmount : 0;
}

bool AmmoPickupOrmekObjectInfo::IsActive() const
{
    // A collection time still ahead of the server clock doesn't count yet, so the pickup stays
    // active until that moment.
    const auto collected = CollectedTime();
    return collected && Reached(*collected) ? false : OrmekObjectInfoBase::IsActive();
}

bool AmmoPickupOrmekObjectInfo::HasExpired() const
{
    // Collection is checked first because it ends the pickup even when there is no despawn time.
    const auto collected = CollectedTime();
    return collected && Reached(*collected) ? true : OrmekObjectInfoBase::HasExpired();
}

const VivurCombatOrmekStationProto* StationOrmekObjectInfo::RawStationProto() const
{
    const auto* raw = RawProto();
    return raw ? raw->Station().Get() : nullptr;
}

VivurCombatStation StationOrmekObjectInfo::StationType() const
{
    const auto* station = RawStationProto();
    return station ? station->Station : VivurCombatStation::VIVUR_COMBAT_STATION_UNSET;
}

DateTime StationOrmekObjectInfo::LastUsed() const
{
    // The three station times fall back to Unix time 0 without a station message, so callers get a
    // date rather than an empty optional.
    const auto* station = RawStationProto();
    return VivurTime::FromUnixMs(station ? station->LastUsedMs : 0);
}

DateTime StationOrmekObjectInfo::NextUseAvailable() const
{
    const auto* station = RawStationProto();
    return VivurTime::FromUnixMs(station ? station->NextUseAvailableMs : 0);
}

DateTime StationOrmekObjectInfo::LastDamaged() const
{
    const auto* station = RawStationProto();
    return VivurTime::FromUnixMs(station ? station->LastDamagedMs : 0);
}

} // namespace Tavro
