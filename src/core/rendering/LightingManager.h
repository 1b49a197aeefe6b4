/*
 * Declares the component that owns the lighting in force: the scope, the lights spawned for it and
 * the running blends. Scene signals, SetScope and RevertToPreviousScope share one path, so they
 * all update the scope history and the lights alike. Ambient light, fog and main light have a task
 * each, so cancelling one blend leaves the other two running.
 */
#pragma once

#include "core/rendering/ILightingManager.h"
#include "engine/base/OrderedMap.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/easing/Ease.h"
#include "signals/ISignalListener.h"
#include "signals/SceneSignals.h"

namespace Tavro {

/// Follows the topmost scene with its lighting scope. A blend gives way to a newer one of its kind.
class LightingManager final : public Component,
                              public ILightingManager,
                              public ISignalListener<AdditiveSceneDidChangeSignal>,
                              public ISignalListener<MainSceneDidChangeSignal> {
public:
    static void Describe(TypeBuilder<LightingManager>& type);

    LightingScope CurrentScope() const { return m_currentScope; }
    LightingScope PreviousScope() const { return m_previousScope; }
    const Ref<Lighting>& MainLight() const { return m_mainLight; }
    std::vector<Ref<Lighting>> SecondaryLights() const { return m_activeSecondaryLightsByPrefab.Values(); }

    const EnvironmentLighting& DefaultEnvironmentLighting() const override { return m_defaultEnvironmentLighting; }
    const FogSettings& DefaultFogSettings() const override { return m_defaultFogSettings; }
    void SetScope(LightingScope scope) override;
    // Remembers one step: after Map and then Combat, a first call returns to Map and a second goes
    // back to Combat.
    void RevertToPreviousScope() override { SetScope(m_previousScope); }
    bool TryGetSettings(LightingScope scope, LightingSettings& settings) const override;
    void SetEnvironmentLighting(LightingScope scope, const EnvironmentLighting& lighting, bool lerps) override;
    void SetFogSettings(LightingScope scope, const FogSettings& fogSettings, bool lerps) override;

    // These blend away from the defaults, and back.
    void ChangeEnvironmentLighting(const EnvironmentLighting& lighting);
    void RevertEnvironmentLighting();
    void ChangeFogSettings(const FogSettings& fogSettings);
    void RevertFogSettings();

    void OnSignalFired(const AdditiveSceneDidChangeSignal& signal) override;
    void OnSignalFired(const MainSceneDidChangeSignal& signal) override;

private:
    void OnAwake() override;

    void BlendTo(const EnvironmentLighting& target);
    void BlendTo(const FogSettings& target);
    // Defined in the source file, so it can be instantiated only from there.
    template <class Settings>
    Task<> Blend(Settings target);

    void SetMainLight(const LightingSettings& settings);
    Task<> LerpMainLightToAsync(Ref<Lighting> prefab);
    void ReplaceMainLight(const Ref<Lighting>& prefab);
    void SetSecondaryLights(const LightingSettings& settings);
    Ref<Lighting> SpawnLight(const Ref<Lighting>& prefab);

    LightingScope m_currentScope = LightingScope::None;
    LightingScope m_previousScope = LightingScope::None;
    // The spawned copy, not the template; null while the scope has no main light.
    Ref<Lighting> m_mainLight;
    EnvironmentLighting m_defaultEnvironmentLighting;
    FogSettings m_defaultFogSettings;
    // The authored settings, read once in OnAwake. Changing them later has no effect on
    // m_cachedSettings.
    std::vector<LightingSettings> m_settings;
    // Seconds of unscaled time for ambient and fog blends; the main light takes its duration from
    // its template.
    float m_sceneLightingLerpDuration = 1;
    Tarrow::Ease m_sceneLightingEase;
    OrderedMap<LightingScope, LightingSettings> m_cachedSettings; ///< The working copy.
    Task<> m_mainLightBlend;
    Task<> m_environmentLightingBlend;
    Task<> m_fogBlend;
    // Set by ChangeEnvironmentLighting and cleared by RevertEnvironmentLighting; SetScope uses it
    // to decide whether a blend back is due.
    bool m_isEnvironmentLightingDirty = false;
    bool m_isFogSettingsDirty = false;
    // Maps a template to its spawned copy, which lets SetSecondaryLights recognize a light that
    // the next scope wants too.
    OrderedMap<Ref<Lighting>, Ref<Lighting>> m_activeSecondaryLightsByPrefab;
};

} // namespace Tavro
