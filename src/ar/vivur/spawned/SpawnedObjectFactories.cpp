/*
 * Turns object records into live scene objects for enemies, projectiles, projectile props, ammo
 * pickups and stations. Each Create hands a Ref to its factory and the info to a static coroutine,
 * Make, which awaits the instantiation from the factory's archive. A null result ends Make with
 * null; otherwise Make finishes the object and gives it the info as the last use of that record.
 * Projectiles also look up the enemy that launched them, through the enemy object manager.
 */
#include "ar/vivur/spawned/SpawnedObjectFactories.h"

#include "ar/vivur/enemy/CombinerEnemyObjectManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void CombinerEnemyFactoryImpl::Describe(TypeBuilder<CombinerEnemyFactoryImpl>& type)
{
    using Self = CombinerEnemyFactoryImpl;
    // Only the parent is Optional, so m_parent may be null when Make puts it in the Placement.
    type.Inject(&Self::m_container).Inject(&Self::m_archive).Inject(&Self::m_parent, Optional);
}

Task<Ref<CombinerEnemy>> CombinerEnemyFactoryImpl::Create(std::shared_ptr<EnemyOrmekObjectInfo> info)
{
    return Make(this, std::move(info));
}

// Both parameters are taken by value, so the coroutine frame owns the factory reference and the
// record while the load is pending.
Task<Ref<CombinerEnemy>> CombinerEnemyFactoryImpl::Make(Ref<CombinerEnemyFactoryImpl> self,
                                                        std::shared_ptr<EnemyOrmekObjectInfo> info)
{
    // The placement names only the parent here; position and rotation follow once the enemy
    // exists.
    const Ref<CombinerEnemy> enemy = co_await InstantiateFromArchive<CombinerEnemy>(
        self->m_container, self->m_archive, info->PrefabID(), Placement{.parent = self->m_parent},
        "Failed creating combiner enemy: Prefab");
    if (!enemy)
        co_return nullptr;
    // The pose must be read before SetEnemyInfo: the move there leaves info null, and a later
    // info->Position() would dereference it.
    enemy->GetTransform().SetLocalPosition(info->Position());
    enemy->GetTransform().SetLocalRotation(info->Rotation());
    enemy->SetEnemyInfo(std::move(info));
    co_return enemy;
}

void CombinerProjectileFactoryImpl::Describe(TypeBuilder<CombinerProjectileFactoryImpl>& type)
{
    using Self = CombinerProjectileFactoryImpl;
    type.Inject(&Self::m_container)
        .Inject(&Self::m_archive)
        .Inject(&Self::m_enemyObjectManager)
        .Inject(&Self::m_parent, Optional);
}

Task<Ref<CombinerProjectile>> CombinerProjectileFactoryImpl::Create(std::shared_ptr<ProjectileOrmekObjectInfo> info)
{
    return Make(this, std::move(info));
}

Task<Ref<CombinerProjectile>> CombinerProjectileFactoryImpl::Make(Ref<CombinerProjectileFactoryImpl> self,
                                                                  std::shared_ptr<ProjectileOrmekObjectInfo> info)
{
    // Read once before the await, so the placement and the local position set afterwards use the
    // same value even if the shared record changes during the load.
    const Vector3 position = info->Position();
    const Ref<CombinerProjectile> projectile = co_await InstantiateFromArchive<CombinerProjectile>(
        self->m_container, self->m_archive, info->PrefabID(),
        Placement{.parent = self->m_parent, .position = position, .rotation = Quaternion::Identity()},
        "Failed creating combiner projectile: Prefab");
    if (!projectile)
        co_return nullptr;
    // Setting it as a local position makes it relative to the parent. Under an unrotated, unscaled
    // parent at (0, 0, 5), a position of (1, 0, 0) ends at (1, 0, 5) in the world.
    projectile->GetTransform().SetLocalPosition(position);
    // Copied out now because the next line moves info away, and the enemy lookup still needs the
    // id.
    const std::optional<std::string> parentID = info->ParentObjectID();
    projectile->SetProjectileInfo(std::move(info));
    // A missing parent id or an enemy that the manager does not find is no failure: the projectile
    // is still returned, just without a launch transform.
    if (parentID)
        if (const Ref<CombinerEnemy> enemy = self->m_enemyObjectManager->TryGetObject(*parentID))
            projectile->SetLaunchTransform(&enemy->ProjectileLaunchingTransform());
    co_return projectile;
}

void CombinerProjectilePropFactoryImpl::Describe(TypeBuilder<CombinerProjectilePropFactoryImpl>& type)
{
    using Self = CombinerProjectilePropFactoryImpl;
    type.Inject(&Self::m_container).Inject(&Self::m_archive).Inject(&Self::m_parent, Optional);
}

Task<Ref<CombinerProjectileProp>> CombinerProjectilePropFactoryImpl::Create(CombinerProjectilePropInfo info)
{
    return Make(this, std::move(info));
}

Task<Ref<CombinerProjectileProp>> CombinerProjectilePropFactoryImpl::Make(Ref<CombinerProjectilePropFactoryImpl> self,
                                                                          CombinerProjectilePropInfo info)
{
    // The launch point is sampled before the load, so a launch transform that moves meanwhile does
    // not shift the prop's starting place. Without a transform the prop starts at zero.
    const Vector3 launch = info.LaunchTransform ? info.LaunchTransform->Position() : Vector3::Zero();
    const Ref<CombinerProjectileProp> prop = co_await InstantiateFromArchive<CombinerProjectileProp>(
        self->m_container, self->m_archive, std::string(m_prefabName),
        Placement{.parent = self->m_parent, .position = launch, .rotation = Quaternion::Identity()},
        "Failed creating combiner projectile: Prefab");
    if (!prop)
        co_return nullptr;
    prop->GetTransform().SetLocalPosition(launch);
    // Initialize comes after the prop is placed and takes over the whole info, including the
    // launch transform read above.
    prop->Initialize(std::move(info));
    co_return prop;
}

void VivurAmmoPickupFactoryImpl::Describe(TypeBuilder<VivurAmmoPickupFactoryImpl>& type)
{
    using Self = VivurAmmoPickupFactoryImpl;
    type.Inject(&Self::m_container).Inject(&Self::m_archive).Inject(&Self::m_parent, Optional);
}

Task<Ref<VivurAmmoPickup>> VivurAmmoPickupFactoryImpl::Create(std::shared_ptr<AmmoPickupOrmekObjectInfo> info)
{
    return Make(this, std::move(info));
}

Task<Ref<VivurAmmoPickup>> VivurAmmoPickupFactoryImpl::Make(Ref<VivurAmmoPickupFactoryImpl> self,
                                                            std::shared_ptr<AmmoPickupOrmekObjectInfo> info)
{
    // Position is kept for use after the load, whereas the rotation goes into the placement alone
    // and is not set again.
    const Vector3 position = info->Position();
    const Ref<VivurAmmoPickup> pickup = co_await InstantiateFromArchive<VivurAmmoPickup>(
        self->m_container, self->m_archive, info->PrefabID(),
        Placement{.parent = self->m_parent, .position = position, .rotation = info->Rotation()},
        "Failed creating ammo pickup: Prefab");
    if (!pickup)
        co_return nullptr;
    pickup->GetTransform().SetLocalPosition(position);
    pickup->SetAmmoInfo(std::move(info));
    co_return pickup;
}

void CombinerStationFactoryImpl::Describe(TypeBuilder<CombinerStationFactoryImpl>& type)
{
    using Self = CombinerStationFactoryImpl;
    type.Inject(&Self::m_container).Inject(&Self::m_archive).Inject(&Self::m_parent, Optional);
}

Task<Ref<CombinerStation>> CombinerStationFactoryImpl::Create(std::shared_ptr<StationOrmekObjectInfo> info)
{
    return Make(this, std::move(info));
}

Task<Ref<CombinerStation>> CombinerStationFactoryImpl::Make(Ref<CombinerStationFactoryImpl> self,
                                                            std::shared_ptr<StationOrmekObjectInfo> info)
{
    // The pose comes from the placement alone: no local position is set afterwards, and the
    // rotation is the identity.
    const Ref<CombinerStation> station = co_await InstantiateFromArchive<CombinerStation>(
        self->m_container, self->m_archive, info->PrefabID(),
        Placement{.parent = self->m_parent, .position = info->Position(), .rotation = Quaternion::Identity()},
        "Failed creating combiner station: Prefab");
    if (!station)
        co_return nullptr;
    // Last use of info, which is null after the move.
    station->SetStationInfo(std::move(info));
    co_return station;
}

} // namespace Tavro
