/*
 * Declares the prefab archives and the factories that make enemies, projectiles, props, ammo
 * pickups and stations from them. Each factory pairs a public Create, which implements the
 * abstract factory interface, with a private static Make coroutine that does the work. The
 * container, archive and other dependencies are fields filled by injection, as registered in
 * Describe, so they must be in place before Create is called. Each archive is a separate type
 * bound to one component class, which keeps a factory from being given another kind's templates.
 */
#pragma once

#include "ar/vivur/enemy/CombinerEnemy.h"
#include "ar/vivur/projectiles/CombinerProjectile.h"
#include "ar/vivur/projectiles/CombinerProjectileProp.h"
#include "ar/vivur/projectiles/VivurAmmoPickup.h"
#include "ar/vivur/spawned/CombinerPrefabArchive.h"
#include "ar/vivur/stations/CombinerStation.h"

namespace Tavro {

// A forward declaration is enough for the Ref field below; the source file includes the full type
// because it calls TryGetObject.
class CombinerEnemyObjectManager;

// Adds no members of its own; the base class and its template argument supply the behaviour, and
// the type gives CombinerEnemyFactoryImpl a distinct archive to ask for.
class CombinerEnemyAssetArchive final : public CombinerPrefabArchive<CombinerEnemy> {
public:
    static void Describe(TypeBuilder<CombinerEnemyAssetArchive>& type) { type.NoMembers(); }
};

class CombinerProjectileAssetArchive final : public CombinerPrefabArchive<CombinerProjectile> {
public:
    static void Describe(TypeBuilder<CombinerProjectileAssetArchive>& type) { type.NoMembers(); }
};

class CombinerProjectilePropAssetArchive final : public CombinerPrefabArchive<CombinerProjectileProp> {
public:
    static void Describe(TypeBuilder<CombinerProjectilePropAssetArchive>& type) { type.NoMembers(); }
};

class VivurAmmoPickupAssetArchive final : public CombinerPrefabArchive<VivurAmmoPickup> {
public:
    static void Describe(TypeBuilder<VivurAmmoPickupAssetArchive>& type) { type.NoMembers(); }
};

class CombinerStationAssetArchive final : public CombinerPrefabArchive<CombinerStation> {
public:
    static void Describe(TypeBuilder<CombinerStationAssetArchive>& type) { type.NoMembers(); }
};

/// Places the vivur under the enemy container, where the server put it.
class CombinerEnemyFactoryImpl final : public CombinerEnemyFactory {
public:
    static void Describe(TypeBuilder<CombinerEnemyFactoryImpl>& type);
    Task<Ref<CombinerEnemy>> Create(std::shared_ptr<EnemyOrmekObjectInfo> info) override;

private:
    // Static, with the factory passed as self, so that the running coroutine holds a Ref to the
    // factory rather than relying on the caller to keep it.
    static Task<Ref<CombinerEnemy>> Make(Ref<CombinerEnemyFactoryImpl> self,
                                         std::shared_ptr<EnemyOrmekObjectInfo> info);

    Ref<Container> m_container;
    Ref<CombinerEnemyAssetArchive> m_archive;
    // Injected as optional; when null, the enemy's placement has no parent.
    Ref<Transform> m_parent;
};

/// Places a projectile at its landing point and puts its moving part on the vivur's launch point.
class CombinerProjectileFactoryImpl final : public CombinerProjectileFactory {
public:
    static void Describe(TypeBuilder<CombinerProjectileFactoryImpl>& type);
    Task<Ref<CombinerProjectile>> Create(std::shared_ptr<ProjectileOrmekObjectInfo> info) override;

private:
    static Task<Ref<CombinerProjectile>> Make(Ref<CombinerProjectileFactoryImpl> self,
                                              std::shared_ptr<ProjectileOrmekObjectInfo> info);

    Ref<Container> m_container;
    Ref<CombinerProjectileAssetArchive> m_archive;
    // Used after the projectile is made, to find the enemy whose id is the projectile's parent
    // object id and take its launching transform.
    Ref<CombinerEnemyObjectManager> m_enemyObjectManager;
    Ref<Transform> m_parent;
};

/// Makes the one prop projectile template at the launch point.
class CombinerProjectilePropFactoryImpl final : public CombinerProjectilePropFactory {
public:
    // Fixed here because the prop's prefab name does not come from its info; Make turns the view
    // into a std::string for the archive lookup.
    static constexpr std::string_view m_prefabName = "CombinerProjectileProp";

    static void Describe(TypeBuilder<CombinerProjectilePropFactoryImpl>& type);
    Task<Ref<CombinerProjectileProp>> Create(CombinerProjectilePropInfo info) override;

private:
    // Takes the info by value, so it stays valid in the coroutine frame until it is moved into the
    // prop after the load.
    static Task<Ref<CombinerProjectileProp>> Make(Ref<CombinerProjectilePropFactoryImpl> self,
                                                  CombinerProjectilePropInfo info);

    Ref<Container> m_container;
    Ref<CombinerProjectilePropAssetArchive> m_archive;
    Ref<Transform> m_parent;
};

// Places an ammo pickup with the position and rotation of its record, then sets the position again
// relative to the parent before handing over the record.
class VivurAmmoPickupFactoryImpl final : public VivurAmmoPickupFactory {
public:
    static void Describe(TypeBuilder<VivurAmmoPickupFactoryImpl>& type);
    Task<Ref<VivurAmmoPickup>> Create(std::shared_ptr<AmmoPickupOrmekObjectInfo> info) override;

private:
    static Task<Ref<VivurAmmoPickup>> Make(Ref<VivurAmmoPickupFactoryImpl> self,
                                           std::shared_ptr<AmmoPickupOrmekObjectInfo> info);

    Ref<Container> m_container;
    Ref<VivurAmmoPickupAssetArchive> m_archive;
    Ref<Transform> m_parent;
};

// Places a station at its record's position with no rotation, then gives it the record.
class CombinerStationFactoryImpl final : public CombinerStationFactory {
public:
    static void Describe(TypeBuilder<CombinerStationFactoryImpl>& type);
    Task<Ref<CombinerStation>> Create(std::shared_ptr<StationOrmekObjectInfo> info) override;

private:
    static Task<Ref<CombinerStation>> Make(Ref<CombinerStationFactoryImpl> self,
                                           std::shared_ptr<StationOrmekObjectInfo> info);

    Ref<Container> m_container;
    Ref<CombinerStationAssetArchive> m_archive;
    Ref<Transform> m_parent;
};

} // namespace Tavro
