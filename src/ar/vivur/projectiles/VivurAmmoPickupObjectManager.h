#pragma once

#include "ar/vivur/projectiles/VivurAmmoPickup.h"
#include "ar/vivur/spawned/OrmekSpawnedObjectManagerBase.h"

namespace Tavro {

struct VivurCombatPlayerActionDidStartSignal;

/// The ammo pickups in the room; one that this phone collects goes at once, before the server confirms it.
class VivurAmmoPickupObjectManager final
    : public OrmekSpawnedObjectManagerBase<AmmoPickupOrmekObjectInfo, VivurAmmoPickup>,
      public ISignalListener<VivurCombatPlayerActionDidStartSignal> {
public:
    static void Describe(TypeBuilder<VivurAmmoPickupObjectManager>& type);

    using OrmekSpawnedObjectManagerBase::OnSignalFired;
    void OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal) override;

protected:
    const OrderedMap<std::string, AmmoPickupOrmekObjectInfo>&
    GetSpawnedObjects(const IVivurCombatOrmekSession& session) const override
    {
        return session.AmmoPickups();
    }
    Task<Ref<VivurAmmoPickup>> CreateObjectInstance(std::shared_ptr<AmmoPickupOrmekObjectInfo> info) override
    {
        return m_pickupFactory->Create(std::move(info));
    }

private:
    Ref<VivurAmmoPickupFactory> m_pickupFactory;
};

} // namespace Tavro
