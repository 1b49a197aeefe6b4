#pragma once

#include "core/rendering/LightingSettings.h"

namespace Tavro {

/// Gives each kind of scene its lights, ambient light and fog, and blends from one to the next.
class ILightingManager : public virtual Object {
public:
    virtual const EnvironmentLighting& DefaultEnvironmentLighting() const = 0;
    virtual const FogSettings& DefaultFogSettings() const = 0;

    virtual void SetScope(LightingScope scope) = 0;
    virtual void RevertToPreviousScope() = 0;
    virtual bool TryGetSettings(LightingScope scope, LightingSettings& settings) const = 0;

    // These two change the scope's settings, if it has any, and show at once if it is in force.
    virtual void SetEnvironmentLighting(LightingScope scope, const EnvironmentLighting& lighting, bool lerps) = 0;
    virtual void SetFogSettings(LightingScope scope, const FogSettings& fogSettings, bool lerps) = 0;
};

} // namespace Tavro
