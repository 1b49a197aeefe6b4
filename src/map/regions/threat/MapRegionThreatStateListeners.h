/*
 * Turns a threat value into a lighting state and eases towards it over a short time. The base
 * template picks the target, runs the easing as a routine and remembers the last value it wrote; a
 * derived controller supplies the neutral value, the interpolation and the setter. A threat change
 * stops the running easing and starts another from the remembered value, so an interrupted change
 * goes on from where it stood.
 */
#pragma once

#include "core/rendering/LightingSettings.h"
#include "engine/math/Curve.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/values/Range.h"
#include "map/regions/threat/MapRegionThreatListenerBase.h"

namespace Engine {
class Light;
}

namespace Tavro {

class ILightingManager;

/// Eases a whole state between its peaceful extreme at threat 0, its neutral value at 0.5 and its danger extreme
/// at 1; each half follows its own curve.
template <class TLerpedValue>
class MapRegionThreatLerpedStateListenerBase : public MapRegionThreatListenerBase {
public:
    MapRegionThreatLerpedStateListenerBase() { RegisterType<MapRegionThreatLerpedStateListenerBase>(); }

    static void Describe(TypeBuilder<MapRegionThreatLerpedStateListenerBase>& type)
    {
        // The template keyword is needed because the builder's type depends on TLerpedValue;
        // without it the angle bracket would be read as a less-than sign.
        type.template Field<&MapRegionThreatLerpedStateListenerBase::m_dangerValue>(Optional)
            .template Field<&MapRegionThreatLerpedStateListenerBase::m_peacefulValue>(Optional)
            .template Field<&MapRegionThreatLerpedStateListenerBase::m_dangerCurve>(Optional)
            .template Field<&MapRegionThreatLerpedStateListenerBase::m_peaceCurve>(Optional)
            .template Field<&MapRegionThreatLerpedStateListenerBase::m_lerpTimeSeconds>(Optional)
            .template Field<&MapRegionThreatLerpedStateListenerBase::m_ease>(Optional);
    }

    /// What the threat turns into, before the easing.
    TLerpedValue TargetFor(float normalizedValue) const
    {
        // Exactly 0.5 falls in the peaceful half, where t is 0, so with a curve that starts at 0
        // the result is the neutral value.
        const bool isPeaceful = normalizedValue <= 0.5F;
        // In both halves t is the distance from neutral, so the peaceful half is flipped. A threat
        // of 0.125 is 0.25 of the way through 0 to 0.5, which gives t = 0.75, and the default
        // curve turns that into about 0.84 of the way to the peaceful value. A threat of 0.75
        // gives t = 0.5 towards danger.
        const float t = isPeaceful ? 1 - s_peaceRange.GetNormalizedValue(normalizedValue)
                                   : s_dangerRange.GetNormalizedValue(normalizedValue);
        const Curve& curve = isPeaceful ? m_peaceCurve : m_dangerCurve;
        return Lerp(NeutralValue(), isPeaceful ? m_peacefulValue : m_dangerValue, curve.Evaluate(t));
    }

protected:
    void OnThreatChanged(float normalizedValue) override
    {
        // Two easings running together would overwrite each other's value frame by frame.
        m_lerpRoutine.Stop();
        // No routine runs on an inactive object: the value is taken at once, and the next change eases from it.
        if (!GetSceneObject().IsActiveInHierarchy()) {
            m_currentValue = TargetFor(normalizedValue);
            SetValue(m_currentValue);
            return;
        }
        m_lerpRoutine = StartRoutine(LerpTo(TargetFor(normalizedValue)));
    }
    // Called for each target, so an override may return a value that changes over time.
    virtual TLerpedValue NeutralValue() const = 0;
    virtual TLerpedValue Lerp(const TLerpedValue& from, const TLerpedValue& to, float t) const = 0;
    virtual void SetValue(const TLerpedValue& value) = 0;

    TLerpedValue m_dangerValue{};
    TLerpedValue m_peacefulValue{};

private:
    /// Flat at both ends: 3t² − 2t³.
    static Curve SmoothStep() { return Curve{.keys = {{0, 0, 0, 0}, {1, 1, 0, 0}}}; }

    // The target is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary would dangle after the first suspension.
    Routine LerpTo(TLerpedValue target)
    {
        // Unscaled time lets the easing finish even while the game's time is slowed or paused.
        Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
        timer.Start();
        const TLerpedValue from = m_currentValue;
        // A duration of zero skips the loop, and the target is set at once.
        while (timer.Elapsed() < m_lerpTimeSeconds) {
            const TLerpedValue value = Lerp(from, target, m_ease.Evaluate(timer.Elapsed(), m_lerpTimeSeconds));
            SetValue(value);
            // Stored on each step, so that a routine stopped at the next suspension leaves the
            // value last shown as the start of its successor.
            m_currentValue = value;
            co_await NextFrame();
        }
        // The loop ends on the first frame past the duration without writing that frame's value,
        // so the exact target is set here.
        SetValue(target);
        m_currentValue = target;
    }

    static constexpr Tarrow::Range s_dangerRange{0.5F, 1};
    static constexpr Tarrow::Range s_peaceRange{0, 0.5F};
    Curve m_dangerCurve = SmoothStep();
    Curve m_peaceCurve = SmoothStep();
    float m_lerpTimeSeconds = 0.3F;
    Tarrow::Ease m_ease{Tarrow::EaseType::QuarticInOut};
    RoutineHandle m_lerpRoutine;
    // The value last handed to SetValue by the base, and the start of the next easing.
    TLerpedValue m_currentValue{};
};

/// A light whose colour and intensity follow the threat.
class MapRegionThreatLightController final : public MapRegionThreatLerpedStateListenerBase<LightSettings> {
public:
    static void Describe(TypeBuilder<MapRegionThreatLightController>& type);

protected:
    void OnAwake() override;
    LightSettings NeutralValue() const override { return m_neutralSettings; }
    LightSettings Lerp(const LightSettings& from, const LightSettings& to, float t) const override
    {
        return LightSettings::Lerp(from, to, t);
    }
    void SetValue(const LightSettings& value) override;

private:
    // When left unset, it is looked up on the same object in OnAwake.
    Ref<Engine::Light> m_light;
    // The light's own state as found in OnAwake; SetValue changes the light but not this copy.
    LightSettings m_neutralSettings;
};

/// The map's ambient light follows the threat.
class MapRegionThreatEnvironmentLightController final
    : public MapRegionThreatLerpedStateListenerBase<EnvironmentLighting> {
public:
    static void Describe(TypeBuilder<MapRegionThreatEnvironmentLightController>& type);

protected:
    EnvironmentLighting NeutralValue() const override;
    EnvironmentLighting Lerp(const EnvironmentLighting& from, const EnvironmentLighting& to, float t) const override
    {
        return EnvironmentLighting::Lerp(from, to, t);
    }
    void SetValue(const EnvironmentLighting& value) override;

private:
    Ref<ILightingManager> m_lightingManager;
};

/// The fog of the map and of its fights follows the threat.
class MapRegionThreatFogController final : public MapRegionThreatLerpedStateListenerBase<FogSettings> {
public:
    static void Describe(TypeBuilder<MapRegionThreatFogController>& type);

protected:
    FogSettings NeutralValue() const override;
    FogSettings Lerp(const FogSettings& from, const FogSettings& to, float t) const override
    {
        return FogSettings::Lerp(from, to, t);
    }
    void SetValue(const FogSettings& value) override;

private:
    Ref<ILightingManager> m_lightingManager;
};

} // namespace Tavro
