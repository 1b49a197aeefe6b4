/*
 * Holds the values that describe the lighting of a scope, and the functions that read, mix and
 * apply them. LightingSettings combines templates for the lights with optional ambient light and
 * fog, and LightingManager keeps one per configured scope. The values are copies, detached from
 * the engine until Apply is called.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Ref.h"

namespace Engine {
class Light;
}

namespace Tarrow {
class Ease;
}

namespace Tavro {

class Lighting;

/// The kinds of scene that have a lighting of their own.
enum class LightingScope : int32_t { None, Map, Combat, Reserved, Raid, Lootbox, CombinerCombat, CombatInSiegeRegion };

/// The ambient light.
struct EnvironmentLighting {
    static void Describe(TypeBuilder<EnvironmentLighting>& type);
    static EnvironmentLighting Lerp(const EnvironmentLighting& from, const EnvironmentLighting& to, float t);
    /// What is rendered with now.
    static EnvironmentLighting Current();

    void Apply() const;

    Color AmbientSkyColor;
    Color AmbientEquatorColor;
    Color AmbientGroundColor;
    float AmbientIntensity = 0;
};

struct FogSettings {
    static void Describe(TypeBuilder<FogSettings>& type);
    static FogSettings Lerp(const FogSettings& from, const FogSettings& to, float t);
    static FogSettings Current();

    void Apply() const;

    // The type is written in full because the member takes over the name Color inside this struct.
    Engine::Color Color;
    float Density = 0;
};

// A copy of a light's values, so that a blend can measure from its start while the light itself is
// changing.
struct LightSettings {
    static void Describe(TypeBuilder<LightSettings>& type);
    /// All zero with no light.
    static LightSettings FromLight(const Ref<Light>& light);
    static LightSettings Lerp(const LightSettings& from, const LightSettings& to, float t);

    Engine::Color Color = Engine::Color::Clear();
    float Intensity = 0;
};

/// The authored lighting of one scope.
struct LightingSettings {
    static void Describe(TypeBuilder<LightingSettings>& type);

    LightingScope Scope = LightingScope::None;
    Ref<Lighting> Prefab; ///< The main light.
    // Null and repeated entries are allowed; LightingManager skips them.
    std::vector<Ref<Lighting>> SecondaryPrefabs;
    // While this is false, the value below is ignored and the scope uses the manager's default
    // ambient light. The fog flag works the same way.
    bool ChangesEnvironmentLighting = false;
    Tavro::EnvironmentLighting EnvironmentLighting;
    bool ChangesFogSettings = false;
    Tavro::FogSettings FogSettings;
};

namespace EaseExtensions {

EnvironmentLighting Interpolate(const Tarrow::Ease& ease, const EnvironmentLighting& from,
                                const EnvironmentLighting& to, float t);
FogSettings Interpolate(const Tarrow::Ease& ease, const FogSettings& from, const FogSettings& to, float t);

} // namespace EaseExtensions

} // namespace Tavro
