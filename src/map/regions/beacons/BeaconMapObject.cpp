/*
 * Puts a beacon on the map as a bare scene object and hangs the model of its kind under it once
 * that has loaded. The factory places the object before it starts the load, and callers may hold
 * the beacon while it still has no model. A region type set in that gap is kept and handed over
 * when the model arrives. Removal either destroys the object at once or runs the model's expiry,
 * whose finishing event calls back into Destroy.
 */
#include "map/regions/beacons/BeaconMapObject.h"

#include "di/Container.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/beacons/BeaconVisuals.h"

namespace Tavro {

void BeaconMapObject::Describe(TypeBuilder<BeaconMapObject>& type)
{
    type.Inject(&BeaconMapObject::m_visualsFactory);
}

void BeaconMapObject::Initialize(BeaconInfo info)
{
    SpawnVisualsAsync(this, std::move(info));
}

// Not a member routine: it must go on when the map object goes meanwhile, to remove the model it loaded.
Task<> BeaconMapObject::SpawnVisualsAsync(Ref<BeaconMapObject> self, BeaconInfo info)
{
    const Ref<BeaconVisuals> visuals = co_await self->m_visualsFactory->Create(info.Beacon(), &self->GetTransform());
    if (!visuals)
        co_return;
    if (!self) {
        Engine::Destroy(&visuals->GetSceneObject());
        co_return;
    }
    // Set only once loading has succeeded, so a null m_visuals means still loading or no model to
    // load; Despawn treats both alike.
    self->m_visuals = visuals;
    visuals->SetBeaconInfo(info);
    visuals->SetRegionType(self->m_occupiedRegionType);
    visuals->OnBeaconDespawnAnimationFinished += {self.Get(), &BeaconMapObject::Destroy};
}

void BeaconMapObject::SetOccupiedRegionType(RegionDecoratorType type)
{
    // Kept even without a model, because SpawnVisualsAsync reads it when the load completes.
    m_occupiedRegionType = type;
    if (m_visuals)
        m_visuals->SetRegionType(type);
}

void BeaconMapObject::Despawn(bool destroyImmediately)
{
    // A model that has not begun its spawn yet has no expiry to play, and would stand on.
    if (!m_visuals || destroyImmediately || m_visuals->CurrentState() == BeaconVisualsState::None) {
        Destroy();
        return;
    }
    m_visuals->SetState(BeaconVisualsState::Despawn);
}

void BeaconMapObject::Destroy()
{
    Engine::Destroy(&GetSceneObject());
}

void BeaconMapObject::OnDestroy()
{
    // The event holds a callback to this object, so it is taken off before the object is gone.
    if (m_visuals)
        m_visuals->OnBeaconDespawnAnimationFinished.RemoveAllOf(*this);
}

void BeaconMapObjectFactoryImpl::Describe(TypeBuilder<BeaconMapObjectFactoryImpl>& type)
{
    type.Inject(&BeaconMapObjectFactoryImpl::m_container)
        .Inject(&BeaconMapObjectFactoryImpl::m_parentTransform, Optional);
}

Ref<BeaconMapObject> BeaconMapObjectFactoryImpl::Create(BeaconInfo info, Vector3 position)
{
    const Ref<SceneObject> object = SceneObject::Create("Beacon " + std::to_string(info.BeaconID()), m_parentTransform);
    const Ref<BeaconMapObject> beacon = m_container->AddComponent<BeaconMapObject>(*object);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(Quaternion::Identity());
    beacon->Initialize(std::move(info));
    return beacon;
}

} // namespace Tavro
