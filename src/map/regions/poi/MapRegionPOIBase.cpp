/*
 * Turns the player's position into an interactable flag for one pooled point of interest, and
 * passes its other region state on to virtual hooks. Initialize stores the region's info and takes
 * a first distance reading, which later position updates repeat. The reading ends in
 * SetInteractable, which fires a signal and a hook on a change, and OnDespawned resets the state
 * for the next region.
 */
#include "map/regions/poi/MapRegionPOIBase.h"

#include "core/api/location/ILocationProvider.h"
#include "engine/scene/Transform.h"
#include "map/api/space/IMapManager.h"
#include "protocol/deployable/Deployable.h"
#include "protocol/map/MapCommon.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

using Corvane::SharedProtos::Deployable::DeployableVisualEffectType;

void MapRegionPOIBase::Describe(TypeBuilder<MapRegionPOIBase>& type)
{
    type.Inject(&MapRegionPOIBase::m_mapManager)
        .Inject(&MapRegionPOIBase::m_locationProvider)
        .Inject(&MapRegionPOIBase::m_signalBus);
}

Ref<Engine::Transform> MapRegionPOIBase::Transform() const
{
    return Ref<Engine::Transform>(&GetTransform());
}

void MapRegionPOIBase::Initialize(const MapPOIInfo& info)
{
    // Stored before the distance check, because SetInteractable puts m_info.RegionID in its
    // signal. Without a location the flag waits for a later position update.
    m_info = info;
    OnClassTypeChanged(info.RegionClass);
    if (const auto location = m_locationProvider->Location())
        OnPlayerAvatarPositionUpdated(m_mapManager->GeoToWorldPosition(*location));
}

void MapRegionPOIBase::OnPlayerAvatarPositionUpdated(Vector3 avatarPosition)
{
    const Ref<Engine::Transform> transform = Transform();
    if (!transform)
        return;
    const Vector3 offset = transform->Position() - avatarPosition;
    OnPlayerAvatarDistanceUpdated(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
}

void MapRegionPOIBase::OnPlayerAvatarDistanceUpdated(float sqDistToAvatar)
{
    // Both sides are squared, which saves a square root. With a reach of 40 metres at 2 world
    // units each, reach is 80, so a squared distance of 6399 is interactable and 6400 is not.
    const double reach = MaxInteractionDistance().Meters() * static_cast<double>(m_mapManager->MetersToWorldUnits());
    SetInteractable(reach * reach > sqDistToAvatar);
}

void MapRegionPOIBase::SetInteractable(bool isInteractable)
{
    if (isInteractable == m_isInteractable)
        return;
    // Written before the signal and the hook, so code that reads IsInteractable from either gets
    // the new value.
    m_isInteractable = isInteractable;
    m_signalBus->Fire(MapPOIInteractabilityDidChangeSignal{m_info.RegionID, isInteractable});
    OnInteractabilityChanged(isInteractable);
}

void MapRegionPOIBase::SetRewardsAvailability(bool areRewardsAvailable)
{
    if (areRewardsAvailable == m_areRewardsAvailable)
        return;
    m_areRewardsAvailable = areRewardsAvailable;
    OnRewardsAvailabilityChanged(areRewardsAvailable);
}

void MapRegionPOIBase::SetCartridgeState(bool isCartridgeInstalled, DeployableVisualEffectType effectType)
{
    // The installed flag is not stored, and the hook runs even when the arguments repeat.
    m_deployableEffectType = effectType;
    OnCartridgeStateUpdated(isCartridgeInstalled, effectType);
}

void MapRegionPOIBase::SetSocialActivityState(bool hasRecentSocialActivity)
{
    OnSocialActivityStateChanged(hasRecentSocialActivity);
}

void MapRegionPOIBase::OnDespawned()
{
    MapRegionObjectBase::OnDespawned();
    SetState(RegionState::None);
    // The screens that filter this by region must hear which region's point went out of reach.
    SetInteractable(false);
    m_info = MapPOIInfo{};
    OnClassTypeChanged(Corvane::SharedProtos::Map::RegionClass::REGION_CLASS_UNSET);
    SetRewardsAvailability(false);
    SetCartridgeState(false, DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_NONE);
    SetSocialActivityState(false);
}

void MapRegionPOIBase::OnEnable()
{
    OnClassTypeChanged(m_info.RegionClass);
}

} // namespace Tavro
