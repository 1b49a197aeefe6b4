#pragma once

#include "engine/graphics/Material.h"
#include "engine/math/Color.h"

namespace Engine {

/// The light that is everywhere, the fog and the sky.
struct RenderSettings {
    static RenderSettings& Current();

    Color ambientSky{0.62f, 0.64f, 0.7f};
    Color ambientEquator{0.5f, 0.5f, 0.54f};
    Color ambientGround{0.34f, 0.33f, 0.34f};
    float ambientIntensity = 1;
    Color fogColor = Color::Gray();
    float fogDensity = 0; ///< At distance d, exp(-(density × d)²) of a surface's own colour is left.
    Ref<Material> skybox; ///< Drawn behind everything by the cameras that clear to the sky.
};

/// How well textures are to be drawn.
struct QualitySettings {
    static QualitySettings& Current();

    int antiAliasing = 0;
    int anisotropicFiltering = 0;
};

} // namespace Engine
