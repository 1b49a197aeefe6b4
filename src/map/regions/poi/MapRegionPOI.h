/*
 * Declares a region's signal post, which maps what its base class and the map's signals report to
 * named states and scene objects. The overridden callbacks are private, so they are reached
 * through the base class rather than called on this type. Most of the scene references are
 * optional, and a post without one simply lacks that part of the look.
 */
#pragma once

#include "map/regions/poi/MapRegionPOIBase.h"
#include "signals/ISignalListener.h"

namespace Engine {
class Collider;
class SceneObject;
} // namespace Engine

namespace Tavro {

class IGlobalMapSettings;
class IMapViewStateController;
class POIEffectFactory;
class SceneNodeActiveStateChanger;
struct MapCameraStateDidChangeSignal;
struct MapViewStateDidChangeSignal;
// The fixed underlying type lets the enum be declared without its values, which is enough to pass
// it by value below.
enum class MapViewState : int32_t;

/// A region's signal post: its look follows the region's state, class, rewards, cartridge and social activity,
/// and the map's view.
class MapRegionPOI final : public MapRegionPOIBase,
                           public ISignalListener<MapViewStateDidChangeSignal>,
                           public ISignalListener<MapCameraStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapRegionPOI>& type);

    POICategory Category() const override { return POICategory::SignalPost; }
    Length MaxInteractionDistance() const override;
    /// Where companions look.
    Vector3 GetLookTargetPosition() const;

    void OnSignalFired(const MapViewStateDidChangeSignal& signal) override;
    void OnSignalFired(const MapCameraStateDidChangeSignal& signal) override;

private:
    void OnStateEnter(RegionState state) override;
    void OnInteractabilityChanged(bool isInteractable) override;
    void OnClassTypeChanged(Corvane::SharedProtos::Map::RegionClass regionClass) override;
    void OnRewardsAvailabilityChanged(bool areRewardsAvailable) override;
    void OnCartridgeStateUpdated(bool isCartridgeInstalled,
                                 Corvane::SharedProtos::Deployable::DeployableVisualEffectType cosmeticType) override;
    void OnSocialActivityStateChanged(bool hasRecentSocialActivity) override;
    void OnEnable() override;

    // Chooses the claimed look by the interactability at the moment of the call, so it must be
    // called again when that changes.
    void ApplyRegionState(RegionState state);
    // Every view other than the tactical one gets the strategy look.
    void ApplyViewState(MapViewState state);
    static bool IsSwitchActive(const Ref<SceneNodeActiveStateChanger>& changer);

    Ref<SceneNodeActiveStateChanger> m_regionStateChanger;
    Ref<SceneNodeActiveStateChanger> m_viewStateChanger;
    Ref<SceneNodeActiveStateChanger> m_rewardsAvailableStateChanger;
    Ref<SceneNodeActiveStateChanger> m_cartridgeAvailabilityStateChanger;
    Ref<SceneNodeActiveStateChanger> m_socialActivityStateChanger;
    Ref<Engine::Collider> m_selectableCollider;
    Ref<Engine::Transform> m_lookTarget;
    // Its direct children are all hidden on a class change, so an object that should stay visible
    // does not belong under it.
    Ref<Engine::SceneObject> m_regionClassParent;
    Ref<Engine::SceneObject> m_regionClassFighter;
    Ref<Engine::SceneObject> m_regionClassPaladin;
    Ref<Engine::SceneObject> m_regionClassScout;
    Ref<Engine::SceneObject> m_regionClassHacker;
    Ref<Engine::SceneObject> m_regionClassTactician;
    // Effects are created under this object, and clearing an effect destroys all its direct
    // children, not just those the factory made. Nothing permanent should be placed here.
    Ref<Engine::SceneObject> m_lureAttachPoint;

    // These names are passed to the state changers as they are, so each has to match a state set
    // up on its changer. Describe registers them as optional fields beside these defaults.
    std::string m_regionStateCovered = "Covered";
    std::string m_regionStateVisited = "Visited";
    std::string m_regionStateRevealed = "Revealed";
    std::string m_regionStateClaimed = "Claimed";
    std::string m_regionStateClaimedInRange = "ClaimedInRange";
    std::string m_viewStateStrategy = "StrategyView";
    std::string m_viewStateTactical = "TacticalView";
    std::string m_rewardsStateAvailabile = "RewardsAvailable";
    std::string m_rewardsStateUnavailabile = "RewardsUnavailable";
    std::string m_cartridgeStateInstalled = "CartridgeInstalled";
    std::string m_cartridgeStateUninstalled = "CartridgeNotInstalled";
    std::string m_socialActivityStatePresent = "SocialActivityPresent";
    std::string m_socialActivityStateNotPresent = "SocialActivityNotPresent";

    Ref<IMapViewStateController> m_viewStateController;
    Ref<IGlobalMapSettings> m_mapSettings;
    Ref<POIEffectFactory> m_poiEffectFactory;
    // Type of the effect last requested, compared with each update to tell whether the effect must
    // be replaced. From this starting value, a first update with any other type counts as a
    // change.
    Corvane::SharedProtos::Deployable::DeployableVisualEffectType m_activeDeployableFX{100};
};

} // namespace Tavro
