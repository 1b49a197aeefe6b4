#pragma once

#include "ar/vivur/OrmekObjectHandle.h"
#include "engine/base/DateTime.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "protocol/Protos.h"
#include "protocol/vivur/Vivur.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tavro {

/// The read side of one spawned object of the fight.
class IOrmekObjectInfo {
public:
    using SpawnedObjectType = Protos::Vivur::VivurCombatOrmekSpawnedObjectProto_SpawnedObjectType;

    virtual ~IOrmekObjectInfo() = default;
    virtual const OrmekObjectHandle& Handle() const = 0;
    virtual DateTime SpawnTime() const = 0;
    virtual std::optional<DateTime> DespawnTime() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool HasExpired() const = 0;
    virtual std::string PrefabID() const = 0;
    virtual Vector3 Position() const = 0;
    virtual Quaternion Rotation() const = 0;
    virtual SpawnedObjectType ObjectType() const = 0;
};

/// An object's info over its latest message; the kinds override its timing.
class OrmekObjectInfoBase : public IOrmekObjectInfo {
public:
    OrmekObjectInfoBase() = default;

    const OrmekObjectHandle& Handle() const override { return m_handle; }
    DateTime SpawnTime() const override { return m_handle.SpawnTime(); }
    std::optional<DateTime> DespawnTime() const override { return std::nullopt; }
    /// The largest span without a despawn time.
    Duration LifeSpan() const;
    bool IsActive() const override;
    bool HasExpired() const override;
    std::string PrefabID() const override;
    Vector3 Position() const override;
    Quaternion Rotation() const override;
    SpawnedObjectType ObjectType() const override;

    /// Keeps the message and takes the handle from it.
    virtual void Set(const Protos::Vivur::VivurCombatOrmekSpawnedObjectProto& message);
    const Protos::Vivur::VivurCombatOrmekSpawnedObjectProto* RawProto() const
    {
        return m_rawProto ? &*m_rawProto : nullptr;
    }

private:
    OrmekObjectHandle m_handle;
    std::optional<Protos::Vivur::VivurCombatOrmekSpawnedObjectProto> m_rawProto;
};

class EnemyOrmekObjectInfo final : public OrmekObjectInfoBase {};

/// A projectile that the vivur fired: it lands at its despawn time unless it was shot down before.
class ProjectileOrmekObjectInfo final : public OrmekObjectInfoBase {
public:
    const Protos::Vivur::VivurCombatOrmekProjectileProto* RawProjectileProto() const;
    /// Always present; the earliest time without a projectile, so that such an object is never active.
    std::optional<DateTime> DespawnTime() const override;
    std::optional<DateTime> DestroyedTime() const;
    bool IsActive() const override;
    bool HasExpired() const override;
    float ImpactRadius() const;
    int32_t Damage() const;
    int64_t DamageCombatEndTimeAmountMs() const;
    std::optional<std::string> ParentObjectID() const;
};

/// Ammo lying in the room until it is collected or despawns.
class AmmoPickupOrmekObjectInfo final : public OrmekObjectInfoBase {
public:
    const Protos::Vivur::VivurCombatOrmekAmmoPickupProto* RawAmmoProto() const;
    std::optional<DateTime> DespawnTime() const override;
    std::optional<DateTime> CollectedTime() const;
    int32_t AmmoAmount() const;
    bool IsActive() const override;
    bool HasExpired() const override;
};

/// A station of the fight; it stands from the start and never expires.
class StationOrmekObjectInfo final : public OrmekObjectInfoBase {
public:
    const Protos::Vivur::VivurCombatOrmekStationProto* RawStationProto() const;
    Protos::Vivur::VivurCombatStation StationType() const;
    DateTime LastUsed() const;
    DateTime NextUseAvailable() const;
    DateTime LastDamaged() const;
};

} // namespace Tavro

template <>
struct std::hash<Tavro::OrmekObjectHandle> {
    size_t operator()(const Tavro::OrmekObjectHandle& handle) const noexcept
    {
        return std::hash<std::string>()(handle.ObjectID) * 31 + std::hash<int64_t>()(handle.SpawnTimeMS);
    }
};
