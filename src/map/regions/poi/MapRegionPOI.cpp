/*
 * Switches the visible parts of a region's signal post when its region state, class, rewards,
 * cartridge, social activity or the map's view changes. Overridden callbacks and two map signals
 * lead either to a state changer, which is given a named state, or to scene objects that are
 * turned on, turned off or destroyed. The claimed look also depends on whether the post is
 * interactable, so it is chosen again when that changes. The effect under the lure attach point is
 * tracked by its type, so that a repeated update does not rebuild it.
 */
#include "map/regions/poi/MapRegionPOI.h"

#include "core/scenes/SceneNodeActiveStateChanger.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "map/api/camera/IMapCameraStrategicState.h"
#include "map/api/camera/MapCameraState.h"
#include "map/api/settings/IGlobalMapSettings.h"
#include "map/regions/poi/POIEffectFactory.h"
#include "protocol/map/MapCommon.h"
#include "signals/MapSignals.h"

namespace Tavro {

using Corvane::SharedProtos::Deployable::DeployableVisualEffectType;
using Corvane::SharedProtos::Map::RegionClass;

void MapRegionPOI::Describe(TypeBuilder<MapRegionPOI>& type)
{
    // The region state changer and the map settings are the two entries not marked Optional, and
    // they are used without a null test. Whatever is optional here needs a test before use.
    type.Field<&MapRegionPOI::m_regionStateChanger>()
        .Field<&MapRegionPOI::m_viewStateChanger>(Optional)
        .Field<&MapRegionPOI::m_rewardsAvailableStateChanger>(Optional)
        .Field<&MapRegionPOI::m_cartridgeAvailabilityStateChanger>(Optional)
        .Field<&MapRegionPOI::m_socialActivityStateChanger>(Optional)
        .Field<&MapRegionPOI::m_selectableCollider>(Optional)
        .Field<&MapRegionPOI::m_lookTarget>(Optional)
        .Field<&MapRegionPOI::m_regionClassParent>(Optional)
        .Field<&MapRegionPOI::m_regionClassFighter>(Optional)
        .Field<&MapRegionPOI::m_regionClassPaladin>(Optional)
        .Field<&MapRegionPOI::m_regionClassScout>(Optional)
        .Field<&MapRegionPOI::m_regionClassHacker>(Optional)
        .Field<&MapRegionPOI::m_regionClassTactician>(Optional)
        .Field<&MapRegionPOI::m_lureAttachPoint>(Optional)
        .Field<&MapRegionPOI::m_regionStateCovered>(Optional)
        .Field<&MapRegionPOI::m_regionStateVisited>(Optional)
        .Field<&MapRegionPOI::m_regionStateRevealed>(Optional)
        .Field<&MapRegionPOI::m_regionStateClaimed>(Optional)
        .Field<&MapRegionPOI::m_regionStateClaimedInRange>(Optional)
        .Field<&MapRegionPOI::m_viewStateStrategy>(Optional)
        .Field<&MapRegionPOI::m_viewStateTactical>(Optional)
        .Field<&MapRegionPOI::m_rewardsStateAvailabile>(Optional)
        .Field<&MapRegionPOI::m_rewardsStateUnavailabile>(Optional)
        .Field<&MapRegionPOI::m_cartridgeStateInstalled>(Optional)
        .Field<&MapRegionPOI::m_cartridgeStateUninstalled>(Optional)
        .Field<&MapRegionPOI::m_socialActivityStatePresent>(Optional)
        .Field<&MapRegionPOI::m_socialActivityStateNotPresent>(Optional)
        .Inject(&MapRegionPOI::m_viewStateController, Optional)
        .Inject(&MapRegionPOI::m_mapSettings)
        .Inject(&MapRegionPOI::m_poiEffectFactory, Optional);
}

Length MapRegionPOI::MaxInteractionDistance() const
{
    return m_mapSettings->MaxInteractionDistance();
}

// The look target counts only while the region is claimed. In other states, or with no target set,
// the post's own position is used, and zero when it has no transform.
Vector3 MapRegionPOI::GetLookTargetPosition() const
{
    if (CurrentState() == RegionState::Claimed && m_lookTarget)
        return m_lookTarget->Position();
    if (const auto transform = Transform())
        return transform->Position();
    return Vector3::Zero();
}

void MapRegionPOI::OnSignalFired(const MapViewStateDidChangeSignal& signal)
{
    ApplyViewState(signal.CurrentState);
}

void MapRegionPOI::OnSignalFired(const MapCameraStateDidChangeSignal& signal)
{
    // The camera state is tested as a bit mask: the collider is off while the
    // ViewingTinkrelCollection bit is set, whatever other bits are set with it, and on again with
    // the first state that lacks it.
    if (m_selectableCollider)
        m_selectableCollider->SetEnabled(
            (static_cast<int32_t>(signal.CurrentState) & static_cast<int32_t>(MapCameraState::ViewingTinkrelCollection))
            == 0);
}

void MapRegionPOI::OnStateEnter(RegionState state)
{
    ApplyRegionState(state);
}

void MapRegionPOI::ApplyRegionState(RegionState state)
{
    switch (state) {
    case RegionState::Visited:
        m_regionStateChanger->SetState(m_regionStateVisited);
        break;
    case RegionState::Revealed:
        m_regionStateChanger->SetState(m_regionStateRevealed);
        break;
    case RegionState::Claimed:
        m_regionStateChanger->SetState(IsInteractable() ? m_regionStateClaimedInRange : m_regionStateClaimed);
        break;
    // Any state not named above looks covered, so a newly added region state does too until it
    // gets its own case.
    default:
        m_regionStateChanger->SetState(m_regionStateCovered);
        break;
    }
}

// The argument is ignored because ApplyRegionState asks IsInteractable() itself, which must
// already give the new answer when this runs. Only the claimed look has an in-range variant, so
// other states need no refresh.
void MapRegionPOI::OnInteractabilityChanged(bool)
{
    if (CurrentState() == RegionState::Claimed)
        ApplyRegionState(RegionState::Claimed);
}

void MapRegionPOI::OnClassTypeChanged(RegionClass regionClass)
{
    // All children of the parent are hidden first, so that the marker of the previous class does
    // not stay visible beside the new one. This reaches only markers placed directly under that
    // parent.
    if (m_regionClassParent) {
        for (const Ref<Engine::Transform>& child : m_regionClassParent->GetTransform().Children())
            child->GetSceneObject().SetActive(false);
    }
    // The order must match the numeric order of the RegionClass values from REGION_CLASS_FIGHTER
    // on, since the class is turned into an index by subtraction. The fighter class gives 0 and
    // the class numbered two above it gives 2, the scout marker; a value below fighter or past the
    // last marker shows none.
    const Ref<Engine::SceneObject> markers[] = {m_regionClassFighter, m_regionClassPaladin, m_regionClassScout,
                                                m_regionClassHacker, m_regionClassTactician};
    const auto index = static_cast<int32_t>(regionClass) - static_cast<int32_t>(RegionClass::REGION_CLASS_FIGHTER);
    if (index >= 0 && index < static_cast<int32_t>(std::size(markers)) && markers[index])
        markers[index]->SetActive(true);
}

// A changer that is missing, or whose object is inactive in the hierarchy, is not given a state.
bool MapRegionPOI::IsSwitchActive(const Ref<SceneNodeActiveStateChanger>& changer)
{
    return changer && changer->GetSceneObject().IsActiveInHierarchy();
}

void MapRegionPOI::ApplyViewState(MapViewState state)
{
    if (IsSwitchActive(m_viewStateChanger))
        m_viewStateChanger->SetState(state == MapViewState::TacticalView ? m_viewStateTactical : m_viewStateStrategy);
}

void MapRegionPOI::OnRewardsAvailabilityChanged(bool areRewardsAvailable)
{
    if (IsSwitchActive(m_rewardsAvailableStateChanger))
        m_rewardsAvailableStateChanger->SetState(areRewardsAvailable ? m_rewardsStateAvailabile
                                                                     : m_rewardsStateUnavailabile);
}

void MapRegionPOI::OnSocialActivityStateChanged(bool hasRecentSocialActivity)
{
    if (IsSwitchActive(m_socialActivityStateChanger))
        m_socialActivityStateChanger->SetState(hasRecentSocialActivity ? m_socialActivityStatePresent
                                                                       : m_socialActivityStateNotPresent);
}

void MapRegionPOI::OnCartridgeStateUpdated(bool isCartridgeInstalled, DeployableVisualEffectType cosmeticType)
{
    // Read before the reset below, because both conditions have to compare with the type that was
    // active when the update came in.
    const DeployableVisualEffectType previous = m_activeDeployableFX;
    if (IsSwitchActive(m_cartridgeAvailabilityStateChanger))
        m_cartridgeAvailabilityStateChanger->SetState(isCartridgeInstalled ? m_cartridgeStateInstalled
                                                                           : m_cartridgeStateUninstalled);
    // The same type while installed leaves the running effect alone; a new type or an uninstalled
    // cartridge clears it. The reset matters for reinstalling: after type A is removed the stored
    // type is NONE, so installing A again counts as a change and creates its effect anew.
    if (cosmeticType != previous || !isCartridgeInstalled) {
        if (m_lureAttachPoint) {
            for (const Ref<Engine::Transform>& child : m_lureAttachPoint->GetTransform().Children())
                Destroy(Ref<Object>(&child->GetSceneObject()));
        }
        m_activeDeployableFX = DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_NONE;
    }
    if (cosmeticType != previous && isCartridgeInstalled) {
        if (m_poiEffectFactory && m_lureAttachPoint)
            m_poiEffectFactory->Create(cosmeticType, Ref<Engine::Transform>(&m_lureAttachPoint->GetTransform()));
        m_activeDeployableFX = cosmeticType;
    }
}

void MapRegionPOI::OnEnable()
{
    MapRegionPOIBase::OnEnable();
    // ApplyViewState skips an inactive changer, so a view change signalled meanwhile may not have
    // been applied; the current view is read again here.
    if (m_viewStateController)
        ApplyViewState(m_viewStateController->CurrentState());
}

} // namespace Tavro
