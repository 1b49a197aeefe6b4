#pragma once

#include "engine/graphics/Layers.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class LightKind { Spot, Directional, Point };

/// Lights the layers of its mask. A directional one shines along its object's forward axis.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    LightKind kind = LightKind::Point;
    Color color = Color::White();
    float intensity = 1;
    float bounceIntensity = 1;
    float range = 10;
    LayerMask cullingMask = LayerMask::All();
};

} // namespace Engine
