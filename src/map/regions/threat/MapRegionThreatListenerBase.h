#pragma once

#include "engine/animation/Animator.h"
#include "engine/reflect/AuthoredEvent.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/easing/Ease.h"
#include "map/api/regions/spawner/MapRegionObjectInfo.h"
#include "signals/ISignalListener.h"

#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

class IMapRegionObject;
class MapRegionThreatManager;
struct CurrentRegionThreatDidUpdateSignal;
struct MapRegionThreatDidUpdateSignal;
struct PlayerAvatarDidEnterRegionSignal;

/// Whose threat a listener follows: the region the avatar stands in, or the one of the region object below it.
enum class RegionThreatScope : int32_t { CurrentRegion = 0, ExplicitRegion = 1 };

/// Hears a region's threat, as a value from 0 (peace) through 0.5 (neutral) to 1 (danger), and hands it on after an
/// optional delay; only the last value of a burst arrives.
class MapRegionThreatListenerBase : public Component,
                                    public ISignalListener<MapRegionThreatDidUpdateSignal>,
                                    public ISignalListener<CurrentRegionThreatDidUpdateSignal>,
                                    public IMapRegionObjectListener {
public:
    static void Describe(TypeBuilder<MapRegionThreatListenerBase>& type);
    static Tarrow::MemberAttributes Attributes();

    void OnSignalFired(const MapRegionThreatDidUpdateSignal& signal) override;
    void OnSignalFired(const CurrentRegionThreatDidUpdateSignal& signal) override;
    /// A listener on a pooled region object, taken again for another region, shows that region's threat at once.
    void OnSpawned(const std::string& regionID) override;
    void OnDespawned() override {}

    RegionThreatScope Scope() const { return m_regionThreatScope; }
    const Ref<IMapRegionObject>& ExplicitRegionObject() const { return m_mapRegionObject; }

protected:
    void OnAwake() override;
    void OnStart() override;
    virtual void OnThreatChanged(float normalizedValue) = 0;
    /// The explicit region's id; empty without a region object.
    std::string ExplicitRegionID() const;

    RegionThreatScope m_regionThreatScope = RegionThreatScope::CurrentRegion;
    float m_delayTimeSeconds = 0;
    Ref<MapRegionThreatManager> m_threatManager;

private:
    void SetThreatValue(float normalizedValue);
    Routine DelayThreatChangeRoutine(float normalizedValue);

    Ref<IMapRegionObject> m_mapRegionObject;
    RoutineHandle m_delayChangeCoroutine;
};

/// Raises an authored event with each new threat.
class MapRegionThreatListener final : public MapRegionThreatListenerBase {
public:
    static void Describe(TypeBuilder<MapRegionThreatListener>& type);

protected:
    void OnThreatChanged(float normalizedValue) override;

private:
    AuthoredEvent<float> m_regionThreatChangedEvent;
};

/// Eases its value towards each new threat.
class MapRegionThreatLerpedListenerBase : public MapRegionThreatListenerBase {
public:
    static void Describe(TypeBuilder<MapRegionThreatLerpedListenerBase>& type);

protected:
    void OnThreatChanged(float normalizedValue) override;
    virtual void OnThreatLerpUpdated(float value) = 0;
    virtual float GetTargetValue(float normalizedValue) { return normalizedValue; }

    float m_lerpTimeSeconds = 0.3F;
    Tarrow::Ease m_ease{Tarrow::EaseType::QuarticInOut};
    float m_currentThreatValue = 0;

private:
    void LerpThreatTo(float target);
    Routine LerpThreatToRoutine(float threatValue);

    RoutineHandle m_threatLerpCoroutine;
};

/// Drives an animator's "RegionDanger" with the eased threat, and triggers "OnRegionEntered" as the avatar enters.
class MapRegionThreatAnimationController final : public MapRegionThreatLerpedListenerBase,
                                                 public ISignalListener<PlayerAvatarDidEnterRegionSignal> {
public:
    static void Describe(TypeBuilder<MapRegionThreatAnimationController>& type);

    using MapRegionThreatListenerBase::OnSignalFired;
    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal) override;

protected:
    void OnThreatLerpUpdated(float value) override;

private:
    bool IsAnimatorLive() const;

    Ref<Engine::Animator> m_animator;
    std::string m_regionThreatHandle = "RegionDanger";
    std::string m_playerEnteredRegionHandle = "OnRegionEntered";
};

/// Where a threat material value goes.
enum class PropertyScope : int32_t { Global = 0, Instance = 1 };

/// One shader float that follows the threat.
struct PropertyInfo {
    static void Describe(TypeBuilder<PropertyInfo>& type);

    void SetProperty(float value) const;

    PropertyScope Scope = PropertyScope::Global;
    Ref<Engine::Renderer> TargetRenderer;
    std::string FloatPropertyName = "_ThreatLevel";
};

/// Sets shader floats, global or of one renderer, to the eased threat.
class MapRegionThreatMaterialController final : public MapRegionThreatLerpedListenerBase {
public:
    static void Describe(TypeBuilder<MapRegionThreatMaterialController>& type);

protected:
    void OnThreatLerpUpdated(float value) override;

private:
    std::vector<PropertyInfo> m_propertyInfo;
};

} // namespace Tavro
