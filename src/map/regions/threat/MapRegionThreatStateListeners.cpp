/*
 * Carries the eased threat state to what it lights: one controller writes to a light component,
 * the other two to the lighting manager under a scope. The light's neutral value is read once, on
 * awaking, while the other two ask the manager for its default whenever a target is worked out.
 */
#include "map/regions/threat/MapRegionThreatStateListeners.h"

#include "core/rendering/ILightingManager.h"
#include "engine/graphics/Light.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void MapRegionThreatLightController::Describe(TypeBuilder<MapRegionThreatLightController>& type)
{
    type.Field<&MapRegionThreatLightController::m_light>(Optional);
}

void MapRegionThreatLightController::OnAwake()
{
    MapRegionThreatLerpedStateListenerBase::OnAwake();
    if (!m_light)
        m_light = GetComponent<Engine::Light>();
    // The neutral state has to be captured before SetValue first changes the light, or a threat
    // tint would be taken for neutral.
    m_neutralSettings = LightSettings::FromLight(m_light);
}

void MapRegionThreatLightController::SetValue(const LightSettings& value)
{
    if (!m_light)
        return;
    m_light->color = value.Color;
    m_light->intensity = value.Intensity;
}

void MapRegionThreatEnvironmentLightController::Describe(TypeBuilder<MapRegionThreatEnvironmentLightController>& type)
{
    type.Inject(&MapRegionThreatEnvironmentLightController::m_lightingManager);
}

EnvironmentLighting MapRegionThreatEnvironmentLightController::NeutralValue() const
{
    return m_lightingManager->DefaultEnvironmentLighting();
}

void MapRegionThreatEnvironmentLightController::SetValue(const EnvironmentLighting& value)
{
    m_lightingManager->SetEnvironmentLighting(LightingScope::Map, value, false);
}

void MapRegionThreatFogController::Describe(TypeBuilder<MapRegionThreatFogController>& type)
{
    type.Inject(&MapRegionThreatFogController::m_lightingManager);
}

FogSettings MapRegionThreatFogController::NeutralValue() const
{
    return m_lightingManager->DefaultFogSettings();
}

void MapRegionThreatFogController::SetValue(const FogSettings& value)
{
    // Both scopes get the same value on each step, so map and combat fog stay alike during an
    // easing.
    m_lightingManager->SetFogSettings(LightingScope::Map, value, false);
    m_lightingManager->SetFogSettings(LightingScope::Combat, value, false);
}

} // namespace Tavro
