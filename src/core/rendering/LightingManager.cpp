/*
 * Turns scene changes into a lighting scope and gives that scope its ambient light, fog, main
 * light and secondary lights. Both scene signals lead to SetScope, which looks the scope up in
 * m_cachedSettings and starts the blends as tasks that advance frame by frame. The setters write
 * to the same map, so their changes are still there when a configured scope is entered again.
 * OnAwake fills the map and has to run before the first scope change, or the scope would count as
 * having no settings.
 */
#include "core/rendering/LightingManager.h"

#include "core/rendering/Lighting.h"
#include "engine/base/Log.h"
#include "engine/graphics/Light.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/Timer.h"

namespace Tavro {

namespace {

LightingScope ScopeOf(SceneID id)
{
    switch (id) {
    case SceneID::Authentication:
        return LightingScope::None;
    case SceneID::Combat:
    case SceneID::CombatAnimationPreview:
        return LightingScope::Combat;
    case SceneID::CombinerAR:
        return LightingScope::CombinerCombat;
    case SceneID::Raid:
    case SceneID::Raid2:
        return LightingScope::Raid;
    case SceneID::CombatSiege:
        return LightingScope::CombatInSiegeRegion;
    default:
        // Defined scenes that aren't listed above use Map silently. None and undefined values use
        // Map as well, but with a warning.
        if (id == SceneID::None || !IsDefined(id))
            LogWarning("LightingManager: Unable to find lighting scope for scene ID: {}", id);
        return LightingScope::Map;
    }
}

template <class Signal>
LightingScope ScopeOfTopScene(const Signal& signal)
{
    // The last additive scene counts as the top one: with A and then B loaded, B decides. The main
    // scene decides when the list is null or empty.
    const bool hasAdditive = signal.AdditiveScenes && !signal.AdditiveScenes->empty();
    const std::shared_ptr<Scene>& scene = hasAdditive ? signal.AdditiveScenes->back() : signal.CurrentMainScene;
    return ScopeOf(scene ? scene->ID : SceneID::None);
}

void DestroyLight(const Ref<Lighting>& light)
{
    // Removes the whole scene object, not just the component, so that the lights go with it.
    if (light)
        Destroy(light->GetSceneObject());
}

} // namespace

void LightingManager::Describe(TypeBuilder<LightingManager>& type)
{
    type.Field<&LightingManager::m_defaultEnvironmentLighting>()
        .Field<&LightingManager::m_defaultFogSettings>()
        .Field<&LightingManager::m_settings>()
        .Field<&LightingManager::m_sceneLightingLerpDuration>()
        .Field<&LightingManager::m_sceneLightingEase>();
}

void LightingManager::OnAwake()
{
    // Works on copies, so later setter calls leave the authored list as it was. If a scope is
    // listed twice, the later entry wins.
    for (const LightingSettings& settings : m_settings)
        m_cachedSettings[settings.Scope] = settings;
}

void LightingManager::OnSignalFired(const AdditiveSceneDidChangeSignal& signal)
{
    SetScope(ScopeOfTopScene(signal));
}

void LightingManager::OnSignalFired(const MainSceneDidChangeSignal& signal)
{
    SetScope(ScopeOfTopScene(signal));
}

bool LightingManager::TryGetSettings(LightingScope scope, LightingSettings& settings) const
{
    const LightingSettings* cached = m_cachedSettings.TryGet(scope);
    // The output is overwritten on failure too, with default settings. SetScope ignores the result
    // and relies on this.
    settings = cached ? *cached : LightingSettings();
    return cached != nullptr;
}

void LightingManager::SetScope(LightingScope scope)
{
    // The scope starts as None, so a first change to None, as for the authentication scene, does
    // nothing.
    if (scope == m_currentScope)
        return;
    // Must come before the lights are set up, because SpawnLight stamps new lights with
    // m_currentScope.
    m_previousScope = std::exchange(m_currentScope, scope);

    // A scope without settings gets empty ones: no lights, and the default ambient light and fog.
    LightingSettings settings;
    TryGetSettings(scope, settings);

    // The dirty flag tells that an earlier change hasn't been reverted; without it, no blend back
    // to the defaults is started. Fog below follows the same rule.
    if (settings.ChangesEnvironmentLighting)
        ChangeEnvironmentLighting(settings.EnvironmentLighting);
    else if (m_isEnvironmentLightingDirty)
        RevertEnvironmentLighting();

    if (settings.ChangesFogSettings)
        ChangeFogSettings(settings.FogSettings);
    else if (m_isFogSettingsDirty)
        RevertFogSettings();

    SetMainLight(settings);
    SetSecondaryLights(settings);
}

void LightingManager::SetEnvironmentLighting(LightingScope scope, const EnvironmentLighting& lighting, bool lerps)
{
    // A scope without settings isn't added to the map, so its value is shown if the scope is in
    // force but isn't remembered.
    if (LightingSettings* settings = m_cachedSettings.TryGet(scope)) {
        settings->ChangesEnvironmentLighting = true;
        settings->EnvironmentLighting = lighting;
    }
    if (scope == m_currentScope)
        lerps ? BlendTo(lighting) : lighting.Apply();
}

void LightingManager::SetFogSettings(LightingScope scope, const FogSettings& fogSettings, bool lerps)
{
    if (LightingSettings* settings = m_cachedSettings.TryGet(scope)) {
        settings->ChangesFogSettings = true;
        settings->FogSettings = fogSettings;
    }
    if (scope == m_currentScope)
        lerps ? BlendTo(fogSettings) : fogSettings.Apply();
}

void LightingManager::ChangeEnvironmentLighting(const EnvironmentLighting& lighting)
{
    BlendTo(lighting);
    m_isEnvironmentLightingDirty = true;
}

void LightingManager::RevertEnvironmentLighting()
{
    BlendTo(m_defaultEnvironmentLighting);
    m_isEnvironmentLightingDirty = false;
}

void LightingManager::ChangeFogSettings(const FogSettings& fogSettings)
{
    BlendTo(fogSettings);
    m_isFogSettingsDirty = true;
}

void LightingManager::RevertFogSettings()
{
    BlendTo(m_defaultFogSettings);
    m_isFogSettingsDirty = false;
}

// Takes the target by value because the coroutine outlives the call: the settings that SetScope
// passes down are a local, and a reference to them would dangle after the first wait.
template <class Settings>
Task<> LightingManager::Blend(Settings target)
{
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    // Starts from what is rendered now, so a blend that replaces a half-finished one goes on from
    // there without a jump.
    const Settings start = Settings::Current();
    while (!timer.HasElapsed(m_sceneLightingLerpDuration)) {
        const float t = timer.GetElapsedPercent(m_sceneLightingLerpDuration);
        EaseExtensions::Interpolate(m_sceneLightingEase, start, target, t).Apply();
        co_await NextFrame();
    }
    // The loop stops short of the target. With a duration of 1 second and frames at 0.98 and 1.01,
    // the last mix is made at 0.98, and this line closes the gap.
    target.Apply();
}

void LightingManager::BlendTo(const EnvironmentLighting& target)
{
    // Without this, the old and the new blend would both write the same render settings.
    m_environmentLightingBlend.Cancel();
    m_environmentLightingBlend = Blend(target);
}

void LightingManager::BlendTo(const FogSettings& target)
{
    m_fogBlend.Cancel();
    m_fogBlend = Blend(target);
}

void LightingManager::SetMainLight(const LightingSettings& settings)
{
    // A cancelled blend never reaches its ReplaceMainLight, so m_mainLight is still the old copy
    // with its half-blended values, and the next blend starts from those.
    m_mainLightBlend.Cancel();
    // Blending needs a transitionable light on both sides. In the other cases the light is swapped
    // at once, or just removed if the scope has no template.
    if (settings.Prefab && settings.Prefab->IsTransitionable() && m_mainLight && m_mainLight->IsTransitionable())
        m_mainLightBlend = LerpMainLightToAsync(settings.Prefab);
    else
        ReplaceMainLight(settings.Prefab);
}

// Moves the color, intensity and rotation of the present light towards those of the template's
// light, then swaps in a fresh copy of the template. The template itself is only read.
Task<> LightingManager::LerpMainLightToAsync(Ref<Lighting> prefab)
{
    const Ref<Light> source = m_mainLight->Options().Light;
    const auto [target, ease, duration] = prefab->Options();
    const LightSettings start = LightSettings::FromLight(source);
    const Quaternion startRotation = source->GetTransform().LocalRotation();
    const Quaternion targetRotation = target->GetTransform().LocalRotation();

    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    // Either light may be destroyed during a wait, so both are tested again before each step. The
    // loop then ends early and the swap still takes place.
    while (source && target && !timer.HasElapsed(duration)) {
        const float t = timer.GetElapsedPercent(duration);
        source->color = ease.Interpolate(start.Color, target->color, t);
        source->intensity = ease.Interpolate(start.Intensity, target->intensity, t);
        source->GetTransform().SetLocalRotation(ease.Interpolate(startRotation, targetRotation, t));
        co_await NextFrame();
    }
    // Brings in whatever else the template holds, since the loop blends no more than three
    // properties.
    ReplaceMainLight(prefab);
}

void LightingManager::ReplaceMainLight(const Ref<Lighting>& prefab)
{
    DestroyLight(m_mainLight);
    m_mainLight = prefab ? SpawnLight(prefab) : nullptr;
}

void LightingManager::SetSecondaryLights(const LightingSettings& settings)
{
    // All active lights start out as unwanted; those the new scope also lists are taken back.
    // Going from templates A and B to B and C keeps B's light, spawns C's and destroys A's.
    auto unwanted = std::exchange(m_activeSecondaryLightsByPrefab, {});
    for (const Ref<Lighting>& prefab : settings.SecondaryPrefabs) {
        // A template listed twice gets one light; a second would orphan the first, lit and never destroyed.
        if (!prefab || m_activeSecondaryLightsByPrefab.contains(prefab))
            continue;
        // For a template that had no light this adds a null entry, which DestroyLight skips below.
        const Ref<Lighting> kept = std::exchange(unwanted[prefab], nullptr);
        m_activeSecondaryLightsByPrefab[prefab] = kept ? kept : SpawnLight(prefab);
    }
    for (const auto& [prefab, light] : unwanted)
        DestroyLight(light);
}

Ref<Lighting> LightingManager::SpawnLight(const Ref<Lighting>& prefab)
{
    const Ref<Lighting> light = Instantiate(prefab, Placement{.parent = GetTransform()});
    light->SetScope(m_currentScope);
    return light;
}

} // namespace Tavro
