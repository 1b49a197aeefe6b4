/*
 * Carries ambient light and fog between plain values and the engine's render settings, and mixes
 * two such values. A blend takes its start from Current, mixes it with a target through
 * EaseExtensions and puts the result in force with Apply. LightSettings holds the color and
 * intensity of a single light and has no Apply; its user writes the values to the light.
 */
#include "core/rendering/LightingSettings.h"

#include "core/rendering/Lighting.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void EnvironmentLighting::Describe(TypeBuilder<EnvironmentLighting>& type)
{
    type.Field<&EnvironmentLighting::AmbientSkyColor>()
        .Field<&EnvironmentLighting::AmbientEquatorColor>()
        .Field<&EnvironmentLighting::AmbientGroundColor>()
        .Field<&EnvironmentLighting::AmbientIntensity>();
}

EnvironmentLighting EnvironmentLighting::Lerp(const EnvironmentLighting& from, const EnvironmentLighting& to, float t)
{
    // Clamps t first, so 1.3 gives the same result as 1 and -0.2 the same as 0. The EaseExtensions
    // functions pass t on unclamped.
    return EaseExtensions::Interpolate(Tarrow::Ease(), from, to, Math::Clamp01(t));
}

EnvironmentLighting EnvironmentLighting::Current()
{
    const RenderSettings& settings = RenderSettings::Current();
    // Filled by position, so the order has to match the declaration of the fields. The three
    // colors share a type, and swapping two would still compile.
    return {settings.ambientSky, settings.ambientEquator, settings.ambientGround, settings.ambientIntensity};
}

void EnvironmentLighting::Apply() const
{
    // Has to be a reference; on a copy the assignments would never reach the engine.
    RenderSettings& settings = RenderSettings::Current();
    settings.ambientSky = AmbientSkyColor;
    settings.ambientEquator = AmbientEquatorColor;
    settings.ambientGround = AmbientGroundColor;
    settings.ambientIntensity = AmbientIntensity;
}

void FogSettings::Describe(TypeBuilder<FogSettings>& type)
{
    type.Field<&FogSettings::Color>().Field<&FogSettings::Density>();
}

FogSettings FogSettings::Lerp(const FogSettings& from, const FogSettings& to, float t)
{
    return EaseExtensions::Interpolate(Tarrow::Ease(), from, to, Math::Clamp01(t));
}

FogSettings FogSettings::Current()
{
    return {RenderSettings::Current().fogColor, RenderSettings::Current().fogDensity};
}

void FogSettings::Apply() const
{
    // Writes color and density and leaves any other fog setting of the engine as it is.
    RenderSettings::Current().fogColor = Color;
    RenderSettings::Current().fogDensity = Density;
}

void LightSettings::Describe(TypeBuilder<LightSettings>& type)
{
    type.Field<&LightSettings::Color>().Field<&LightSettings::Intensity>();
}

LightSettings LightSettings::FromLight(const Ref<Light>& light)
{
    return light ? LightSettings{light->color, light->intensity} : LightSettings{};
}

LightSettings LightSettings::Lerp(const LightSettings& from, const LightSettings& to, float t)
{
    // Unlike the two Lerp functions above, this one takes no ease and doesn't clamp t itself.
    return {Engine::Lerp(from.Color, to.Color, t), Math::Lerp(from.Intensity, to.Intensity, t)};
}

void LightingSettings::Describe(TypeBuilder<LightingSettings>& type)
{
    // The main light's template may be left empty; the scope then has no main light.
    type.Field<&LightingSettings::Scope>()
        .Field<&LightingSettings::Prefab>(Optional)
        .Field<&LightingSettings::SecondaryPrefabs>()
        .Field<&LightingSettings::ChangesEnvironmentLighting>()
        .Field<&LightingSettings::EnvironmentLighting>()
        .Field<&LightingSettings::ChangesFogSettings>()
        .Field<&LightingSettings::FogSettings>();
}

EnvironmentLighting EaseExtensions::Interpolate(const Tarrow::Ease& ease, const EnvironmentLighting& from,
                                                const EnvironmentLighting& to, float t)
{
    // One t drives all four values, so they move in step. With a linear ease, an intensity going
    // from 1 to 3 stands at 1.5 when t is 0.25.
    return {ease.Interpolate(from.AmbientSkyColor, to.AmbientSkyColor, t),
            ease.Interpolate(from.AmbientEquatorColor, to.AmbientEquatorColor, t),
            ease.Interpolate(from.AmbientGroundColor, to.AmbientGroundColor, t),
            ease.Interpolate(from.AmbientIntensity, to.AmbientIntensity, t)};
}

FogSettings EaseExtensions::Interpolate(const Tarrow::Ease& ease, const FogSettings& from, const FogSettings& to,
                                        float t)
{
    return {ease.Interpolate(from.Color, to.Color, t), ease.Interpolate(from.Density, to.Density, t)};
}

} // namespace Tavro
