/*
 * Carries a region's threat to authored events, animators and shader floats. Start and respawn
 * read the threat manager and pass the value straight to OnThreatChanged, while later signals go
 * through SetThreatValue, which may delay them. Listeners that ease turn each OnThreatChanged into
 * a routine that feeds OnThreatLerpUpdated frame by frame. The scope decides which of the two
 * threat signals counts, and the explicit scope also needs a region object, found on awake.
 */
#include "map/regions/threat/MapRegionThreatListenerBase.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "map/api/regions/spawn/IMapRegionObject.h"
#include "map/regions/threat/MapRegionThreatManager.h"
#include "signals/MapSignals.h"

namespace Tavro {

void MapRegionThreatListenerBase::Describe(TypeBuilder<MapRegionThreatListenerBase>& type)
{
    type.Field<&MapRegionThreatListenerBase::m_regionThreatScope>(Optional)
        .Field<&MapRegionThreatListenerBase::m_delayTimeSeconds>(Optional)
        .Inject(&MapRegionThreatListenerBase::m_threatManager);
}

// The region object is looked up once, in OnAwake, and only for the explicit scope; a scope
// changed during play would find none.
Tarrow::MemberAttributes MapRegionThreatListenerBase::Attributes()
{
    return Tarrow::MemberAttributes().Add("m_regionThreatScope", Tarrow::PreventEditInPlayModeAttribute());
}

void MapRegionThreatListenerBase::OnAwake()
{
    if (m_regionThreatScope == RegionThreatScope::ExplicitRegion)
        m_mapRegionObject = GetComponentInChildren<IMapRegionObject>(true);
}

std::string MapRegionThreatListenerBase::ExplicitRegionID() const
{
    return m_mapRegionObject ? m_mapRegionObject->RegionID() : std::string();
}

// The first value skips the delay. An explicit region that the manager doesn't know yet shows
// nothing here and waits for its first update signal.
void MapRegionThreatListenerBase::OnStart()
{
    if (m_regionThreatScope == RegionThreatScope::CurrentRegion) {
        OnThreatChanged(m_threatManager->CurrentRegionThreatInfo().NormalizedThreat());
        return;
    }
    RegionThreatInfo info;
    if (m_mapRegionObject && m_threatManager->TryGetThreatInfo(ExplicitRegionID(), info))
        OnThreatChanged(info.NormalizedThreat());
}

void MapRegionThreatListenerBase::OnSpawned(const std::string& /*regionID*/)
{
    // Started only once, a listener on a pooled object would otherwise keep the threat of the region it stood in
    // before until the new region's threat next changes.
    if (m_regionThreatScope != RegionThreatScope::ExplicitRegion || !m_mapRegionObject)
        return;
    // A delayed value still waiting belongs to the region before and would overwrite the new one
    // when its time is up.
    m_delayChangeCoroutine.Stop();
    RegionThreatInfo info;
    if (m_threatManager->TryGetThreatInfo(ExplicitRegionID(), info))
        OnThreatChanged(info.NormalizedThreat());
}

// The signal is fired for any region whose threat is set, so the id has to be compared.
void MapRegionThreatListenerBase::OnSignalFired(const MapRegionThreatDidUpdateSignal& signal)
{
    if (m_regionThreatScope == RegionThreatScope::ExplicitRegion && m_mapRegionObject
        && signal.RegionID == ExplicitRegionID())
        SetThreatValue(signal.ThreatInfo.NormalizedThreat());
}

void MapRegionThreatListenerBase::OnSignalFired(const CurrentRegionThreatDidUpdateSignal& signal)
{
    if (m_regionThreatScope == RegionThreatScope::CurrentRegion)
        SetThreatValue(signal.ThreatInfo.NormalizedThreat());
}

// Each new value replaces the one still waiting and starts the delay again. With a delay of 2
// seconds, 0.5 arriving at second 0 and 1 at second 1, the 0.5 is dropped and the 1 is handed on
// at about second 3.
void MapRegionThreatListenerBase::SetThreatValue(float normalizedValue)
{
    // An inactive object gets the value at once, without starting a routine.
    if (!GetSceneObject().IsActiveInHierarchy()) {
        OnThreatChanged(normalizedValue);
        m_delayChangeCoroutine = nullptr;
        return;
    }
    if (m_delayTimeSeconds <= 0) {
        OnThreatChanged(normalizedValue);
        return;
    }
    m_delayChangeCoroutine.Stop();
    m_delayChangeCoroutine = StartRoutine(DelayThreatChangeRoutine(normalizedValue));
}

Routine MapRegionThreatListenerBase::DelayThreatChangeRoutine(float normalizedValue)
{
    Tarrow::Timer timer(Tarrow::TimeScale::Scaled);
    timer.Start();
    // Checked once a frame, so the value arrives on the first frame at or after the delay.
    while (timer.Elapsed() < m_delayTimeSeconds)
        co_await NextFrame();
    OnThreatChanged(normalizedValue);
}

void MapRegionThreatListener::Describe(TypeBuilder<MapRegionThreatListener>& type)
{
    type.Field<&MapRegionThreatListener::m_regionThreatChangedEvent>(Optional);
}

void MapRegionThreatListener::OnThreatChanged(float normalizedValue)
{
    m_regionThreatChangedEvent(normalizedValue);
}

void MapRegionThreatLerpedListenerBase::Describe(TypeBuilder<MapRegionThreatLerpedListenerBase>& type)
{
    type.Field<&MapRegionThreatLerpedListenerBase::m_lerpTimeSeconds>(Optional)
        .Field<&MapRegionThreatLerpedListenerBase::m_ease>(Optional);
}

void MapRegionThreatLerpedListenerBase::OnThreatChanged(float normalizedValue)
{
    LerpThreatTo(GetTargetValue(normalizedValue));
}

void MapRegionThreatLerpedListenerBase::LerpThreatTo(float target)
{
    // Nothing is eased on an inactive object. The target is still recorded as the current value,
    // so the next ease starts from it.
    if (!GetSceneObject().IsActiveInHierarchy()) {
        OnThreatLerpUpdated(target);
        m_currentThreatValue = target;
        return;
    }
    // Two routines at once would both write the current value, so the running one ends before the
    // next starts.
    m_threatLerpCoroutine.Stop();
    m_threatLerpCoroutine = StartRoutine(LerpThreatToRoutine(target));
}

// Takes the full lerp time however near the target is. From 0 to 1 over 0.3 seconds, the routine
// is at fraction 0.5 after 0.15 seconds, where the default ease gives 0.5.
Routine MapRegionThreatLerpedListenerBase::LerpThreatToRoutine(float threatValue)
{
    Tarrow::Timer timer(Tarrow::TimeScale::Scaled);
    timer.Start();
    // Read once, from the value last shown: an ease cut off at 0.5 continues from 0.5 without a
    // jump.
    const float start = m_currentThreatValue;
    // A lerp time of 0 skips the loop, and with it the division, and goes straight to the target.
    while (timer.Elapsed() < m_lerpTimeSeconds) {
        const float value = m_ease.Interpolate(start, threatValue, timer.Elapsed() / m_lerpTimeSeconds);
        OnThreatLerpUpdated(value);
        m_currentThreatValue = value;
        co_await NextFrame();
    }
    // The loop ends without having shown fraction 1, so the exact target is set here.
    OnThreatLerpUpdated(threatValue);
    m_currentThreatValue = threatValue;
}

void MapRegionThreatAnimationController::Describe(TypeBuilder<MapRegionThreatAnimationController>& type)
{
    type.Field<&MapRegionThreatAnimationController::m_animator>(Optional);
}

// Both uses drop their call while the animator is missing or inactive; nothing is queued for
// later.
bool MapRegionThreatAnimationController::IsAnimatorLive() const
{
    return m_animator && m_animator->GetSceneObject().IsActiveInHierarchy();
}

void MapRegionThreatAnimationController::OnThreatLerpUpdated(float value)
{
    if (IsAnimatorLive())
        m_animator->SetFloat(m_regionThreatHandle, value);
}

void MapRegionThreatAnimationController::OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal)
{
    // Without a region object the explicit id is empty, so the object is tested before the ids are
    // compared. In the current-region scope every entered region sets the trigger.
    if (Scope() == RegionThreatScope::ExplicitRegion
        && (!ExplicitRegionObject() || signal.RegionID != ExplicitRegionID()))
        return;
    if (IsAnimatorLive())
        m_animator->SetTrigger(m_playerEnteredRegionHandle);
}

void PropertyInfo::Describe(TypeBuilder<PropertyInfo>& type)
{
    type.Field<&PropertyInfo::Scope>(Optional)
        .Field<&PropertyInfo::TargetRenderer>(Optional)
        .Field<&PropertyInfo::FloatPropertyName>(Optional);
}

// The global scope ignores the renderer; the instance scope does nothing without a renderer or a
// material.
void PropertyInfo::SetProperty(float value) const
{
    if (Scope == PropertyScope::Global) {
        ShaderProperties::Global().SetFloat(FloatPropertyName, value);
        return;
    }
    if (!TargetRenderer)
        return;
    if (const Ref<Material> material = TargetRenderer->OwnMaterial())
        material->SetFloat(FloatPropertyName, value);
}

void MapRegionThreatMaterialController::Describe(TypeBuilder<MapRegionThreatMaterialController>& type)
{
    type.Field<&MapRegionThreatMaterialController::m_propertyInfo>(Optional);
}

void MapRegionThreatMaterialController::OnThreatLerpUpdated(float value)
{
    for (const PropertyInfo& property : m_propertyInfo)
        property.SetProperty(value);
}

} // namespace Tavro
