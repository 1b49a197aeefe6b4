#pragma once

#include "ar/vivur/OrmekObjectInfos.h"
#include "ar/vivur/spawned/OrmekSpawnedObjectBase.h"
#include "di/Factory.h"
#include "engine/routine/Task.h"

#include <memory>
#include <vector>

namespace Engine {
class Collider;
}

namespace Tavro {

class CombinerInteractionManager;

/// Something lying in the room that the local player collects by walking into it.
class VivurPickupBase : public OrmekSpawnedObjectBase {
public:
    static void Describe(TypeBuilder<VivurPickupBase>& type);

    virtual bool HasBeenCollected() const = 0;
    virtual void CollectPickup() = 0;
};

/// Ammo for the shared gauge.
class VivurAmmoPickup final : public VivurPickupBase {
public:
    static void Describe(TypeBuilder<VivurAmmoPickup>& type);

    const IOrmekObjectInfo* Info() const override { return m_ammoInfo.get(); }
    const std::shared_ptr<AmmoPickupOrmekObjectInfo>& AmmoInfo() const { return m_ammoInfo; }
    void SetAmmoInfo(std::shared_ptr<AmmoPickupOrmekObjectInfo> info) { m_ammoInfo = std::move(info); }
    bool HasBeenCollected() const override { return m_hasBeenCollected; }
    /// Predicts the collection, once.
    void CollectPickup() override;
    void OnCollected() { m_hasBeenCollected = true; }

private:
    std::shared_ptr<AmmoPickupOrmekObjectInfo> m_ammoInfo;
    Ref<CombinerInteractionManager> m_interactionManager;
    bool m_hasBeenCollected = false;
};

/// Collects each pickup that enters its trigger; it sits on what the local player moves.
class CombinerPickupCollectionHandler final : public Component {
public:
    static void Describe(TypeBuilder<CombinerPickupCollectionHandler>& type);

protected:
    void OnUpdate() override;

private:
    Ref<Engine::Collider> m_trigger;
    std::vector<Engine::Collider*> m_overlapping;
    std::vector<Engine::Collider*> m_previous;
};

/// Makes a pickup's scene object from the template its info names, under the pickups' container.
class VivurAmmoPickupFactory : public IFactory<Task<Ref<VivurAmmoPickup>>(std::shared_ptr<AmmoPickupOrmekObjectInfo>)> {
};

} // namespace Tavro
