#pragma once

#include "core/api/util/Length.h"
#include "map/api/regions/poi/IMapRegionPOI.h"
#include "map/regions/spawner/MapRegionObjectBase.h"

namespace Tavro {

class ILocationProvider;
class IMapManager;
class SignalBus;

/// The base of a region's point of interest: it knows its region's class, rewards, cartridge and social activity,
/// and whether the player stands near enough to use it.
class MapRegionPOIBase : public MapRegionObjectBase<RegionState>, public IMapRegionPOI {
public:
    static void Describe(TypeBuilder<MapRegionPOIBase>& type);

    const MapPOIInfo& Info() const override { return m_info; }
    bool IsInteractable() const override { return m_isInteractable; }
    bool AreRewardsAvailable() const override { return m_areRewardsAvailable; }
    Ref<Engine::Transform> Transform() const override;
    Corvane::SharedProtos::Deployable::DeployableVisualEffectType DeployableEffectType() const override
    {
        return m_deployableEffectType;
    }
    virtual Length MaxInteractionDistance() const = 0;

    /// Called by its pool as it is taken for a region.
    void Initialize(const MapPOIInfo& info);
    void OnPlayerAvatarPositionUpdated(Vector3 avatarPosition);
    void SetRewardsAvailability(bool areRewardsAvailable);
    void SetCartridgeState(bool isCartridgeInstalled,
                           Corvane::SharedProtos::Deployable::DeployableVisualEffectType effectType);
    void SetSocialActivityState(bool hasRecentSocialActivity);

    void OnDespawned() override;

protected:
    virtual void OnInteractabilityChanged(bool) {}
    virtual void OnClassTypeChanged(Corvane::SharedProtos::Map::RegionClass) {}
    virtual void OnRewardsAvailabilityChanged(bool) {}
    virtual void OnCartridgeStateUpdated(bool, Corvane::SharedProtos::Deployable::DeployableVisualEffectType) {}
    virtual void OnSocialActivityStateChanged(bool) {}
    void OnEnable() override;
    /// Interactable strictly within the reach.
    virtual void OnPlayerAvatarDistanceUpdated(float sqDistToAvatar);
    void SetInteractable(bool isInteractable);

    Ref<IMapManager> m_mapManager;

private:
    MapPOIInfo m_info;
    bool m_isInteractable = false;
    bool m_areRewardsAvailable = false;
    Corvane::SharedProtos::Deployable::DeployableVisualEffectType m_deployableEffectType{};
    Ref<ILocationProvider> m_locationProvider;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
